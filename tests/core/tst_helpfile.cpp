#include "core/HelpFile.h"

#include <QtTest>

class TestHelpFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void parsesTopics()
    {
        const HelpFile file = HelpFile::parse("Notes for the writer, not a topic.\r\n"
                                              "@topic 2 How to Use the Program\r\n"
                                              "\r\n"
                                              "First line\r\n"
                                              "second line\r\n"
                                              "\r\n"
                                              "@topic 10  The Database Window  \n"
                                              "Body\r"
                                              "@topic 10 Same number again\n"
                                              "Later\n");
        QCOMPARE(file.topics().size(), 3);
        QCOMPARE(file.topics().at(0).context, 2);
        QCOMPARE(file.topics().at(0).title, QStringLiteral("How to Use the Program"));
        QCOMPARE(file.topics().at(0).body, QStringLiteral("First line\nsecond line"));
        QCOMPARE(file.topics().at(1).title, QStringLiteral("The Database Window"));
        QCOMPARE(file.topics().at(1).body, QStringLiteral("Body"));

        QCOMPARE(file.indexOfContext(2), 0);
        QCOMPARE(file.indexOfContext(10), 1);
        QCOMPARE(file.indexOfContext(3), -1);
        QCOMPARE(file.indexOfContext(-1), -1);
    }

    void toleratesMalformed_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("topics");
        QTest::addColumn<int>("firstContext");
        QTest::addColumn<QString>("firstTitle");
        QTest::newRow("empty") << QByteArray() << 0 << 0 << QString();
        QTest::newRow("no headers") << QByteArray("just text\nmore") << 0 << 0 << QString();
        QTest::newRow("bad number") << QByteArray("@topic two Title\nx") << 1 << -1 << "two Title";
        QTest::newRow("negative number") << QByteArray("@topic -4 Title") << 1 << -1 << "-4 Title";
        QTest::newRow("bare header") << QByteArray("@topic") << 1 << -1 << "";
        QTest::newRow("number only") << QByteArray("@topic 7") << 1 << 7 << "";
        QTest::newRow("not a header") << QByteArray("@topical 3 x\n@topics") << 0 << 0 << QString();
        QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF@topic 2 Start") << 1 << 2 << "Start";
        QTest::newRow("invalid UTF-8 and NUL") << QByteArray("@topic 2 A\xFF\xFE\n\0\x01", 15) << 1 << 2 << QString();
        QTest::newRow("huge number") << QByteArray("@topic 99999999999 Big") << 1 << -1 << "99999999999 Big";
    }
    void toleratesMalformed()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, topics);
        QFETCH(int, firstContext);
        QFETCH(QString, firstTitle);
        const HelpFile file = HelpFile::parse(bytes);
        QCOMPARE(file.topics().size(), topics);
        if (topics == 0)
            return;
        QCOMPARE(file.topics().first().context, firstContext);
        if (!firstTitle.isNull())
            QCOMPARE(file.topics().first().title, firstTitle);
    }

    void missingFile()
    {
        QVERIFY(!HelpFile::load(QStringLiteral("/no/such/folder/qvnuse36.hlp")).has_value());
    }

    void html()
    {
        HelpTopic topic{2, QStringLiteral("A <b> & C"), QStringLiteral("One\ntwo\n\n- first\n  more\n- second\nAfter")};
        const QString html = HelpFile::toHtml(topic);
        QVERIFY2(html.contains(QStringLiteral("<h2>A &lt;b&gt; &amp; C</h2>")), qPrintable(html));
        QVERIFY2(html.contains(QStringLiteral("<p>One two</p>")), qPrintable(html));
        QVERIFY2(html.contains(QStringLiteral("<ul>\n<li>first more</li>\n<li>second</li>\n</ul>\n<p>After</p>")), qPrintable(html));
    }

    // The help file shipped with the program opens at its first context.
    void shippedFile()
    {
        const QByteArray dir = qgetenv("QLS_DATA_DIR");
        const QString path = (dir.isEmpty() ? QStringLiteral("data") : QString::fromLocal8Bit(dir)) + QStringLiteral("/qvnuse36.hlp");
        const std::optional<HelpFile> file = HelpFile::load(path);
        QVERIFY2(file.has_value(), qPrintable(path));
        const qsizetype start = file->indexOfContext(2);
        QVERIFY(start >= 0);
        QCOMPARE(file->topics().at(start).title, QStringLiteral("How to Use the Program"));
        // Every topic is reachable by its own number.
        for (qsizetype i = 0; i < file->topics().size(); ++i) {
            const HelpTopic& topic = file->topics().at(i);
            QVERIFY2(!topic.body.isEmpty(), qPrintable(topic.title));
            QCOMPARE(file->indexOfContext(topic.context), i);
        }
    }
};

QTEST_MAIN(TestHelpFile)
#include "tst_helpfile.moc"
