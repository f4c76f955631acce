#include "ModalWindows.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QPointer>
#include <QTimer>

void whenModalOpens(std::function<void(QWidget*)> act, int deadlineMs)
{
    // Polled, because the window opens inside the handler the test is about to run.
    auto* timer = new QTimer;
    timer->setInterval(5);
    const QDeadlineTimer deadline(deadlineMs);
    QObject::connect(timer, &QTimer::timeout, [timer, act, deadline] {
        QWidget* window = QApplication::activeModalWidget();
        if (!window || !window->isActiveWindow()) {
            if (deadline.hasExpired()) {
                timer->stop();
                timer->deleteLater();
                qWarning("whenModalOpens: no modal window came up");
            }
            return;
        }
        timer->stop();
        timer->deleteLater();
        QPointer<QWidget> open = window;
        act(window);
        if (open && open->isVisible()) {
            qWarning("whenModalOpens: the window was left open; closing it");
            if (auto* dialog = qobject_cast<QDialog*>(open.data()))
                dialog->reject();
            else
                open->close();
        }
    });
    timer->start();
}
