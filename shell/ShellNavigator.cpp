#include "shell/ShellNavigator.h"

#include "core/App.h"
#include "shell/LotoMenu.h"
#include "shell/MDIContainer.h"
#include "shell/StartUp.h"

#include <QDialog>

ShellNavigator::ShellNavigator(App& app)
    : app_(app), context_{app, *this}, frame_(std::make_unique<MDIContainer>(app))
{
    menu_ = new LotoMenu(context_, frame_->clientArea());
    QObject::connect(menu_, &LotoMenu::exitRequested, frame_.get(), &MDIContainer::endProgram);
}

ShellNavigator::~ShellNavigator() = default;

void ShellNavigator::start()
{
    StartUp(app_, *this);
    showMenu();
    frame_->show();
    frame_->placeInitially();
    // The first resize moved the menu as the active window; its activation then
    // places it by its own row.
    frame_->placeChild(menu_, menu_->objectName());
}

void ShellNavigator::addWindow(const QString& name, WindowFactory make)
{
    windows_.insert(name, std::move(make));
}

void ShellNavigator::addModal(const QString& name, WindowFactory make)
{
    modals_.insert(name, std::move(make));
}

bool ShellNavigator::isRegistered(const QString& windowName) const
{
    return windows_.contains(windowName) || modals_.contains(windowName);
}

bool ShellNavigator::open(const QString& windowName)
{
    const auto it = windows_.constFind(windowName);
    if (it == windows_.constEnd())
        return false;
    QWidget* window = (*it)(context_, frame_->clientArea());
    if (!window)
        return false;
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (window->objectName().isEmpty())
        window->setObjectName(windowName);
    menu_->hide();
    tool_ = window;
    frame_->setActiveChild(window);
    window->show();
    frame_->placeChild(window, windowName);
    window->raise();
    window->activateWindow();
    return true;
}

bool ShellNavigator::showAgain(const QString& windowName)
{
    QWidget* window = nullptr;
    for (QObject* child : frame_->clientArea()->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w && w != menu_ && w->objectName() == windowName && !w->isVisible())
            window = w;
    }
    if (!window)
        return false;
    menu_->hide();
    tool_ = window;
    frame_->setActiveChild(window);
    window->show();
    frame_->placeChild(window, windowName);
    window->raise();
    window->activateWindow();
    return true;
}

bool ShellNavigator::openModal(const QString& windowName)
{
    const auto it = modals_.constFind(windowName);
    if (it == modals_.constEnd())
        return false;
    QPointer<QWidget> window = (*it)(context_, frame_.get());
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

void ShellNavigator::showMenu()
{
    tool_ = nullptr;
    menu_->refreshLabels();
    frame_->setActiveChild(menu_);
    menu_->show();
    frame_->placeChild(menu_, menu_->objectName());
    menu_->raise();
    setCaption(QStringLiteral(" Qorvane Lottery Menu"));
}

void ShellNavigator::setCaption(const QString& caption)
{
    frame_->setWindowTitle(caption);
}

QWidget* ShellNavigator::frame() const
{
    return frame_.get();
}
