#pragma once

#include <QList>
#include <QString>

#include <array>

// The six balls of Pick-a-Winner: their colours as entries of the classic 16-colour
// palette, and the "Shuffling" / "Picking" animation as a list of frames.
namespace BallColors {

inline constexpr int Count = 6;
using Colors = std::array<int, Count>;

// light red, yellow, light cyan, light green, bright white, light magenta
inline constexpr Colors Base{12, 14, 11, 10, 15, 13};

// Each ball takes the colour of the ball on its left; ball 0 takes ball 5's.
Colors shifted(const Colors& colors);

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    bool operator==(const Rgb&) const = default;
};
// Entry 0..15 of the classic palette.
Rgb paletteColor(int entry);

// One step of the animation: show these colours, write the status text when it is
// not empty (the box is cleared first), then pause.
struct Frame {
    Colors colors;
    QString status;
    int pauseMs = 0;
};

inline constexpr int PauseMs = 100;

// Six rounds of base colours and five moves, then a last pause and the base colours.
QList<Frame> animation();

} // namespace BallColors
