/*
 * Answers requests for messages, questions and file names with modal Qt dialogs, each call
 * returning once its dialog closes. Messages and questions work on the SharedState and are placed
 * over the frame before they run. The file dialog builds its filters from the request and
 * remembers the folder of the last accepted file in m_lastFolder as the start for the next one.
 */
#include "platform/QtDialogService.h"

#include "core/Names.h"
#include "core/SharedState.h"
#include "platform/AMsgbox.h"
#include "platform/AllYesNo.h"
#include "platform/Navigator.h"
#include "platform/PlaceDialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include <algorithm>

QtDialogService::QtDialogService(Clock& clock, Navigator* nav)
    : m_clock(clock)
    , m_nav(nav)
{
}

QWidget* QtDialogService::parentWindow() const
{
    // Without a frame the active window serves as parent; that may be null, and the dialog then
    // has no parent.
    if (m_nav && m_nav->frame())
        return m_nav->frame();
    return QApplication::activeWindow();
}

void QtDialogService::showMessage(SharedState& state)
{
    AMsgbox box(state, m_clock.today(), parentWindow());
    placeDialog(&box, WindowName::AMsgbox, m_nav, state);
    box.exec();
}

void QtDialogService::askQuestion(SharedState& state)
{
    AllYesNo question(state, parentWindow());
    placeDialog(&question, WindowName::AllYesNo, m_nav, state);
    question.exec();
}

QString QtDialogService::nameFilter(const FileDialogRequest& request)
{
    const QString description = request.filterDescription.trimmed();
    // Qt takes the patterns from the parentheses. With pattern "*.txt", "Text" becomes "Text
    // (*.txt)", while "Text (*.txt)" is returned as it is, not given a second pair.
    if (request.pattern.isEmpty() || description.contains(u'(' + request.pattern + u')'))
        return description;
    if (description.isEmpty())
        return request.pattern;
    return description + QStringLiteral(" (") + request.pattern + u')';
}

QStringList QtDialogService::nameFilters(const FileDialogRequest& request)
{
    QStringList filters{nameFilter(request)};
    // Each extra filter is wrapped as a request of its own, so it follows the same rules as the
    // main one.
    for (const FileFilter& extra : request.extraFilters)
        filters << nameFilter({request.save, extra.description, extra.patterns, QString()});
    return filters;
}

QString QtDialogService::chooseFile(const FileDialogRequest& request)
{
    return chooseFileAndFilter(request).path;
}

FileChoice QtDialogService::chooseFileAndFilter(const FileDialogRequest& request)
{
    QFileDialog dialog(parentWindow());
    dialog.setObjectName(QStringLiteral("CMDialog1"));
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList filters = nameFilters(request);
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.first());
    // Same order as filters, the request's own first, so an index found in one list is valid in
    // the other.
    QStringList patterns{request.pattern};
    for (const FileFilter& extra : request.extraFilters)
        patterns << extra.patterns;
    // A name typed without an ending gets the one the chosen filter asks for.
    const auto suffixFor = [&](const QString& filter) {
        // For "*.txt *.csv" the first pattern is "*.txt" and the suffix "txt". A filter not in the
        // list has index -1, which value() turns into an empty string, so no suffix is set.
        const QString first = patterns.value(filters.indexOf(filter)).section(u' ', 0, 0);
        dialog.setDefaultSuffix(first.startsWith(QLatin1String("*.")) ? first.mid(2) : QString());
    };
    if (request.save) {
        // filterSelected reports only the user's later choices, so the suffix of the preselected
        // filter is set by hand.
        suffixFor(filters.first());
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, suffixFor);
    }

    const QFileInfo initial(request.initialName);
    // A relative name is resolved against the last folder: with "/data" remembered, "out/a.txt"
    // opens "/data/out". An absolute name keeps its own folder, and with nothing remembered the
    // current directory is the base.
    if (request.initialName.isEmpty())
        dialog.setDirectory(m_lastFolder.isEmpty() ? QDir::currentPath() : m_lastFolder);
    else if (initial.isAbsolute() || m_lastFolder.isEmpty())
        dialog.setDirectory(initial.absolutePath());
    else
        dialog.setDirectory(QDir(m_lastFolder).absoluteFilePath(initial.path()));
    if (!request.initialName.isEmpty())
        dialog.selectFile(initial.fileName());

    // Cancelling returns before m_lastFolder is touched.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.first().isEmpty())
        return {};
    const QString path = QDir::toNativeSeparators(QFileInfo(chosen.first()).absoluteFilePath());
    m_lastFolder = QFileInfo(path).absolutePath();
    // Should the dialog name a filter that is not in the list, -1 is raised to 0, the request's
    // own filter.
    return {path, std::max(0, static_cast<int>(filters.indexOf(dialog.selectedNameFilter())))};
}

void QtDialogService::plainMessage(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok, parentWindow());
    box.exec();
}
