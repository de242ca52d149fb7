#include "ui/design/KeyRoles.h"

#include <algorithm>
#include <iterator>

namespace trivell::design {
namespace {

// The windows with a default or a cancel button of their own. On the others Enter presses the
// focused button only, and Esc does nothing.
struct WindowKeys {
    WindowKind kind;
    ControlRole defaultButton;
    ControlRole cancelButton;
};

constexpr WindowKeys windowKeys[] = {
    {WindowKind::About, ControlRole::Ok, ControlRole::Ok}, // "I've got it": Enter and Esc
};

const WindowKeys *keysOf(WindowKind kind)
{
    const auto *found = std::find_if(std::begin(windowKeys), std::end(windowKeys),
                                     [kind](const WindowKeys &keys) { return keys.kind == kind; });
    return found == std::end(windowKeys) ? nullptr : found;
}

// The control of that role, or null for none.
const ControlLayout *withRole(const WindowLayout &layout, ControlRole role)
{
    return role == ControlRole::None ? nullptr : layout.find(role);
}

bool isPressed(ControlKind kind)
{
    return kind == ControlKind::Button || kind == ControlKind::Logo;
}

} // namespace

bool takesFocus(ControlKind kind)
{
    return kind == ControlKind::Button || kind == ControlKind::List || kind == ControlKind::Logo;
}

const ControlLayout *initialFocus(const WindowLayout &layout)
{
    const auto found = std::find_if(layout.controls.begin(), layout.controls.end(),
                                    [](const ControlLayout &c) { return takesFocus(c.kind); });
    return found == layout.controls.end() ? nullptr : &*found;
}

const ControlLayout *defaultButton(const WindowLayout &layout)
{
    const WindowKeys *keys = keysOf(layout.kind);
    return keys ? withRole(layout, keys->defaultButton) : nullptr;
}

const ControlLayout *cancelButton(const WindowLayout &layout)
{
    const WindowKeys *keys = keysOf(layout.kind);
    return keys ? withRole(layout, keys->cancelButton) : nullptr;
}

const ControlLayout *enterPresses(const WindowLayout &layout, const ControlLayout *focused)
{
    if (focused && isPressed(focused->kind))
        return focused;
    return defaultButton(layout);
}

const ControlLayout *defaultFrame(const WindowLayout &layout, const ControlLayout *focused)
{
    const ControlLayout *pressed = enterPresses(layout, focused);
    return pressed && pressed->kind == ControlKind::Button ? pressed : nullptr;
}

} // namespace trivell::design
