#pragma once

#include "ui/design/Layouts.h"
#include "ui/win32/Handles.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <map>
#include <vector>

namespace trivell::win32 {

// A control built from a layout: its design, its window and the id its notifications carry.
struct BuiltControl {
    const design::ControlLayout *design;
    HWND hwnd;
    int id;
};

// The fonts of one window at its dots per inch, as the design's font table chooses them, made
// once and deleted with the set. A font the system cannot make throws.
class FontSet {
public:
    explicit FontSet(int dpi) : m_dpi(dpi) {}

    HFONT font(const design::FontSpec &wanted);

private:
    int m_dpi;
    std::map<std::pair<std::string, double>, OwnedFont> m_fonts;
};

// Creates every control of the layout on `parent` at `dpi`, in the table's order, which is the
// tab order; a label that names another control stands just before it in Z order. Ids start at
// `firstId` and follow the table. The controls go with their parent. Throws when a control
// cannot be created.
std::vector<BuiltControl> buildControls(HWND parent, const design::WindowLayout &layout, int dpi,
                                        FontSet &fonts, int firstId);

// The design's rectangle in pixels at `dpi`.
RECT toPixels(const design::TwipsRect &rect, int dpi);

} // namespace trivell::win32
