#include "ui/design/View.h"

#include <algorithm>

namespace trivell::design {
namespace {

// Along one axis: the least move from `now` that shows [low, high) in a view `view` long, its
// low end first where it is longer, within content `content` long.
int showAlong(int now, int view, int content, int low, int high)
{
    int place = now;
    if (high > place + view)
        place = high - view;
    if (low < place)
        place = low;
    return std::clamp(place, 0, std::max(0, content - view));
}

} // namespace

const ControlLayout *firstText(const WindowLayout &layout)
{
    const ControlLayout *first = nullptr;
    for (const ControlLayout &control : layout.controls)
        if (control.kind == ControlKind::Label && (!first || readsBefore(control, *first)))
            first = &control;
    return first;
}

PixelRect firstLine(const PixelRect &box, int lineHeight)
{
    return {box.left, box.top, box.right, std::min(box.bottom, box.top + std::max(0, lineHeight))};
}

ViewPlace scrollToShow(ViewPlace now, PixelSize view, PixelSize content, const PixelRect &target)
{
    return {showAlong(now.x, view.width, content.width, target.left, target.right),
            showAlong(now.y, view.height, content.height, target.top, target.bottom)};
}

ViewPlace openingPlace(PixelSize view, PixelSize content, const PixelRect &firstLine,
                       const PixelRect &focus)
{
    // Towards the focus from the top left, but never so far that the first line's start leaves
    // the view.
    const ViewPlace towardsFocus = scrollToShow({0, 0}, view, content, focus);
    return {std::min(towardsFocus.x, std::max(0, firstLine.left)),
            std::min(towardsFocus.y, std::max(0, firstLine.top))};
}

bool inView(ViewPlace place, PixelSize view, const PixelRect &target)
{
    return target.left >= place.x && target.top >= place.y &&
           target.right <= place.x + view.width && target.bottom <= place.y + view.height;
}

bool movesOrUsesFocus(Key key)
{
    return key != Key::Other;
}

} // namespace trivell::design
