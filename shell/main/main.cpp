#include "core/App.h"
#include "core/ChangeJournal.h"
#include "core/FileSteps.h"
#include "core/Program.h"
#include "core/ProgramFolders.h"
#include "core/ShortDate.h"
#include "platform/ProgramFont.h"
#include "platform/QtDialogService.h"
#include "platform/QtPrinterService.h"
#include "platform/QtServices.h"
#include "shell/MDIContainer.h"
#include "shell/ShellNavigator.h"
#include "shell/ShellWindows.h"
#include "shell/StartUp.h"
#include "shell/engine/CommandLine.h"
#include "tickets/TicketDesk.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>
#include <vector>

namespace {

QStringList argumentsOf(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

int printAnswer(const CommandLine& command)
{
    const CommandLineAnswer answer = answerCommandLine(command);
    std::FILE* out = answer.toStandardError ? stderr : stdout;
    std::fputs(answer.text.toLocal8Bit().constData(), out);
    std::fflush(out);
    return answer.exitCode;
}

} // namespace

int main(int argc, char* argv[])
{
    // Before anything is written: under a file-size limit a save then fails and says so
    // rather than ending the program with every unsaved record.
    FileSteps::ignoreFileSizeSignal();
    QCoreApplication::setApplicationName(QStringLiteral("qorvane"));
    QCoreApplication::setApplicationVersion(Program::version());
    // Read before any application object exists: help, the version, the tools and a
    // mistake need no display and are answered without one.
    const CommandLine command = readCommandLine(argumentsOf(argc, argv));
    if (command.action != CommandLine::Action::Start) {
        // A plain application object names the program in the usage.
        QCoreApplication console(argc, argv);
        return printAnswer(command);
    }

    // Qt is given only the program's name and its own options, so that it can take no
    // file named like one of them; it keeps argc and argv for as long as it runs.
    std::vector<QByteArray> toolkitBytes;
    for (const QString& argument : command.toolkitArguments)
        toolkitBytes.push_back(argument.toLocal8Bit());
    std::vector<char*> toolkitArgv;
    for (QByteArray& bytes : toolkitBytes)
        toolkitArgv.push_back(bytes.data());
    toolkitArgv.push_back(nullptr);
    int toolkitArgc = int(toolkitBytes.size());
    QApplication application(toolkitArgc, toolkitArgv.data());
    QGuiApplication::setDesktopFileName(QStringLiteral(QLS_APP_ID));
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
    QtPrinterService printer([&navigator]() -> QWidget* { return navigator ? navigator->frame() : nullptr; }, &dialogs);
    App app{state, dialogs, clock, random, feedback, printer, QString()};
    const ProgramFolders folders
        = locateProgramFolders(QCoreApplication::applicationDirPath(), QStringLiteral(QLS_DATA_FROM_PROGRAM),
                               QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation),
                               QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                               QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), userStateFolder());
    folders.applyTo(app);
    // The installed icon. Run from a folder of its own the program has none, and looking
    // for it through every icon theme would cost a quarter of the start.
    if (folders.installed)
        QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(QLS_APP_ID)));
    ChangeJournal journal(app.journalFolder());
    attachJournal(app, journal);

    ShellNavigator nav(app);
    navigator = &nav;
    dialogs.setNavigator(&nav);
    registerShellWindows(nav);
    // The kept tickets hear of every draw that enters the database.
    TicketDesk tickets(app, nav);
    app.tickets = &tickets;

    QObject::connect(nav.container(), &MDIContainer::programEnded, &application, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    nav.start();
    // Once the event loop runs, so that the questions and messages show over the frame
    // on screen: first what a run that stopped left unsaved, then the file named.
    QTimer::singleShot(0, &application, [&app, &nav, &command] {
        // What was restored stays in front; the file can be opened after.
        if (!offerRecovery(app, nav) && !command.file.isEmpty())
            openStartFile(app, nav, command.file);
    });
    const int code = application.exec();
    // The windows go before the journal they write to.
    app.state.Journal.attach(nullptr);
    return code;
}
