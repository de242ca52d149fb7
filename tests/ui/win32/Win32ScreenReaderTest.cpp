// What the Win32 face tells Windows' screen readers, window by window and change by change:
// the window's name, the descriptions it gives through Dynamic Annotation and the announcements
// it raises through UI Automation's notification event. Wine 8 has neither a screen reader nor
// that event, and its annotation service keeps nothing: the program looks every one of them up
// when it runs (GetProcAddress), and this test's link puts a recorder behind that lookup, which
// notes what the program asks, with which text, and where the focus is at that moment.
#include "Win32TestSupport.h"

#include "core/Catalogue.h"
#include "core/PickOrder.h"
#include "text/Utf16.h"
#include "ui/design/Speech.h"

#include <gtest/gtest.h>
#include <oleacc.h>
#include <uiautomationcore.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

// NOLINTBEGIN(bugprone-reserved-identifier): the names the linker's --wrap looks for
extern "C" {
extern decltype(&::GetProcAddress) __real___imp_GetProcAddress;
}
// NOLINTEND(bugprone-reserved-identifier)

namespace trivell::win32 {
namespace {

using testing::textOf;
using testing::Win32Program;

// What the program handed over, in the program's UTF-8.
std::string utf8(const wchar_t *text)
{
    return text::toUtf8(text).value_or("(invalid UTF-16)");
}

// What the program asked of the screen readers' services.
struct Announcement {
    HWND window;
    std::string text;
    HWND focus; // at that moment
};
std::map<HWND, std::string> descriptions; // by window or control, as annotated last
std::map<HWND, std::string> names;        // by control, as annotated last
std::vector<Announcement> announced;
int cleared = 0;

// Dynamic Annotation's service, recording.
class RecordingAnnotations final : public IAccPropServices {
public:
    HRESULT WINAPI QueryInterface(REFIID, void **object) override
    {
        *object = this;
        return S_OK;
    }
    ULONG WINAPI AddRef() override { return 1; }
    ULONG WINAPI Release() override { return 1; }
    HRESULT WINAPI SetPropValue(const BYTE *, DWORD, MSAAPROPID, VARIANT) override
    {
        return E_NOTIMPL;
    }
    HRESULT WINAPI SetPropServer(const BYTE *, DWORD, const MSAAPROPID *, int, IAccPropServer *,
                                 AnnoScope) override
    {
        return E_NOTIMPL;
    }
    HRESULT WINAPI ClearProps(const BYTE *, DWORD, const MSAAPROPID *, int) override
    {
        return E_NOTIMPL;
    }
    HRESULT WINAPI SetHwndProp(HWND, DWORD, DWORD, MSAAPROPID, VARIANT) override
    {
        return E_NOTIMPL;
    }
    HRESULT WINAPI SetHwndPropStr(HWND hwnd, DWORD object, DWORD child, MSAAPROPID property,
                                  LPCWSTR text) override
    {
        if (object == DWORD(OBJID_CLIENT) && child == CHILDID_SELF &&
            ::IsEqualGUID(property, PROPID_ACC_DESCRIPTION))
            descriptions[hwnd] = utf8(text);
        if (object == DWORD(OBJID_CLIENT) && child == CHILDID_SELF &&
            ::IsEqualGUID(property, PROPID_ACC_NAME))
            names[hwnd] = utf8(text);
        return S_OK;
    }
    HRESULT WINAPI SetHwndPropServer(HWND, DWORD, DWORD, const MSAAPROPID *, int, IAccPropServer *,
                                     AnnoScope) override
    {
        return E_NOTIMPL;
    }
    HRESULT WINAPI ClearHwndProps(HWND hwnd, DWORD, DWORD, const MSAAPROPID *, int) override
    {
        descriptions.erase(hwnd);
        names.erase(hwnd);
        ++cleared;
        return S_OK;
    }
    HRESULT WINAPI ComposeHwndIdentityString(HWND, DWORD, DWORD, BYTE **, DWORD *) override
    {
        return E_NOTIMPL;
    }
    HRESULT WINAPI DecomposeHwndIdentityString(const BYTE *, DWORD, HWND *, DWORD *,
                                               DWORD *) override
    {
        return E_NOTIMPL;
    }
    HRESULT WINAPI SetHmenuProp(HMENU, DWORD, MSAAPROPID, VARIANT) override { return E_NOTIMPL; }
    HRESULT WINAPI SetHmenuPropStr(HMENU, DWORD, MSAAPROPID, LPCWSTR) override { return E_NOTIMPL; }
    HRESULT WINAPI SetHmenuPropServer(HMENU, DWORD, const MSAAPROPID *, int, IAccPropServer *,
                                      AnnoScope) override
    {
        return E_NOTIMPL;
    }
    HRESULT WINAPI ClearHmenuProps(HMENU, DWORD, const MSAAPROPID *, int) override
    {
        return E_NOTIMPL;
    }
    HRESULT WINAPI ComposeHmenuIdentityString(HMENU, DWORD, BYTE **, DWORD *) override
    {
        return E_NOTIMPL;
    }
    HRESULT WINAPI DecomposeHmenuIdentityString(const BYTE *, DWORD, HMENU *, DWORD *) override
    {
        return E_NOTIMPL;
    }
};
RecordingAnnotations annotations;

int servicesMade = 0;

HRESULT WINAPI createInstance(REFCLSID, LPUNKNOWN, DWORD, REFIID, LPVOID *object)
{
    ++servicesMade;
    *object = static_cast<IAccPropServices *>(&annotations);
    return S_OK;
}

// A window's element, as UI Automation's host provider gives it: it knows its window.
class HostProvider final : public IRawElementProviderSimple {
public:
    explicit HostProvider(HWND hwnd) : hwnd(hwnd) {}
    HRESULT WINAPI QueryInterface(REFIID, void **object) override
    {
        *object = this;
        return S_OK;
    }
    ULONG WINAPI AddRef() override { return ++references; }
    ULONG WINAPI Release() override
    {
        const ULONG left = --references;
        if (!left)
            delete this;
        return left;
    }
    HRESULT WINAPI get_ProviderOptions(ProviderOptions *) override { return E_NOTIMPL; }
    HRESULT WINAPI GetPatternProvider(PATTERNID, IUnknown **) override { return E_NOTIMPL; }
    HRESULT WINAPI GetPropertyValue(PROPERTYID, VARIANT *) override { return E_NOTIMPL; }
    HRESULT WINAPI get_HostRawElementProvider(IRawElementProviderSimple **) override
    {
        return E_NOTIMPL;
    }
    const HWND hwnd;

private:
    ~HostProvider() = default;
    ULONG references = 1;
};
int providersLeft = 0;

HRESULT WINAPI hostProvider(HWND hwnd, IRawElementProviderSimple **provider)
{
    *provider = new HostProvider(hwnd);
    ++providersLeft;
    return S_OK;
}

HRESULT WINAPI raiseNotification(IRawElementProviderSimple *provider, int, int, BSTR text, BSTR)
{
    announced.push_back({static_cast<HostProvider *>(provider)->hwnd, utf8(text), ::GetFocus()});
    --providersLeft; // it is released once the event is raised
    return S_OK;
}

} // namespace
} // namespace trivell::win32

