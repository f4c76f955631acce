#include "shell/ShellNavigator.h"

#include "core/App.h"
#include "core/Program.h"
#include "platform/KeyboardRules.h"
#include "shell/LotoMenu.h"
#include "shell/MDIContainer.h"
#include "shell/StartUp.h"

#include <QCoreApplication>
#include <QDialog>

ShellNavigator::ShellNavigator(App& app)
    : m_app(app)
    , m_context{app, *this}
    , m_frame(std::make_unique<MDIContainer>(app))
{
    // The menu needs the client area as its parent, so the frame must exist first; that parent
    // also deletes it.
    m_menu = new LotoMenu(m_context, m_frame->clientArea());
    QObject::connect(m_menu, &LotoMenu::exitRequested, m_frame.get(), &MDIContainer::endProgram);
}

// Defined here because the header only declares MDIContainer, and unique_ptr needs the full type
// to delete it.
ShellNavigator::~ShellNavigator() = default;

void ShellNavigator::start()
{
    StartUp(m_app, *this);
    showMenu();
    m_frame->show();
    m_frame->placeInitially();
    // The first resize moved the menu as the active window; its activation then
    // places it by its own row.
    m_frame->placeChild(m_menu, m_menu->objectName());
    // Showing the frame asks each of its controls to be painted once the queue is
    // reached; the window system's first exposure can come before that and paints them
    // all, and then they would all be painted a second time. Taken now, the requests join
    // what the exposure paints.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
}

void ShellNavigator::addWindow(const QString& name, WindowFactory make)
{
    // A name registered twice keeps the later factory.
    m_windows.insert(name, std::move(make));
}

void ShellNavigator::addModal(const QString& name, WindowFactory make)
{
    m_modals.insert(name, std::move(make));
}

bool ShellNavigator::isRegistered(const QString& windowName) const
{
    return m_windows.contains(windowName) || m_modals.contains(windowName);
}

bool ShellNavigator::open(const QString& windowName)
{
    const auto it = m_windows.constFind(windowName);
    if (it == m_windows.constEnd())
        return false;
    startFresh();
    QWidget* window = (*it)(m_context, m_frame->clientArea());
    if (!window)
        return false;
    // Closing destroys the window, and m_tool, a QPointer, then turns null by itself.
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (window->objectName().isEmpty())
        window->setObjectName(windowName);
    showTool(window, windowName);
    return true;
}

bool ShellNavigator::showAgain(const QString& windowName)
{
    QWidget* window = nullptr;
    for (QObject* child : m_frame->clientArea()->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        // Only hidden windows count, and the last match in the list wins. Unlike open, this does
        // not reset InputState.
        if (w && w != m_menu && w->objectName() == windowName && !w->isVisible())
            window = w;
    }
    if (!window)
        return false;
    showTool(window, windowName);
    return true;
}

bool ShellNavigator::openModal(const QString& windowName)
{
    const auto it = m_modals.constFind(windowName);
    if (it == m_modals.constEnd())
        return false;
    return openModal(windowName, *it);
}

bool ShellNavigator::openModal(const QString& windowName, const WindowFactory& make)
{
    startFresh();
    QPointer<QWidget> window = make(m_context, m_frame.get());
    auto* dialog = qobject_cast<QDialog*>(window.data());
    if (!dialog) {
        delete window.data();
        return false;
    }
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(windowName);
    dialog->exec();
    // A dialog that deletes itself on close is already gone.
    delete window.data();
    return true;
}

void ShellNavigator::showTool(QWidget* window, const QString& windowName)
{
    m_menu->hide();
    m_tool = window;
    KeyboardRules::apply(window);
    m_frame->setActiveChild(window);
    window->show();
    m_frame->placeChild(window, windowName);
    window->raise();
    window->activateWindow();
}

void ShellNavigator::startFresh()
{
    // A window's first box must replace its old value on the first key, whatever the
    // window left before it did with the shared flag.
    m_app.state.InputState = 0;
}

void ShellNavigator::showMenu()
{
    m_tool = nullptr;
    m_menu->refreshLabels();
    m_frame->setActiveChild(m_menu);
    KeyboardRules::apply(m_menu);
    m_menu->show();
    m_frame->placeChild(m_menu, m_menu->objectName());
    m_menu->raise();
    setCaption(Program::MenuCaption);
}

void ShellNavigator::setCaption(const QString& caption)
{
    m_frame->setWindowTitle(caption);
}

QWidget* ShellNavigator::frame() const
{
    return m_frame.get();
}
