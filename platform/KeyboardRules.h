#pragma once

#include <QList>

class QPushButton;
class QWidget;

// The keyboard rules every window follows, so that a keyboard user works every control:
// - Enter and keypad Enter press the push button that has the focus;
// - a window opens with a control focused, so the first keys typed reach it.
//
// The shell applies both to the menu and to every tool window it shows, so a new window
// has them without a line of its own. Buttons made by Controls::button press on Enter
// wherever their window is shown; dialogs' buttons already do.
namespace KeyboardRules {

// Both rules for window and everything in it; calling it again changes nothing.
void apply(QWidget* window);

// The control that has the focus when the window is first shown: the first of `first`
// that can take it (shown and enabled), else the first control Tab reaches. Without a
// call, a window that gave no control the focus itself starts on the first control Tab
// reaches. Applies both rules.
void setStartFocus(QWidget* window, const QList<QWidget*>& first);

// Enter and keypad Enter press this button while it has the focus.
void pressOnEnter(QPushButton* button);

} // namespace KeyboardRules
