#include "TestApp.h"

#include "core/PrintDocument.h"

#include <QtTest>

namespace {

// Drives a document from a small script: "t5" Tab(5), "'abc" prints abc with the
// line kept open, "e" ends the line, "n" ejects the page, "z" ends the document.
void run(PrintDocument& doc, const QString& script)
{
    const QStringList steps = script.split(QLatin1Char(';'));
    for (const QString& step : steps) {
        const QChar op = step.at(0);
        const QString arg = step.mid(1);
        if (op == QLatin1Char('t'))
            doc.tab(arg.toInt());
        else if (op == QLatin1Char('\''))
            doc.text(arg);
        else if (op == QLatin1Char('e'))
            doc.endLine();
        else if (op == QLatin1Char('n'))
            doc.newPage();
        else if (op == QLatin1Char('z'))
            doc.end();
        else
            QFAIL(qPrintable(QStringLiteral("bad step ") + step));
    }
}

} // namespace

class TestPrintDocument : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void printPositions_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("text");

        QTest::newRow("tab columns on one line") << "t5;'A;t10;'B;z" << "    A    B\n";
        QTest::newRow("tab to the column already reached stays") << "'abcd;t5;'X;z" << "abcdX\n";
        QTest::newRow("tab to a passed column goes to the next line") << "'abcdef;t3;'X;z" << "abcdef\n  X\n";
        QTest::newRow("tab 1 after printing starts a new line") << "'a;t1;'b;z" << "a\nb\n";
        QTest::newRow("continued items share the line") << "'ab;'cd;e;'ef;z" << "abcd\nef\n";
        QTest::newRow("empty lines") << "e;e;'x;e;e;z" << "\n\nx\n\n";
        QTest::newRow("eject starts a new page") << "'a;e;n;'b;e;z" << "a\n\fb\n";
        QTest::newRow("eject closes an open line on its page") << "t3;'a;n;'b;z" << "  a\n\fb\n";
        QTest::newRow("end right after an eject adds no page") << "'a;e;n;z" << "a\n";
        QTest::newRow("end closes an open line") << "'a;t4;'b;z" << "a  b\n";
        QTest::newRow("record rows like the database printout")
            << "t5;'1/2/2024;t20;'   7;t25;'  12;t5;'1/9/2024;t20;'  49;z"
            << "    1/2/2024          7   12\n    1/9/2024         49\n";
    }

    void printPositions()
    {
        QFETCH(QString, script);
        QFETCH(QString, text);
        PrintDocument doc;
        run(doc, script);
        QCOMPARE(documentText(doc), text);
    }

    void pageNumberCountsTheEjectAtOnce()
    {
        PrintDocument doc;
        QCOMPARE(doc.page(), 1);
        doc.line(QStringLiteral("a"));
        QCOMPARE(doc.page(), 1);
        doc.newPage();
        QCOMPARE(doc.page(), 2);
        doc.line(QStringLiteral("b"));
        QCOMPARE(doc.page(), 2);
        QCOMPARE(doc.pages().size(), 2);
        QCOMPARE(doc.pageText(1), QStringLiteral("b"));
    }

    void setPrintFont_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<int>("pageLinesBefore");
        QTest::addColumn<int>("font");
        QTest::addColumn<int>("pageLines");

        QTest::newRow("standard") << 0 << 56 << int(PrintFont::Standard) << 53;
        QTest::newRow("courier new 11") << 1 << 53 << int(PrintFont::CourierNew11) << 56;
        QTest::newRow("unknown option from an edited file") << 2 << 56 << int(PrintFont::Standard) << 53;
        QTest::newRow("negative option") << -1 << 56 << int(PrintFont::Standard) << 53;
    }

    void setPrintFont()
    {
        QFETCH(int, option);
        QFETCH(int, pageLinesBefore);
        QFETCH(int, font);
        QFETCH(int, pageLines);
        TestApp t;
        t.state.PtrFontOpt = static_cast<qint16>(option);
        t.state.PageLines = static_cast<qint16>(pageLinesBefore);
        PrintDocument doc;
        SetPrintFont(t.state, doc);
        QCOMPARE(int(doc.font()), font);
        QCOMPARE(int(t.state.PageLines), pageLines);
        doc.line(QStringLiteral("x"));
        QCOMPARE(documentText(doc), QStringLiteral("\nx\n"));
    }

    void endPrintDocSendsOneFinishedDocument()
    {
        TestApp t;
        t.state.PtrFontOpt = 1;
        PrintDocument doc;
        SetPrintFont(t.state, doc);
        doc.tab(5);
        doc.text(QStringLiteral("last"));
        EndPrintDoc(t.app, doc);
        QCOMPARE(t.printer.documents.size(), std::size_t(1));
        const PrintDocument& sent = *t.printer.documents.front();
        QCOMPARE(documentText(sent), QStringLiteral("\n    last\n"));
        QCOMPARE(sent.pages().size(), 1);
        QCOMPARE(sent.font(), PrintFont::CourierNew11);
    }
};

QTEST_MAIN(TestPrintDocument)
#include "tst_printdocument.moc"
