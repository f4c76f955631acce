#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Window geometry is given in twips; 15 twips make one logical pixel.
namespace Twips {

inline constexpr int PerPixel = 15;

constexpr int toPixels(int twips)
{
    // Round to nearest, halves away from zero, for negative positions too.
    return twips >= 0 ? (twips + PerPixel / 2) / PerPixel : -((-twips + PerPixel / 2) / PerPixel);
}
constexpr int fromPixels(int pixels) { return pixels * PerPixel; }

inline QPoint point(int x, int y) { return {toPixels(x), toPixels(y)}; }
inline QSize size(int w, int h) { return {toPixels(w), toPixels(h)}; }
inline QRect rect(int x, int y, int w, int h) { return {point(x, y), size(w, h)}; }

} // namespace Twips
