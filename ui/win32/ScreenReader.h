#pragma once

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <string>

// What Windows' screen readers (Narrator, NVDA) hear beyond the windows' and controls' own texts:
// names and descriptions through Dynamic Annotation (IAccPropServices), and announcements of a
// change through UI Automation's notification event. Everything is looked up when it is first
// needed, so the program starts where it is missing (Windows 7 has no notification event: there
// nothing is announced). A call that fails changes nothing the user sees, so it is let go.
namespace trivell::win32::screenreader {

// The description of a window (its client object) or of a control, as MSAA's Description.
void describe(HWND hwnd, const std::string &description);
// The name of a control that shows no text of its own, as MSAA's Name.
void name(HWND hwnd, const std::string &name);
// Clears what describe() and name() gave, before the window goes.
void forget(HWND hwnd);
// Tells a screen reader of a change in `window`, after what it says of the focus.
void announce(HWND window, const std::string &text);

// Sent to a control's top-level window when something asks the control for its accessible object
// (WM_GETOBJECT), before the control answers.
constexpr UINT askedMessage = WM_APP + 2;
// The control tells its top-level window with askedMessage whenever something asks it for its
// accessible object, so that the window can annotate its controls first.
void tellWhenAsked(HWND control);

} // namespace trivell::win32::screenreader
