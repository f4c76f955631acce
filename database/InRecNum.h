#pragma once

#include <QDialog>

#include <array>

struct WindowContext;
class EntryBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The record dialog of the database window: which maintenance task (correct, insert,
// delete, sort) and, for correct and delete, which record. Hands RecMode, RecNum and
// ClickedRec back through the shared state.
class InRecNum : public QDialog {
    Q_OBJECT
public:
    InRecNum(WindowContext& ctx, QWidget* parent = nullptr);

    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CorInsDelClick(int index);
    void AcceptClick();

    WindowContext& m_ctx;
    QGroupBox* Frame1 = nullptr;
    std::array<QRadioButton*, 4> CorInsDel{};
    QLabel* Label1 = nullptr;
    EntryBox* CurVal = nullptr;
    QPushButton* Accept = nullptr;
    QPushButton* NoAccept = nullptr;
};