namespace trivell::win32 {
namespace {

// The program's lookups of the screen readers' services reach the recorders above.
FARPROC WINAPI lookUp(HMODULE module, LPCSTR name)
{
    const std::string_view wanted = IS_INTRESOURCE(name) ? std::string_view() : name;
    if (wanted == "CoCreateInstance")
        return reinterpret_cast<FARPROC>(reinterpret_cast<void *>(&createInstance));
    if (wanted == "UiaHostProviderFromHwnd")
        return reinterpret_cast<FARPROC>(reinterpret_cast<void *>(&hostProvider));
    if (wanted == "UiaRaiseNotificationEvent")
        return reinterpret_cast<FARPROC>(reinterpret_cast<void *>(&raiseNotification));
    return __real___imp_GetProcAddress(module, name);
}

} // namespace
} // namespace trivell::win32

// NOLINTBEGIN(bugprone-reserved-identifier): the names the linker's --wrap looks for
extern "C" {
decltype(&::GetProcAddress) __wrap___imp_GetProcAddress = &trivell::win32::lookUp;
}
// NOLINTEND(bugprone-reserved-identifier)

namespace trivell::win32 {
namespace {

// What a screen reader does first with a window or a control it reads: ask it for its
// accessible object (AccessibleObjectFromWindow, UI Automation's proxies).
void askForItsObject(HWND hwnd)
{
    ::SendMessageW(hwnd, WM_GETOBJECT, 0, LPARAM(OBJID_CLIENT));
}

// A program that no screen reader reads never loads the annotation service: the start page
// opens without it. Once anything asks a window or one of its controls for its accessible
// object, the window's annotations are there before the answer, and made once.
TEST(Win32ScreenReader, TheAnnotationsAreMadeWhenFirstAsked)
{
    Win32Program program;
    Win32Window &start = program.open(WindowKind::Start);
    program.pump();
    EXPECT_EQ(servicesMade, 0) << "the annotation service made at start";
    EXPECT_FALSE(descriptions.count(start.hwnd()));
    HWND logo = start.control(design::ControlRole::Logo);
    askForItsObject(logo);
    EXPECT_EQ(descriptions[logo], "Starts the training");
    EXPECT_TRUE(descriptions.count(start.hwnd())) << "the window along with its control";
    const std::string said = descriptions[start.hwnd()];
    askForItsObject(start.hwnd());
    askForItsObject(logo);
    EXPECT_EQ(descriptions[start.hwnd()], said);
    EXPECT_EQ(servicesMade, 1);

    Win32Window &about = program.open(WindowKind::About);
    EXPECT_FALSE(names.count(about.control(design::ControlRole::AboutIcon)));
    askForItsObject(about.hwnd());
    EXPECT_EQ(names[about.control(design::ControlRole::AboutIcon)], "Trivell");
}

// Every window, as a screen reader reads it: its name, and what it is for as its description; the
// list is described by the question's descriptions. Nothing of it is shown: the texts stay the
// design's.
TEST(Win32ScreenReader, EveryWindowIsNamedAndSaysWhatItIsFor)
{
    struct Case {
        WindowKind kind;
        std::string name;
        std::vector<std::string> opening; // the start of its description
        std::string list;                 // the start of its list's description, if any
    };
    const std::vector<Case> cases = {
        {WindowKind::Start, "Startpage", {"Welcome to the testprogram", "Simply click on"}, ""},
        {WindowKind::Question1, "First question", {"You need to know what the Hex"}, ""},
        {WindowKind::Question2,
         "Question 2",
         {"There are many modem commands from Hayes that you must know. Reset. Hang up."},
         "Reset. Hang up. Display register."},
        {WindowKind::Question3,
         "Question 3",
         {"Just look at the right frame"},
         "External Cache memory. 387 PIN"},
        {WindowKind::Question4, "Question 4", {"Thera are some cables"}, "- 12 Volt. + 5 Volt."},
        {WindowKind::Question5,
         "Question 5",
         {"You must know the 6 different RAID types."},
         "Parallell Transfer With Parity."},
        {WindowKind::Question6, "Question 6", {"IRQ is it about this time."}, ""},
        {WindowKind::Question7, "Question 7", {"IRQ is it again."}, ""},
        {WindowKind::About,
         "About Trivell",
         {"Trivell. Version 1.0.0. Made for Korvex AB. Programmed by: Halvorn. E-mail: ",
          ". Homepage "},
         ""},
    };
    Win32Program program;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Win32Window &window = program.open(c.kind);
        askForItsObject(window.hwnd());
        EXPECT_EQ(textOf(window.hwnd()), c.name);
        const std::string &said = descriptions[window.hwnd()];
        std::size_t at = 0;
        for (const std::string &part : c.opening) {
            at = said.find(part, at);
            EXPECT_NE(at, std::string::npos) << part << " in: " << said;
        }
        if (HWND list = window.control(design::ControlRole::List)) {
            const auto described = descriptions.find(list);
            if (c.list.empty())
                EXPECT_EQ(described, descriptions.end()) << "nothing describes the list";
            else
                EXPECT_EQ(described->second.rfind(c.list, 0), 0u) << described->second;
        }
    }
    // The annotations go with their windows.
    const int before = cleared;
    program.shell.closeWindow(WindowKind::Question2);
    program.pump();
    EXPECT_EQ(cleared - before, 2); // the window and its list
}

// The pictures are spoken of as the design says: the logo by its text, and described; the
// About window's icon named after the title beside it.
TEST(Win32ScreenReader, ThePicturesAreNamedAndDescribed)
{
    Win32Program program;
    Win32Window &start = program.open(WindowKind::Start);
    HWND logo = start.control(design::ControlRole::Logo);
    askForItsObject(logo);
    EXPECT_EQ(textOf(logo), "Korvex logo");
    EXPECT_EQ(descriptions[logo], "Starts the training");
    Win32Window &about = program.open(WindowKind::About);
    HWND icon = about.control(design::ControlRole::AboutIcon);
    askForItsObject(icon);
    EXPECT_EQ(names[icon], textOf(about.control(design::ControlRole::Title)));
    EXPECT_EQ(names[icon], "Trivell");
}

// Each change says what it changed, once the focus has gone where it goes, on the window it
// happened on: a choice its text and its place, Clear that the list is empty; Grade says
// nothing (its box does).
TEST(Win32ScreenReader, EachChoiceAndClearIsAnnounced)
{
    Win32Program program;
    Win32Window &q1 = program.open(WindowKind::Question1);
    const QuestionDefinition &q = question(1);
    const std::vector<std::size_t> picks = solvingPicks(q);

    struct Step {
        const char *control;
        std::vector<std::string> said;
    };
    const std::vector<Step> steps = {
        {q.choices[picks[0]].controlName.c_str(), {"378H, 1 of 6"}},
        {q.choices[picks[1]].controlName.c_str(), {"278H, 2 of 6"}},
        {"Command2", {"Cleared, the list is empty."}},
        {q.choices[picks[1]].controlName.c_str(), {"278H, 1 of 6"}},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.control);
        announced.clear();
        program.click(WindowKind::Question1, step.control);
        std::vector<std::string> texts;
        for (const Announcement &a : announced) {
            texts.push_back(a.text);
            EXPECT_EQ(a.window, q1.hwnd());
            // Said after the focus has moved on from a picked button, which is disabled.
            EXPECT_TRUE(a.focus && ::IsWindowEnabled(a.focus));
        }
        EXPECT_EQ(texts, step.said);
    }
    announced.clear();
    testing::MessageBoxes boxes;
    program.click(WindowKind::Question1, "Command1");
    EXPECT_TRUE(announced.empty()) << announced.front().text;
    EXPECT_EQ(providersLeft, 0) << "every element it asked for was released";
}

} // namespace
} // namespace trivell::win32
