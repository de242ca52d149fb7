#pragma once

#include "ui/design/Layouts.h"

// How a window's view moves over its client where the window is too small to show all of it, for
// every face: where it opens, how it brings a control into sight, and which keys bring the focus
// there. In pixels of the client, unscrolled.
namespace trivell::design {

// Right and bottom lie just outside the rectangle.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const PixelRect &) const = default;
};

// How far the view is scrolled: where the client's corner lies above and left of the view's.
struct ViewPlace {
    int x = 0;
    int y = 0;
    bool operator==(const ViewPlace &) const = default;
};

// The first text a reader meets on the window: the label nearest the top (the leftmost of
// those as high); null for none.
const ControlLayout *firstText(const WindowLayout &layout);

// The first line of a label placed at `box`, in a font whose lines are `lineHeight` high.
PixelRect firstLine(const PixelRect &box, int lineHeight);

// The place that shows `target` whole, moved as little as it takes from `now` (where the target
// is larger than the view, its top left corner), and never beyond `content`.
ViewPlace scrollToShow(ViewPlace now, PixelSize view, PixelSize content, const PixelRect &target);

// Where a window's view opens: at the top, so that the question comes before its answers, and
// towards the focused control only as far as keeps the first text's first line in view.
ViewPlace openingPlace(PixelSize view, PixelSize content, const PixelRect &firstLine,
                       const PixelRect &focus);

// Whether `target` lies whole in the view at `place`.
bool inView(ViewPlace place, PixelSize view, const PixelRect &target);

// The keys that reach the focused control, as far as the view cares.
enum class Key { Tab, Left, Right, Up, Down, Home, End, PageUp, PageDown, Space, Enter, Other };

// Whether the key moves the focus or uses the focused control: the first such key brings a
// focus that the window opened with out of sight into view. Others (Del for the About window, a
// modifier alone) leave the view where it is.
bool movesOrUsesFocus(Key key);

} // namespace trivell::design
