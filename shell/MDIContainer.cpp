#include "shell/MDIContainer.h"

#include "core/App.h"
#include "core/ChangeJournal.h"
#include "core/Placement.h"
#include "platform/Accessible.h"
#include "platform/Twips.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>

namespace {
constexpr int StartWidth = 9615;
// Tall enough for the main menu's eight rows of buttons (7005 twips) and the frame's border.
constexpr int StartHeight = 7470;
} // namespace

MDIContainer::MDIContainer(App& app, QWidget* parent)
    : QWidget(parent)
    , m_app(app)
    , m_client(new QWidget(this))
{
    setObjectName(QStringLiteral("MDIContainer"));
    m_client->setObjectName(QStringLiteral("ClientArea"));
    // The grey of an empty frame, so the hidden borders of tool windows blend in.
    m_client->setAutoFillBackground(true);
    m_client->setBackgroundRole(QPalette::Dark);
    resize(Twips::size(StartWidth, StartHeight));
    m_client->setGeometry(rect());
    // A plain widget, not a main window with its layout of bars and docks the frame never
    // has; a reader still hears it as a window.
    Accessible::speakAsWindow(this);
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
    m_active = child;
}

bool MDIContainer::placeChild(QWidget* child, const QString& name)
{
    return moveChild(child, Placement::childPosition(name, m_app.state.FrameClass));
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
    m_app.state.FrameClass = Placement::frameClassFor(outerHeightTwips);
    // A window may have brought back another one it had hidden; then that is the active one.
    if (!m_active || !m_active->isVisible()) {
        const QObjectList& children = m_client->children();
        for (auto it = children.crbegin(); it != children.crend(); ++it) {
            auto* w = qobject_cast<QWidget*>(*it);
            if (w && w->isVisible()) {
                setActiveChild(w);
                break;
            }
        }
    }
    if (m_active && !moveChild(m_active, Placement::resizePosition(m_app.state.FrameClass)))
        m_app.dialogs.plainMessage(QStringLiteral(" error "));
}

void MDIContainer::endProgram()
{
    m_ending = true;
    close();
}

void MDIContainer::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The client area fills the frame.
    m_client->setGeometry(rect());
    frameResized(Twips::fromPixels(frameGeometry().height()));
}

void MDIContainer::closeEvent(QCloseEvent* event)
{
    SharedState& s = m_app.state;
    // A tool window with unsaved work of its own (the investment sheet) asks first; a
    // close event only asks it, the window itself stays until the program ends.
    if (!m_ending) {
        for (QObject* child : m_client->children()) {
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
    if (!m_ending && s.DbChanged == 1 && s.NumRecs != 0) {
        if (!m_app.mayDiscardRecords()) {
            event->ignore();
            return;
        }
        s.DbChanged = 0;
    }
    m_ending = true;
    // The player ended the program: what is not saved now was given up, not lost.
    if (s.Journal)
        s.Journal->discardAll();
    event->accept();
    Q_EMIT programEnded();
}
