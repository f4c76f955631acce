#pragma once

#include <QPoint>
#include <QString>

class Navigator;
class QWidget;
struct SharedState;
struct WindowContext;

// Moves dialog `name` to the frame's top-left corner on the screen plus its offset
// for the current FrameClass, now and again whenever it is shown or activated.
// Without a frame (tests of one window alone) the dialog stays where it is.
void placeDialog(QWidget* dialog, const QString& name, WindowContext& ctx);
// The same for callers that hold the navigator and the state but no window context;
// nav may be null.
void placeDialog(QWidget* dialog, const QString& name, const Navigator* nav, const SharedState& state);

// Where placeDialog puts dialog `name` over `frame`, in screen pixels.
QPoint dialogScreenPosition(const QWidget* frame, const QString& name, qint32 FrameClass);
