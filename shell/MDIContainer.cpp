#include "shell/MDIContainer.h"

#include "core/App.h"
#include "core/Placement.h"
#include "platform/Twips.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>

namespace {
constexpr int StartWidth = 9615;
constexpr int StartHeight = 6870;
} // namespace

MDIContainer::MDIContainer(App& app, QWidget* parent)
    : QMainWindow(parent), app_(app), client_(new QWidget(this))
{
    setObjectName(QStringLiteral("MDIContainer"));
    client_->setObjectName(QStringLiteral("ClientArea"));
    // The grey of an empty frame, so the hidden borders of tool windows blend in.
    client_->setAutoFillBackground(true);
    client_->setBackgroundRole(QPalette::Dark);
    setCentralWidget(client_);
    resize(Twips::size(StartWidth, StartHeight));
}

void MDIContainer::placeInitially()
{
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QPoint corner = screen ? screen->geometry().topLeft() : QPoint(0, 0);
    // The starting size is the outer size: leave room for whatever border the system adds.
    const QSize border = frameGeometry().size() - geometry().size();
    resize(Twips::size(StartWidth, StartHeight) - border);
    move(corner);
}

void MDIContainer::setActiveChild(QWidget* child)
{
    active_ = child;
}

bool MDIContainer::placeChild(QWidget* child, const QString& name)
{
    return moveChild(child, Placement::childPosition(name, app_.state.FrameClass));
}

bool MDIContainer::moveChild(QWidget* child, QPoint twips)
{
    if (!child)
        return true;
    if (child->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))
        return false;
    child->move(Twips::point(twips.x(), twips.y()));
    return true;
}

void MDIContainer::frameResized(int outerHeightTwips)
{
    app_.state.FrameClass = Placement::frameClassFor(outerHeightTwips);
    // A window may have brought back another one it had hidden; then that is the active one.
    if (!active_ || !active_->isVisible()) {
        const QObjectList& children = client_->children();
        for (auto it = children.crbegin(); it != children.crend(); ++it) {
            auto* w = qobject_cast<QWidget*>(*it);
            if (w && w->isVisible()) {
                setActiveChild(w);
                break;
            }
        }
    }
    if (active_ && !moveChild(active_, Placement::resizePosition(app_.state.FrameClass)))
        app_.dialogs.plainMessage(QStringLiteral(" error "));
}

void MDIContainer::endProgram()
{
    ending_ = true;
    close();
}

void MDIContainer::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    frameResized(Twips::fromPixels(frameGeometry().height()));
}

void MDIContainer::closeEvent(QCloseEvent* event)
{
    SharedState& s = app_.state;
    // A tool window with unsaved work of its own (the investment sheet) asks first; a
    // close event only asks it, the window itself stays until the program ends.
    if (!ending_) {
        for (QObject* child : client_->children()) {
            auto* window = qobject_cast<QWidget*>(child);
            if (!window || !window->isVisible())
                continue;
            QCloseEvent ask;
            QCoreApplication::sendEvent(window, &ask);
            if (!ask.isAccepted()) {
                event->ignore();
                return;
            }
        }
    }
    if (!ending_ && s.DbChanged == 1 && s.NumRecs != 0) {
        if (!app_.mayDiscardRecords()) {
            event->ignore();
            return;
        }
        s.DbChanged = 0;
    }
    ending_ = true;
    event->accept();
    Q_EMIT programEnded();
}
