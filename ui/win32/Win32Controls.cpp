#include "ui/win32/Win32Controls.h"

#include "ui/design/KeyRoles.h"

namespace trivell::win32 {
namespace {

using design::ControlKind;

// `framed`: the button shows the default frame, as the one that holds the focus when the
// window opens.
DWORD styleOf(const design::ControlLayout &control, bool framed)
{
    const DWORD visible =
        WS_CHILD | WS_VISIBLE | (design::takesFocus(control.kind) ? WS_TABSTOP : 0);
    switch (control.kind) {
    case ControlKind::Label:
        return visible | SS_LEFT | SS_NOPREFIX;
    case ControlKind::Button:
        // BS_NOTIFY: the window hears when a button takes the focus, to scroll it into view and
        // move the default frame to it.
        return visible | BS_NOTIFY | (framed ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
    case ControlKind::List:
        return visible | WS_VSCROLL | WS_BORDER | LBS_NOINTEGRALHEIGHT | LBS_NOTIFY;
    case ControlKind::Logo:
        return visible | BS_OWNERDRAW | BS_NOTIFY;
    case ControlKind::Icon:
        return visible | SS_ICON | SS_CENTERIMAGE | SS_SUNKEN;
    case ControlKind::Line:
        return visible | SS_LEFT;
    }
    return visible;
}

const char *classOf(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Button:
    case ControlKind::Logo:
        return "BUTTON";
    case ControlKind::List:
        return "LISTBOX";
    default:
        return "STATIC";
    }
}

} // namespace

HFONT FontSet::font(const design::FontSpec &wanted)
{
    const auto key = std::make_pair(std::string(wanted.family), wanted.pointSize);
    if (auto it = m_fonts.find(key); it != m_fonts.end())
        return it->second.get();
    // A negative height asks for the em size: points at this many dots per inch. Where the face
    // is missing, the font mapper picks the nearest Swiss (sans-serif) one.
    const int height = -int(wanted.pointSize * m_dpi / 72.0 + 0.5);
    OwnedFont font(::CreateFontA(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET,
                                 OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                 VARIABLE_PITCH | FF_SWISS, wanted.family));
    return m_fonts.emplace(key, std::move(font)).first->second.get();
}

RECT toPixels(const design::TwipsRect &r, int dpi)
{
    using design::twipsToPixels;
    const int left = twipsToPixels(r.left, dpi), top = twipsToPixels(r.top, dpi);
    return {left, top, left + twipsToPixels(r.width, dpi), top + twipsToPixels(r.height, dpi)};
}

std::vector<BuiltControl> buildControls(HWND parent, const design::WindowLayout &layout, int dpi,
                                        FontSet &fonts, int firstId)
{
    HINSTANCE instance = ::GetModuleHandleA(nullptr);
    const design::ControlLayout *framed =
        design::defaultFrame(layout, design::initialFocus(layout));
    std::vector<BuiltControl> built;
    int id = firstId;
    for (const design::ControlLayout &control : layout.controls) {
        const RECT r = toPixels(control.rect, dpi);
        const std::string text =
            control.kind == ControlKind::Logo ? std::string(design::logoName) : control.text;
        HWND hwnd = ::CreateWindowExA(
            0, classOf(control.kind), text.c_str(), styleOf(control, &control == framed), r.left,
            r.top, r.right - r.left, r.bottom - r.top, parent,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
        ::SendMessageA(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(fonts.font(control.font)), FALSE);
        built.push_back({&control, hwnd, id++});
    }
    return built;
}

} // namespace trivell::win32
