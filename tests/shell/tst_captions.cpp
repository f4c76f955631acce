// Every window's captions in the program's font: no text is cut off by its control's
// edges. Fixed twip geometry leaves little room, so a longer caption shows up here.
#include "TestApp.h"

#include "core/ShortDate.h"
#include "database/Extract.h"
#include "database/InRecNum.h"
#include "database/LDbase.h"
#include "platform/ProgramFont.h"
#include "shell/AboutBox.h"
#include "shell/ChangeFnt.h"
#include "shell/LotoMenu.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

QString shownText(QString caption)
{
    // "&&" shows one ampersand, a single "&" only underlines the next letter.
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    caption.remove(QLatin1Char('&'));
    return caption.replace(QStringLiteral("\x01"), QStringLiteral("&"));
}

// A button's caption keeps at least this many pixels from either edge.
constexpr int ButtonInset = 3;

void expectCaptionsFit(const QWidget* window)
{
    for (const QPushButton* b : window->findChildren<QPushButton*>()) {
        if (b->text().isEmpty() || !b->isVisibleTo(window))
            continue;
        const int need = b->fontMetrics().horizontalAdvance(shownText(b->text())) + 2 * ButtonInset;
        QVERIFY2(need <= b->width(), qPrintable(QStringLiteral("%1: \"%2\" needs %3 px of %4")
                                                    .arg(b->objectName(), b->text())
                                                    .arg(need)
                                                    .arg(b->width())));
    }
    for (const QLabel* l : window->findChildren<QLabel*>()) {
        if (l->wordWrap() || l->text().isEmpty() || !l->isVisibleTo(window))
            continue;
        for (const QString& line : l->text().split(QLatin1Char('\n'))) {
            const int need = l->fontMetrics().horizontalAdvance(line);
            QVERIFY2(need <= l->contentsRect().width(), qPrintable(QStringLiteral("%1: \"%2\" needs %3 px of %4")
                                                                       .arg(l->objectName(), line)
                                                                       .arg(need)
                                                                       .arg(l->contentsRect().width())));
        }
    }
}

} // namespace

class TestCaptions : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        ShortDate::useLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        useProgramFont();
    }
    void windows_data();
    void windows();
};

void TestCaptions::windows_data()
{
    QTest::addColumn<QString>("window");
    for (const char* name : {"LotoMenu", "LDbase", "Extract", "InRecNum", "ChangeFnt", "AboutBox"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestCaptions::windows()
{
    QFETCH(QString, window);
    TestApp t;
    t.loadRecords(6, 49, {{QDate(2026, 1, 7), {1, 2, 3, 4, 5, 6}}, {QDate(2026, 1, 10), {7, 8, 9, 10, 11, 12}}});
    // A title far longer than the menu's label: it is shortened, never cut at both ends.
    t.state.DbTitle = QStringLiteral("Lotto 6/49 Wednesday and Saturday draws of the national lottery since 1982");
    t.state.UserName = QStringLiteral("Ann Example");

    QWidget frame;
    std::unique_ptr<QWidget> w;
    if (window == QLatin1String("LotoMenu")) {
        auto* menu = new LotoMenu(t.context, &frame);
        menu->refreshLabels();
        frame.resize(menu->size());
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        expectCaptionsFit(menu);
        return;
    }
    if (window == QLatin1String("LDbase"))
        w = std::make_unique<LDbase>(t.context);
    else if (window == QLatin1String("Extract"))
        w = std::make_unique<Extract>(t.context);
    else if (window == QLatin1String("InRecNum"))
        w = std::make_unique<InRecNum>(t.context);
    else if (window == QLatin1String("ChangeFnt"))
        w = std::make_unique<ChangeFnt>(t.context, nullptr);
    else
        w = std::make_unique<AboutBox>(t.context, nullptr);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    expectCaptionsFit(w.get());
}

QTEST_MAIN(TestCaptions)
#include "tst_captions.moc"
