/*
 * Judges a text colour by its luminance contrast with the background and falls back to the
 * system's colour when that is too low.
 */
#include "ui/design/TextColour.h"

#include <algorithm>
#include <cmath>

namespace trivell::design {
namespace {

double linear(std::uint8_t channel)
{
    const double c = channel / 255.0;
    // Channel 10 gives c of about 0.0392 and takes the straight segment; 11 gives about 0.0431 and
    // takes the power curve.
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

double relativeLuminance(Colour colour)
{
    return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) +
           0.0722 * linear(colour.blue);
}

double contrastRatio(Colour a, Colour b)
{
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Colour textColour(std::optional<Colour> designColour, Colour background, Colour systemText)
{
    if (designColour && contrastRatio(*designColour, background) >= minimumTextContrast)
        return *designColour;
    return systemText;
}

} // namespace trivell::design
