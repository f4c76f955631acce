#pragma once

#include <QDialog>

struct WindowContext;
class EntryBox;
class QLabel;
class QPushButton;

// The line-number dialog of the investment tracker: the row where a blank line is to
// go, handed back in InvNumIn ("" after Cancel).
class InInvNum : public QDialog {
    Q_OBJECT
public:
    InInvNum(WindowContext& ctx, QWidget* parent = nullptr);

    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AcceptClick();

    WindowContext& m_ctx;
    QLabel* Label1 = nullptr;
    EntryBox* CurVal = nullptr;
    QPushButton* NoAccept = nullptr;
    QPushButton* Accept = nullptr;
    QLabel* Label2 = nullptr;
};
