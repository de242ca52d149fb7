#pragma once

#include "ui/design/Layouts.h"

#include <optional>

// Which colour a text is drawn in: the design's own where it stands out against the window's
// current background, else the system's text colour for that background (a high-contrast scheme
// with a black background would swallow the design's black texts).
namespace trivell::design {

// How bright a colour looks, from 0 (black) to 1 (white): the sRGB channels made linear and
// weighted as the eye weighs them (WCAG 2).
double relativeLuminance(Colour colour);
// The lighter colour's luminance over the darker's, each plus 0.05: from 1 (the same) to 21
// (black on white), whichever way round.
double contrastRatio(Colour a, Colour b);

// The least contrast at which normal-sized text reads well (WCAG 2, level AA).
inline constexpr double minimumTextContrast = 4.5;

// The colour of a text of the design's colour (none: the system's) on `background`, where
// `systemText` is the system's text colour for that background.
Colour textColour(std::optional<Colour> designColour, Colour background, Colour systemText);

} // namespace trivell::design
