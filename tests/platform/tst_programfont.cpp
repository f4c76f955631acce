#include "platform/ProgramFont.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QTest>

class TstProgramFont : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void familyAsFontconfigPicksIt_data();
    void familyAsFontconfigPicksIt();
    void sameFaceAsAskingForArial();
};

void TstProgramFont::familyAsFontconfigPicksIt_data()
{
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("family");
    const QString arial = QStringLiteral("Arial");
    QTest::newRow("Arial itself first") << QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("Arial")}
                                        << arial;
    QTest::newRow("in any case") << QStringList{QStringLiteral("arial")} << arial;
    QTest::newRow("Arimo before Liberation Sans")
        << QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")} << QStringLiteral("Arimo");
    QTest::newRow("Liberation Sans") << QStringList{QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")}
                                     << QStringLiteral("Liberation Sans");
    QTest::newRow("Albany AMT") << QStringList{QStringLiteral("Albany AMT")} << QStringLiteral("Albany AMT");
    QTest::newRow("a narrow face is not one") << QStringList{QStringLiteral("Liberation Sans Narrow")} << arial;
    QTest::newRow("none of them") << QStringList{QStringLiteral("DejaVu Sans")} << arial;
    QTest::newRow("no font at all") << QStringList{} << arial;
}

void TstProgramFont::familyAsFontconfigPicksIt()
{
    QFETCH(QStringList, installed);
    QFETCH(QString, family);
    QCOMPARE(programFontFamily(installed), family);
}

void TstProgramFont::sameFaceAsAskingForArial()
{
    // What the program asked for before: the face every window was laid out in.
    QFont arial(QStringLiteral("Arial"), 8);
    arial.setStyleHint(QFont::SansSerif);
    const QFontInfo asked(arial);
    useProgramFont();
    const QFontInfo used(QApplication::font());
    QCOMPARE(used.family(), asked.family());
    QCOMPARE(used.styleName(), asked.styleName());
    QCOMPARE(used.pixelSize(), asked.pixelSize());
    QCOMPARE(used.pointSizeF(), asked.pointSizeF());
}

QTEST_MAIN(TstProgramFont)
#include "tst_programfont.moc"
