/*
 * Opens the help window by context number and checks which topic it shows, where it sits, how it
 * closes and what it does without usable topics. showHelp takes the TestApp's context and looks
 * for the help file in app.programFolder, so that folder is set before the call. The tests reach
 * the topic list, the text and the close button by object name, so those names must stay as they
 * are. Two tests also rely on showHelp handing back the same window when asked again.
 */
#include "platform/HelpViewer.h"

#include "TestApp.h"

#include "platform/Twips.h"

#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

class TestHelpViewer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensAtContext()
    {
        TestApp t;
        t.app.programFolder = testDataDir();
        HelpViewer* viewer = HelpViewer::showHelp(t.context, 2);
        QVERIFY(viewer);
        QVERIFY(viewer->isVisible());
        QVERIFY(viewer->hasFile());
        QCOMPARE(viewer->currentTitle(), QStringLiteral("How to Use the Program"));
        auto* list = viewer->findChild<QListWidget*>(QStringLiteral("TopicList"));
        auto* text = viewer->findChild<QTextBrowser*>(QStringLiteral("TopicText"));
        QVERIFY(list->count() > 5);
        // The list has to select the topic as well, so that the marked row and the text shown
        // agree from the start.
        QCOMPARE(list->currentItem()->text(), QStringLiteral("How to Use the Program"));
        QVERIFY(text->toPlainText().contains(QStringLiteral("Pick-a-Winner")));

        // Choosing another topic in the list shows it.
        list->setCurrentRow(1);
        QCOMPARE(viewer->currentTitle(), list->item(1)->text());
        QVERIFY(text->toPlainText().startsWith(list->item(1)->text()));

        // Asking again reuses the open window and goes back to the topic asked for.
        QCOMPARE(HelpViewer::showHelp(t.context, 2), viewer);
        QCOMPARE(viewer->currentTitle(), QStringLiteral("How to Use the Program"));
        viewer->close();
    }

    // The viewer is a window of its own inside the frame, which stays in sight around it,
    // and it closes from inside by its button or by Escape.
    void closesFromInsideAndLeavesTheFrameInSight()
    {
        TestApp t;
        t.app.programFolder = testDataDir();
        QWidget frame;
        // The frame stands away from the screen's corner, so a viewer simply left at the origin
        // would not pass the position checks below.
        frame.setGeometry(QRect(QPoint(40, 30), Twips::size(9615, 6870)));
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        // This is set before showHelp, because the viewer is expected to take its place from this
        // frame.
        t.nav.frameWidget = &frame;

        HelpViewer* viewer = HelpViewer::showHelp(t.context, 2);
        QVERIFY(QTest::qWaitForWindowExposed(viewer));
        const QRect outer = frame.frameGeometry();
        const QRect help = viewer->frameGeometry();
        QVERIFY2(outer.contains(help.topLeft()), "the viewer starts inside the frame");
        // The strict comparisons keep a strip of the frame visible above and to the left of the
        // viewer.
        QVERIFY(help.left() > outer.left() && help.top() > outer.top());
        QVERIFY(help.width() < outer.width() && help.height() < outer.height());

        auto* close = viewer->findChild<QPushButton*>(QStringLiteral("HelpClose"));
        QVERIFY(close);
        QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(!viewer->isVisible());

        // Getting the same pointer back shows that the button only hid the window.
        QCOMPARE(HelpViewer::showHelp(t.context, 2), viewer);
        QVERIFY(viewer->isVisible());
        // Escape is sent to the list, not to the window, so the key has to work from a child
        // widget too.
        QTest::keyClick(viewer->findChild<QListWidget*>(QStringLiteral("TopicList")), Qt::Key_Escape);
        QVERIFY(!viewer->isVisible());
        // Closing does not destroy the viewer, so it is deleted here while the frame and the
        // TestApp still exist.
        delete viewer;
    }

    void unknownContextShowsFirstTopic()
    {
        QTemporaryDir dir;
        QFile f(dir.filePath(QStringLiteral("help.hlp")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // A topic starts with "@topic", a number and a title, and its text follows on the next
        // lines.
        f.write("@topic 5 Five\nfive\n@topic 6 Six\nsix\n");
        f.close();
        HelpViewer viewer;
        QVERIFY(viewer.openFile(f.fileName(), 6));
        QCOMPARE(viewer.currentTitle(), QStringLiteral("Six"));
        // Number 2 is not in the file, so the viewer falls back to the first topic and openFile
        // still returns true. The viewer showed "Six" before, so "Five" cannot be left over from
        // the first call.
        QVERIFY(viewer.openFile(f.fileName(), 2));
        QCOMPARE(viewer.currentTitle(), QStringLiteral("Five"));
    }

    void unreadableFiles_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("missing") << false << QByteArray();
        // The length is given because the content starts with a zero byte, which would otherwise
        // end the string at once.
        QTest::newRow("no topics") << true << QByteArray("\x00\xFF garbage", 10);
    }
    void unreadableFiles()
    {
        QFETCH(bool, exists);
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        TestApp t;
        t.app.programFolder = dir.path();
        if (exists) {
            // The file lives only in this block, so its destructor has written and closed it
            // before showHelp reads it.
            QFile f(dir.filePath(HelpViewer::FileName));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        // A missing file and one without topics are treated alike: the window still opens, with an
        // empty list and title, and its text names the file.
        HelpViewer* viewer = HelpViewer::showHelp(t.context, 2);
        QVERIFY(viewer->isVisible());
        QVERIFY(!viewer->hasFile());
        QCOMPARE(viewer->currentTitle(), QString());
        QCOMPARE(viewer->findChild<QListWidget*>(QStringLiteral("TopicList"))->count(), 0);
        QVERIFY(viewer->findChild<QTextBrowser*>(QStringLiteral("TopicText"))
                    ->toPlainText()
                    .contains(HelpViewer::FileName));
        viewer->close();
    }
};

QTEST_MAIN(TestHelpViewer)
#include "tst_helpviewer.moc"
