#pragma once

#include <QDialog>

struct WindowContext;

// The About window: the program's title and an OK button.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    AboutBox(WindowContext& ctx, QWidget* parent);
};
