/*
 * Implements the clock, random, and feedback services with Qt calls and the standard random
 * engine. The clock and clipboard calls keep no state here, while QtRandom carries its engine from
 * call to call and QtFeedback remembers whether it has set the wait cursor.
 */
#include "platform/QtServices.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QThread>
#include <QTime>

#include <algorithm>

QDate QtClock::today() const { return QDate::currentDate(); }

QDateTime QtClock::now() const { return QDateTime::currentDateTime(); }

void QtClock::pause(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    // The time left is measured anew each round, because event handlers may run long: 30 ms into
    // pause(100), left is 70.
    for (qint64 left = milliseconds; left > 0; left = milliseconds - timer.elapsed()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, int(left));
        // Do not spin the processor when there is nothing to do.
        QThread::msleep(std::min<unsigned long>(static_cast<unsigned long>(left), 5));
    }
}

QtRandom::QtRandom()
{
    seed(quint64(QTime::currentTime().msecsSinceStartOfDay()));
}

double QtRandom::next()
{
    // The top 53 bits make a double that is never 1, which a distribution object
    // does not guarantee.
    return double(m_engine() >> 11) * 0x1.0p-53;
}

int QtRandom::uniform(int n)
{
    return std::uniform_int_distribution<int>(1, n < 1 ? 1 : n)(m_engine);
}

void QtRandom::seed(quint64 seed) { m_engine.seed(seed); }

QtFeedback::~QtFeedback()
{
    if (m_busy && qApp)
        QApplication::restoreOverrideCursor();
}

void QtFeedback::beep() { QApplication::beep(); }

void QtFeedback::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    // Qt stacks override cursors, so the early return above keeps each set matched by one restore.
    m_busy = busy;
    if (busy)
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QApplication::restoreOverrideCursor();
}

void QtFeedback::clearClipboard()
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->clear();
}
