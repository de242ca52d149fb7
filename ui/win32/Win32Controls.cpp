#include "ui/win32/Win32Controls.h"

#include "text/Utf16.h"
#include "ui/design/Fonts.h"
#include "ui/design/KeyRoles.h"
#include "ui/design/Speech.h"

#include <stdexcept>
#include <string>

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

const wchar_t *classOf(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Button:
    case ControlKind::Logo:
        return L"BUTTON";
    case ControlKind::List:
        return L"LISTBOX";
    default:
        return L"STATIC";
    }
}

// A screen reader names a control that shows no text by the label just before it in Z order.
// Labels are no tab stops, so moving them there leaves the tab order as it was.
void putLabelsBeforeWhatTheyName(const std::vector<BuiltControl> &built,
                                 const design::WindowLayout &layout)
{
    const auto hwndOf = [&built](const design::ControlLayout *design) -> HWND {
        for (const BuiltControl &control : built)
            if (control.design == design)
                return control.hwnd;
        return nullptr;
    };
    for (const BuiltControl &control : built) {
        HWND label = hwndOf(layout.labelOf(*control.design));
        if (!label)
            continue;
        HWND above = ::GetWindow(control.hwnd, GW_HWNDPREV);
        if (label == above)
            continue;
        ::SetWindowPos(label, above ? above : HWND_TOP, 0, 0, 0, 0,
                       SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

} // namespace

HFONT FontSet::font(const design::FontSpec &wanted)
{
    const auto key = std::make_pair(std::string(wanted.family), wanted.pointSize);
    if (auto it = m_fonts.find(key); it != m_fonts.end())
        return it->second.get();
    // A negative height asks for the em height. Where the face is missing, the font mapper picks
    // the nearest Swiss (sans-serif) one. DEFAULT_CHARSET: the face goes by its name, not by the
    // ANSI code page's letters.
    const design::FontChoice chosen = design::chooseFont(wanted, m_dpi);
    OwnedFont font(::CreateFontW(-chosen.pixelHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                                 DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                 DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS,
                                 text::toUtf16Shown(chosen.face).c_str()));
    if (!font)
        throw std::runtime_error(std::string("cannot make the font ") + chosen.face);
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
    HINSTANCE instance = ::GetModuleHandleW(nullptr);
    const design::ControlLayout *framed =
        design::defaultFrame(layout, design::initialFocus(layout));
    std::vector<BuiltControl> built;
    int id = firstId;
    for (const design::ControlLayout &control : layout.controls) {
        const RECT r = toPixels(control.rect, dpi);
        const std::wstring text = text::toUtf16Shown(
            control.kind == ControlKind::Logo ? design::nameOf(layout, control) : control.text);
        HWND hwnd = ::CreateWindowExW(
            0, classOf(control.kind), text.c_str(), styleOf(control, &control == framed), r.left,
            r.top, r.right - r.left, r.bottom - r.top, parent,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
        // A window without one of its controls would not work as its design says.
        if (!hwnd)
            throw std::runtime_error("the control " + control.name + " cannot be created: error " +
                                     std::to_string(::GetLastError()));
        ::SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(fonts.font(control.font)), FALSE);
        built.push_back({&control, hwnd, id++});
    }
    putLabelsBeforeWhatTheyName(built, layout);
    return built;
}

} // namespace trivell::win32
