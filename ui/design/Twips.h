#pragma once

#include <QRect>

namespace trivell::ui {

// Layouts are measured in twips, 1/1440 inch: 15 to a logical pixel at 96 dots per inch. Qt
// scales logical pixels to the screen, so this is the one conversion the program needs.
inline constexpr int twipsPerPixel = 15;

constexpr int twipsToPixels(int twips)
{
    return (twips + twipsPerPixel / 2) / twipsPerPixel;
}

struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

inline QRect toPixels(const TwipsRect &r)
{
    return QRect(twipsToPixels(r.left), twipsToPixels(r.top), twipsToPixels(r.width),
                 twipsToPixels(r.height));
}

} // namespace trivell::ui
