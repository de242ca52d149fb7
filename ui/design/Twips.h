#pragma once

namespace trivell::design {

// Layouts are measured in twips, 1/1440 inch: 15 to a pixel at 96 dots per inch.
inline constexpr int twipsPerInch = 1440;
inline constexpr int standardDpi = 96;

// Twips to pixels at a window's dots per inch, to the nearest pixel.
constexpr int twipsToPixels(int twips, int dpi = standardDpi)
{
    return (twips * dpi + twipsPerInch / 2) / twipsPerInch;
}

struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize &) const = default;
};

} // namespace trivell::design
