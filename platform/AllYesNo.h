#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
struct SharedState;

// The question window for question YesNoMode. Yes stores 6, No stores 0; closing
// it any other way leaves YesNoMode at the question's number.
class AllYesNo : public QDialog {
    Q_OBJECT
public:
    explicit AllYesNo(SharedState& state, QWidget* parent = nullptr);

    QLabel* Label1;
    QPushButton* AllYes;
    QPushButton* AllNo;

private:
    void answer(qint16 mode);

    SharedState& m_state;
};
