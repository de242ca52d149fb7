#pragma once

#include "ui/design/Layouts.h"

#include <vector>

namespace trivell::design {

// The font a face asks its system for, to draw a design's font at some dots per inch.
struct FontChoice {
    const char *face;
    int pixelHeight; // the em height in whole pixels: the size without the internal leading
};

// The design's font at `dpi`: its point size in whole pixels, in the design's face, except where
// that face is a bitmap font without a bitmap of that em height. Such a font would come out at
// the nearest size it has, so the face asked for is its scalable successor, which draws every
// size. Where a system lacks the face asked for, its font mapper picks the nearest one.
FontChoice chooseFont(const FontSpec &design, int dpi);

// The faces that stand in for a face of the designs where a system lacks it, nearest first: for
// the classic dialog face its scalable successor, and for both, faces of Arial's metrics, so that
// texts keep the widths their boxes were drawn for. A face's system that has no font mapper of
// its own to pick them (fontconfig gives none for these) is given them.
struct StandIns {
    const char *face;
    std::vector<const char *> standIns;
};
const std::vector<StandIns> &standInFaces();

} // namespace trivell::design
