#pragma once

#include "Fixtures.h"
#include "TestApp.h"
#include "WindowDriver.h"

#include "core/ShortDate.h"
#include "core/TextFormat.h"
#include "database/LDbase.h"
#include "platform/EntryBox.h"
#include "platform/TextGrid.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

// Opens the database window over a TestApp and drives it as a user would.
struct LDbaseDriver : WindowDriver<LDbase> {
    LDbaseDriver()
    {
        ShortDate::useLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        t.state.NumCols = 8; // the personal settings' 6 picks
        t.state.HighNum = 49;
    }

    // Records on consecutive Wednesdays from 7 Jan 2026, each {r, r+1, ...} within the range.
    void weeklyRecords(int count, int picks = 6, int high = 49)
    {
        t.loadRecords(picks, high, Fixtures::weeklyDraws(count, picks, high));
    }

    void flagDays(std::initializer_list<int> days)
    {
        for (int d : days)
            t.state.DbSetup.at(d, 1) = Cell::integer(static_cast<qint16>(d));
    }

    // Inside a frame when one is given (as the program shows it), else on its own.
    LDbase& open(QWidget* frame = nullptr)
    {
        w = std::make_unique<LDbase>(t.context, frame);
        w->show();
        QWidget* top = frame ? frame : w.get();
        top->show();
        QApplication::setActiveWindow(top);
        if (!QTest::qWaitForWindowActive(top))
            qWarning("database window not active");
        return *w;
    }

    EntryBox* box(int i) const { return find<EntryBox>(QStringLiteral("DYourNumIn_%1").arg(i)); }
    EntryBox* date() const { return find<EntryBox>(QStringLiteral("InDate")); }
    TextGrid* grid(const char* name = "DGrid1") const { return find<TextGrid>(QString::fromLatin1(name)); }
    // Whether a grid is on the screen; a grid the game never needed may not exist at all.
    bool shows(const QString& name) const
    {
        const TextGrid* g = find<TextGrid>(name);
        return g && g->isVisible();
    }

    // Clicks into an entry box (which empties it) and types text.
    void typeInto(QWidget* target, const QString& text)
    {
        QTest::mouseClick(target, Qt::LeftButton);
        QTest::keyClicks(target, text);
    }

    void typeRow(const QStringList& numbers)
    {
        for (int i = 0; i < numbers.size(); ++i)
            typeInto(box(i), numbers[i]);
    }

    void typeDate(const QString& text) { typeInto(date(), text); }

    void click(const char* buttonName)
    {
        QTest::mouseClick(find<QPushButton>(QString::fromLatin1(buttonName)), Qt::LeftButton);
    }

    void clickRecordRow(int row)
    {
        TextGrid* g = grid();
        g->setTopRow(row);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->cellRect(row, 2).center());
    }

    // The texts of grid row k, heading column included.
    QStringList gridRow(int k, const char* name = "DGrid1") const
    {
        QStringList texts;
        for (int c = 0; c < grid(name)->cols(); ++c)
            texts << grid(name)->text(k, c);
        return texts;
    }

    // The numbers of record r as stored.
    QList<int> record(int r) const
    {
        QList<int> numbers;
        for (int c = 2; c < t.state.NumCols; ++c)
            numbers << int(numericValue(t.state.DrawData.at(r, c)));
        return numbers;
    }
    QDate recordDate(int r) const { return dateValue(t.state.DrawData.at(r, 1)).value_or(QDate()); }
    static QString us(QDate d) { return ShortDate::format(d); }
};
