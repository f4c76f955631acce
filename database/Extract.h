#pragma once

#include <QDialog>
#include <QString>

struct WindowContext;
class EntryBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QuickHelp;

// The Extract dialog: a starting and an ending record number, and the extraction of
// the records between them as the new database in memory.
class Extract : public QDialog {
    Q_OBJECT
public:
    Extract(WindowContext& ctx, QWidget* parent = nullptr);

    // The help text, lines separated by CR LF.
    static QString helpText();

    void reject() override;

private:
    void LowRecNoLostFocus();
    void HighRecNoLostFocus();
    void EExtractRecsClick();

    WindowContext& m_ctx;
    QGroupBox* Frame1 = nullptr;
    EntryBox* LowRecNo = nullptr;
    EntryBox* HighRecNo = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* EExtractRecs = nullptr;
    QPushButton* EExit = nullptr;
    QPushButton* EHelp = nullptr;
    QPlainTextEdit* ETextBox = nullptr;
    QuickHelp* m_help = nullptr;
};
