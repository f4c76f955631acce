#include "platform/QtServices.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QtTest>

class TestQtServices : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void randomIsSeededAndInRange()
    {
        QtRandom a;
        QtRandom b;
        a.seed(42);
        b.seed(42);
        for (int i = 0; i < 10000; ++i) {
            const double x = a.next();
            QCOMPARE(x, b.next());
            QVERIFY(x >= 0.0 && x < 1.0);
        }
    }

    // Repeated busy calls must not pile up override cursors, or the pointer would
    // stay an hourglass after the work ends.
    void busyIsBalanced()
    {
        {
            QtFeedback feedback;
            feedback.setBusy(true);
            feedback.setBusy(true);
            QVERIFY(QApplication::overrideCursor());
            QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
            feedback.setBusy(false);
            QVERIFY(!QApplication::overrideCursor());
            feedback.setBusy(false);
            QVERIFY(!QApplication::overrideCursor());
            feedback.setBusy(true);
        }
        QVERIFY(!QApplication::overrideCursor());
    }

    void clipboardCleared()
    {
        QGuiApplication::clipboard()->setText(QStringLiteral("12"));
        QtFeedback().clearClipboard();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString());
    }

    void pauseWaitsAndKeepsEventsFlowing()
    {
        QtClock clock;
        bool fired = false;
        QTimer::singleShot(10, [&] { fired = true; });
        QElapsedTimer timer;
        timer.start();
        clock.pause(60);
        QVERIFY(timer.elapsed() >= 60);
        QVERIFY(fired);
        QCOMPARE(clock.today(), QDate::currentDate());
    }
};

QTEST_MAIN(TestQtServices)
#include "tst_qtservices.moc"
