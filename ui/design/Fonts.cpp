#include "ui/design/Fonts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace trivell::design {
namespace {

// A face drawn from bitmaps of a few em heights, and the scalable face that stands in for it.
struct BitmapFace {
    std::string_view family;
    const char *successor;
    std::array<int, 6> emHeights; // in pixels
};

// "MS Sans Serif" as Windows carries it for 96 dpi (its Western file, sserife.fon): the bitmaps
// it lists as 8, 10, 12, 14, 18 and 24 pt, whose em heights are 11, 13, 16, 18, 24 and 32
// pixels (8.25, 9.75, 12, 13.5, 18 and 24 pt). "Microsoft Sans Serif" is its TrueType form,
// with the same metrics.
constexpr BitmapFace bitmapFaces[] = {
    {"MS Sans Serif", "Microsoft Sans Serif", {11, 13, 16, 18, 24, 32}},
};

} // namespace

FontChoice chooseFont(const FontSpec &design, int dpi)
{
    const int height = std::max(1, int(std::lround(design.pointSize * dpi / 72.0)));
    for (const BitmapFace &bitmap : bitmapFaces) {
        if (bitmap.family == design.family &&
            std::find(bitmap.emHeights.begin(), bitmap.emHeights.end(), height) ==
                bitmap.emHeights.end())
            return {bitmap.successor, height};
    }
    return {design.family, height};
}

const std::vector<StandIns> &standInFaces()
{
    static const std::vector<StandIns> faces = {
        {"MS Sans Serif", {"Microsoft Sans Serif", "Liberation Sans", "Arial"}},
        {"Microsoft Sans Serif", {"Liberation Sans", "Arial"}},
    };
    return faces;
}

} // namespace trivell::design
