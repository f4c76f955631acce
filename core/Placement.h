#pragma once

#include <QPoint>
#include <QString>

// Where windows go inside and over the frame, by the frame's size class. All values in twips.
namespace Placement {

inline constexpr qint32 LargeFrame = 8670;
inline constexpr qint32 SmallFrame = 6810;

// FrameClass for a frame of the given outer height.
qint32 frameClassFor(int outerHeightTwips);

// PlaceChild: top-left corner of a tool window inside the frame.
QPoint childPosition(const QString& windowName, qint32 FrameClass);

// Where a resize of the frame moves the active window, whichever it is; its own
// row of the table applies again the next time it is placed on activation.
QPoint resizePosition(qint32 FrameClass);

// Whether the table has a row of its own for a tool window / a dialog of this name.
bool hasChildRow(const QString& windowName);
bool hasDialogRow(const QString& dialogName);

// PlaceDialog: offset of a dialog from the frame's left and top edge on the screen.
QPoint dialogOffset(const QString& dialogName, qint32 FrameClass);

} // namespace Placement
