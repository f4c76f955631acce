#pragma once

#include <QList>
#include <QString>

class QDialog;
class QWidget;
class TextGrid;

// What a screen reader hears beyond the names of the controls: the text of a message
// window as it opens, and the results that appear away from the control the user is on.
namespace Accessible {

// A label's or caption's text as a reader speaks it: no Alt-key marks, blanks run together.
QString spokenText(const QString& text);

// The window speaks as the desktop's own message boxes do: an alert whose description is
// its text. The controls listed (its buttons) carry the text too, since a reader speaks
// the description of the control that has the focus as the window opens.
void alertWith(QDialog* dialog, const QString& text, const QList<QWidget*>& focusable);

// The window speaks as a window: a top-level plain widget would be a client area to a
// reader. Call before the window is first shown.
void speakAsWindow(QWidget* window);

// Tells a reader of a result shown where the focus is not (the records found, the
// numbers picked): a notification inside the window, shown anew with the text, which a
// reader speaks as it comes up. Nothing is seen of it on the screen.
void announce(QWidget* window, const QString& text);

// The body rows of a grid that hold anything, as a reader says them: each row's heading,
// a colon and its cells, the rows apart ("1: 3 11 19. 2: 5 8 40").
QString filledRows(const TextGrid& grid);

// The last text announced in the window, empty when none was.
QString lastAnnounced(const QWidget* window);

} // namespace Accessible
