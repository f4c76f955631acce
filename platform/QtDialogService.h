#pragma once

#include "core/Services.h"

#include <QString>
#include <QStringList>

class Navigator;
class QWidget;

// The dialog service of the running program: the message and question windows,
// the platform's file dialog and message box, all over the frame.
class QtDialogService : public DialogService {
public:
    explicit QtDialogService(Clock& clock, Navigator* nav = nullptr);

    // The navigator may be created after the service.
    void setNavigator(Navigator* nav) { m_nav = nav; }

    void showMessage(SharedState& state) override;
    void askQuestion(SharedState& state) override;
    QString chooseFile(const FileDialogRequest& request) override;
    FileChoice chooseFileAndFilter(const FileDialogRequest& request) override;
    void plainMessage(const QString& text) override;

    // The one filter a file dialog offers: "description (pattern)".
    static QString nameFilter(const FileDialogRequest& request);
    // Every filter the dialog offers: the request's own first, then its extra ones.
    static QStringList nameFilters(const FileDialogRequest& request);

private:
    QWidget* parentWindow() const;

    Clock& m_clock;
    Navigator* m_nav;
    // Folder of the last file chosen; a later dialog for a bare file name starts there.
    QString m_lastFolder;
};
