#include "core/App.h"
#include "core/ShortDate.h"
#include "platform/ProgramFont.h"
#include "platform/QtDialogService.h"
#include "platform/QtPrinterService.h"
#include "platform/QtServices.h"
#include "shell/MDIContainer.h"
#include "shell/ShellNavigator.h"
#include "shell/ShellWindows.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // The frame's close ends the program, after the question about unsaved records.
    QApplication::setQuitOnLastWindowClosed(false);
    ShortDate::useLocale(QLocale::system());
    useProgramFont();

    SharedState state;
    QtClock clock;
    QtRandom random;
    QtFeedback feedback;
    QtDialogService dialogs(clock);
    ShellNavigator* navigator = nullptr;
    QtPrinterService printer([&navigator]() -> QWidget* { return navigator ? navigator->frame() : nullptr; });
    App app{state, dialogs, clock, random, feedback, printer, QCoreApplication::applicationDirPath()};

    ShellNavigator nav(app);
    navigator = &nav;
    dialogs.setNavigator(&nav);
    registerShellWindows(nav);

    QObject::connect(nav.container(), &MDIContainer::programEnded, &application, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    nav.start();
    return application.exec();
}
