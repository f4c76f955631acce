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
    void bannerAsFontconfigPicksIt_data();
    void bannerAsFontconfigPicksIt();
    void sameFaceAsAskedForByName_data();
    void sameFaceAsAskedForByName();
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

void TstProgramFont::bannerAsFontconfigPicksIt_data()
{
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("family");
    const QString msSerif = QStringLiteral("MS Serif");
    QTest::newRow("MS Serif itself first")
        << QStringList{QStringLiteral("DejaVu Serif"), QStringLiteral("ms serif")} << msSerif;
    QTest::newRow("DejaVu Serif before Nimbus Roman")
        << QStringList{QStringLiteral("Nimbus Roman"), QStringLiteral("DejaVu Serif")}
        << QStringLiteral("DejaVu Serif");
    QTest::newRow("Times New Roman") << QStringList{QStringLiteral("Liberation Serif"),
                                                    QStringLiteral("Times New Roman")}
                                     << QStringLiteral("Times New Roman");
    QTest::newRow("a condensed face is not one") << QStringList{QStringLiteral("DejaVu Serif Condensed")} << msSerif;
    QTest::newRow("none of them") << QStringList{QStringLiteral("DejaVu Sans")} << msSerif;
}

void TstProgramFont::bannerAsFontconfigPicksIt()
{
    QFETCH(QStringList, installed);
    QFETCH(QString, family);
    QCOMPARE(bannerFontFamily(installed), family);
}

void TstProgramFont::sameFaceAsAskedForByName_data()
{
    // What the program asked for before: the faces every window was laid out in.
    QTest::addColumn<QFont>("askedFor");
    QTest::addColumn<bool>("banner");
    QFont arial(QStringLiteral("Arial"), 8);
    arial.setStyleHint(QFont::SansSerif);
    QFont msSerif(QStringLiteral("MS Serif"), 22, QFont::Bold);
    msSerif.setStyleHint(QFont::Serif);
    QTest::newRow("the program's face") << arial << false;
    QTest::newRow("the menu's banner") << msSerif << true;
}

void TstProgramFont::sameFaceAsAskedForByName()
{
    QFETCH(QFont, askedFor);
    QFETCH(bool, banner);
    const QFontInfo asked(askedFor);
    useProgramFont();
    const QFontInfo used(banner ? bannerFont() : QApplication::font());
    QCOMPARE(used.bold(), asked.bold());
    QCOMPARE(used.family(), asked.family());
    QCOMPARE(used.styleName(), asked.styleName());
    QCOMPARE(used.pixelSize(), asked.pixelSize());
    QCOMPARE(used.pointSizeF(), asked.pointSizeF());
}

QTEST_MAIN(TstProgramFont)
#include "tst_programfont.moc"
