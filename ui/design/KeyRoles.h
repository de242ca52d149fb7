#pragma once

#include "ui/design/Layouts.h"

// The keyboard's rules on every window, for every face: the control that holds the focus when
// the window opens, the button Enter presses and the one that shows the default frame, and the
// button Esc presses.
namespace trivell::design {

// Whether a control of that kind takes the keyboard focus (by Tab, a click or its access key).
bool takesFocus(ControlKind kind);

// The control that holds the focus when the window opens: the first of the tab order.
const ControlLayout *initialFocus(const WindowLayout &layout);

// The window's own default button, which Enter presses while the focus is on no other button,
// and its cancel button, which Esc presses wherever the focus is; null where it has none.
const ControlLayout *defaultButton(const WindowLayout &layout);
const ControlLayout *cancelButton(const WindowLayout &layout);

// What Enter presses while `focused` has the focus (null: no control has it): the focused button
// or picture itself, else the window's default button; null for nothing.
const ControlLayout *enterPresses(const WindowLayout &layout, const ControlLayout *focused);

// The push button that shows the default frame while `focused` has the focus: the one Enter
// presses, where that is a push button; null for none. So the frame follows the focus among the
// buttons from the moment the window opens.
const ControlLayout *defaultFrame(const WindowLayout &layout, const ControlLayout *focused);

} // namespace trivell::design
