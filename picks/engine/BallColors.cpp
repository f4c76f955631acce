#include "picks/engine/BallColors.h"

namespace BallColors {

Colors shifted(const Colors& colors)
{
    Colors next{};
    for (int i = 0; i < Count; ++i)
        next[static_cast<std::size_t>(i)] = colors[static_cast<std::size_t>((i + Count - 1) % Count)];
    return next;
}

Rgb paletteColor(int entry)
{
    static constexpr std::array<Rgb, 16> Palette{{
        {0, 0, 0}, {0, 0, 128}, {0, 128, 0}, {0, 128, 128},
        {128, 0, 0}, {128, 0, 128}, {128, 128, 0}, {192, 192, 192},
        {128, 128, 128}, {0, 0, 255}, {0, 255, 0}, {0, 255, 255},
        {255, 0, 0}, {255, 0, 255}, {255, 255, 0}, {255, 255, 255},
    }};
    return Palette[static_cast<std::size_t>(entry & 15)];
}

QList<Frame> animation()
{
    const QString shuffling = QStringLiteral("Shuffling");
    const QString picking = QStringLiteral("Picking");
    constexpr int Rounds = 6;
    QList<Frame> frames;
    for (int round = 1; round <= Rounds; ++round) {
        Colors c = Base;
        frames.append({c, shuffling, PauseMs});
        c = shifted(c);
        frames.append({c, QString(), PauseMs});
        c = shifted(c);
        frames.append({c, QString(), PauseMs});
        c = shifted(c);
        frames.append({c, picking, PauseMs});
        c = shifted(c);
        frames.append({c, QString(), PauseMs});
        c = shifted(c);
        // The next round starts at once; only the last one waits before the balls settle.
        frames.append({c, QString(), round == Rounds ? PauseMs : 0});
    }
    frames.append({Base, QString(), 0});
    return frames;
}

} // namespace BallColors
