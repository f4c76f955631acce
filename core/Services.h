#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

struct SharedState;
class PrintDocument;
class QImage;

// A further filter a file dialog offers after its first one.
struct FileFilter {
    QString description; // "Draw history (*.csv *.txt)"
    QString patterns;    // "*.csv *.txt"
};

// What a file dialog is asked for; the dialog offers its filter, selected, and then
// any extra filters.
struct FileDialogRequest {
    bool save = false;
    QString filterDescription; // "Lottery Database (*.Lto)"
    QString pattern;           // "*.Lto"
    QString initialName;       // proposed file name, may be empty
    QList<FileFilter> extraFilters = {};
};

// The file chosen and the filter it was chosen under: 0 the request's own filter,
// k the k-th extra filter. An empty path is a cancel.
struct FileChoice {
    QString path;
    int filter = 0;
};

// Modal messages, questions and file dialogs. The real one opens windows; tests
// queue answers and record what was shown.
class DialogService {
public:
    virtual ~DialogService() = default;
    // Shows catalog message state.MsgNum (with MsgArg1 and MsgArg2) until closed.
    virtual void showMessage(SharedState& state) = 0;
    // Asks question state.YesNoMode; afterwards YesNoMode is 6 for Yes, 0 for No,
    // or still the mode when the window was closed without an answer.
    virtual void askQuestion(SharedState& state) = 0;
    // The chosen full path, or an empty text when cancelled or failed.
    virtual QString chooseFile(const FileDialogRequest& request) = 0;
    // The same with the filter the user chose the file under.
    virtual FileChoice chooseFileAndFilter(const FileDialogRequest& request) { return {chooseFile(request), 0}; }
    // A plain platform message box with an OK button.
    virtual void plainMessage(const QString& text) = 0;
};

// Today's date, the time of day and short pauses; tests make it instant and fixed.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate today() const = 0;
    virtual QDateTime now() const = 0;
    virtual void pause(int milliseconds) = 0;
};

// The program's one uniform random source in [0, 1), seeded once.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
    // A whole number uniform over 1..n (n at least 1); never n + 1, never 0.
    virtual int uniform(int n) = 0;
    virtual void seed(quint64 seed) = 0;
};

// Small signals to the user: beep, busy pointer, emptying the clipboard.
class UserFeedback {
public:
    virtual ~UserFeedback() = default;
    virtual void beep() = 0;
    virtual void setBusy(bool busy) = 0;
    virtual void clearClipboard() = 0;
};

// Sends a finished printout to the printer (or a preview or PDF). Errors are the
// printer's business: printouts end quietly when it fails.
class PrinterService {
public:
    virtual ~PrinterService() = default;
    virtual void print(const PrintDocument& document) = 0;
    // Prints a picture (a window's image) as one page, as large as fits. A printer
    // made only for text pages prints nothing.
    virtual void printImage(const QImage& /*image*/) {}
};
