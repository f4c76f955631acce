#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
struct SharedState;

// The question window for question YesNoMode. Yes stores Question::Yes, No stores
// Question::No; closing it any other way leaves YesNoMode at the question's number.
class AllYesNo : public QDialog {
    Q_OBJECT
public:
    explicit AllYesNo(SharedState& state, QWidget* parent = nullptr);

private:
    QLabel* Label1;
    QPushButton* AllYes;
    QPushButton* AllNo;

    void answer(qint16 mode);

    SharedState& m_state;
};
