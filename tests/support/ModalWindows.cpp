#include "ModalWindows.h"

#include <QApplication>
#include <QTimer>

void whenModalOpens(std::function<void(QWidget*)> act)
{
    // Polled, because the window opens inside the handler the test is about to run.
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (QWidget* window = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            act(window);
        }
    });
    timer->start();
}
