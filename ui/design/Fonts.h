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

// The density a window's fonts are chosen for, and when they are chosen again. A window's fonts
// are the table's at the density it is drawn at: the system's as it is made, then its screen's.
// Whenever it comes to be drawn at another density (moved to a screen of another density, or its
// screen's density changed), they are chosen again there, and with them all that the face
// measures or places in the pixels of that density: its client's extent, and where the toolkit
// does not scale them itself, its controls' places, its pictures and its frame. A move between
// screens of one density, or word of the density it already has, changes nothing.
class FontDensity {
public:
    explicit FontDensity(int dpi) : m_dpi(dpi) {}

    // The density its fonts are chosen for.
    int dpi() const { return m_dpi; }
    // The window is drawn at `dpi` now: whether its fonts, and all that follows them, are to be
    // chosen again, at dpi().
    bool drawnAt(int dpi)
    {
        if (dpi == m_dpi)
            return false;
        m_dpi = dpi;
        return true;
    }

private:
    int m_dpi;
};

} // namespace trivell::design
