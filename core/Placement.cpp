#include "core/Placement.h"

#include <array>

namespace Placement {

namespace {

struct Spot {
    const char* name;
    QPoint small;
    QPoint large;
};

constexpr qint32 SmallLimit = 8500;

const std::array<Spot, 8> ChildSpots{{
    {"LotoMenu", {-25, -15}, {1000, 1000}},
    {"Lottery", {-60, -30}, {1200, 1000}},
    {"LDbase", {-60, -30}, {1200, 1000}},
    {"LGraph", {-60, -30}, {1200, 1000}},
    {"OddsWindow", {-60, -30}, {1200, 1000}},
    {"LCheckWin", {-60, -30}, {1200, 1000}},
    {"LInvTrack", {-60, -45}, {1200, 1000}},
    {"LHotCold", {-60, -30}, {1000, 1000}},
}};

const std::array<Spot, 8> DialogSpots{{
    {"AllYesNo", {3500, 2000}, {4500, 3000}},
    {"AMsgbox", {3600, 2000}, {4650, 3000}},
    {"ChangeFnt", {2700, 700}, {4000, 2000}},
    {"Extract", {2000, 1300}, {3200, 2200}},
    {"InRecNum", {6800, 1530}, {8100, 2600}},
    {"InInvNum", {3340, 3450}, {4400, 4490}},
    {"AboutBox", {2400, 1200}, {3600, 2300}},
    // As large as a tool window: over the frame's client area, below its title bar.
    {"ImportPreview", {0, 360}, {1200, 1360}},
}};

template<std::size_t N>
QPoint lookup(const std::array<Spot, N>& spots, const QString& name, qint32 FrameClass, QPoint otherwise)
{
    for (const Spot& spot : spots) {
        if (name == QLatin1String(spot.name))
            return FrameClass > SmallLimit ? spot.large : spot.small;
    }
    return otherwise;
}

} // namespace

qint32 frameClassFor(int outerHeightTwips)
{
    return outerHeightTwips > SmallLimit ? LargeFrame : SmallFrame;
}

QPoint resizePosition(qint32 FrameClass)
{
    return FrameClass > SmallLimit ? QPoint(1200, 1000) : QPoint(-60, -30);
}

QPoint childPosition(const QString& windowName, qint32 FrameClass)
{
    // A tool window without its own row goes where the frame resize puts the active one.
    return lookup(ChildSpots, windowName, FrameClass, resizePosition(FrameClass));
}

QPoint dialogOffset(const QString& dialogName, qint32 FrameClass)
{
    return lookup(DialogSpots, dialogName, FrameClass, QPoint(0, 0));
}

} // namespace Placement
