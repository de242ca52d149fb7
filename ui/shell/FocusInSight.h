#pragma once

#include "ui/design/View.h"

#include <optional>

namespace trivell::shell {

// How a window's view keeps the focus in sight, on every face, for a face's controls of type
// `Control`. The window opens showing its top and its first text (design::openingPlace); a
// focus that place leaves out of sight waits there for the first key that moves or uses it, and
// comes into view with it. Once the focus has come into view, or gone to another control, the
// view follows it wherever it goes.
template <class Control> class FocusInSight {
public:
    // The window opens with the focus on `focus`, at `box`, a view of `view` over `content`:
    // where the view goes.
    design::ViewPlace opened(Control focus, const design::PixelRect &box, design::PixelSize view,
                             design::PixelSize content, const design::PixelRect &firstLine)
    {
        const design::ViewPlace place = design::openingPlace(view, content, firstLine, box);
        m_asOpened = true;
        m_waiting.reset();
        if (!design::inView(place, view, box))
            m_waiting = focus;
        return place;
    }

    // The focus arrived on `control` (a Tab, a click, an access key, the window taking the
    // keyboard again): whether the view brings it into sight. The control that waits for its
    // key, given the focus back, leaves the view where it is.
    bool arrived(Control control)
    {
        if (m_waiting && *m_waiting == control)
            return false;
        m_waiting.reset();
        m_asOpened = false;
        return true;
    }

    // A key reached the focused control: whether the view brings it into sight now.
    bool keyPressed(design::Key key)
    {
        if (!design::movesOrUsesFocus(key))
            return false;
        m_asOpened = false;
        if (!m_waiting)
            return false;
        m_waiting.reset();
        return true;
    }

    // Whether the focus still waits out of sight for its first key.
    bool waiting() const { return m_waiting.has_value(); }
    // Whether the view is still as the window opened it: no key has moved or used the focus,
    // and the focus has not moved. A window sized again meanwhile opens its view again.
    bool asOpened() const { return m_asOpened; }

private:
    std::optional<Control> m_waiting;
    bool m_asOpened = false;
};

} // namespace trivell::shell
