/*
 * Gives screen readers names, descriptions and announcements through system functions looked up at
 * run time; where one is missing, the calls that need it do nothing. describe(), name() and
 * forget() share one annotation service, while announce() uses a table of automation functions.
 * Both are looked up at first use and the outcome is kept, failure included. A control given to
 * tellWhenAsked() lets its top-level window annotate it just before it answers a request for its
 * accessible object.
 */
#include "ui/win32/ScreenReader.h"

#include "text/Utf16.h"

#include <iterator>

#include <commctrl.h>

#include <oleacc.h>
#include <uiautomationcore.h>

namespace trivell::win32::screenreader {
namespace {

// Dynamic Annotation's class and interface, and MSAA's Name and Description properties (oleacc.h),
// here so that the program links to nothing of oleacc.
constexpr CLSID accPropServices = {
    0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
constexpr IID accPropServicesInterface = {
    0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};
constexpr GUID nameProperty = {
    0x608d3df8, 0x8128, 0x4aa7, {0xa4, 0x28, 0xf5, 0x5e, 0x49, 0x26, 0x72, 0x91}};
constexpr GUID descriptionProperty = {
    0x4d48dfe4, 0xbd3f, 0x491f, {0xa6, 0x48, 0x49, 0x2d, 0x6f, 0x20, 0xc5, 0x88}};

// UI Automation's notification event (Windows 10 1709 and later): a completed action, every one
// of them said in turn.
enum { notificationActionCompleted = 2, notificationProcessingAll = 2 };

using CoInitializeExCall = HRESULT(WINAPI *)(LPVOID, DWORD);
using CoCreateInstanceCall = HRESULT(WINAPI *)(REFCLSID, LPUNKNOWN, DWORD, REFIID, LPVOID *);
using SysAllocStringCall = BSTR(WINAPI *)(const OLECHAR *);
using SysFreeStringCall = void(WINAPI *)(BSTR);
using HostProviderCall = HRESULT(WINAPI *)(HWND, IRawElementProviderSimple **);
using RaiseNotificationCall = HRESULT(WINAPI *)(IRawElementProviderSimple *, int, int, BSTR, BSTR);

HMODULE systemLibrary(const wchar_t *name)
{
    // From the system's folder only, never from beside the program.
    return ::LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
}

// A library that did not load gives null for every name, so callers test the functions they got
// and not the module.
template <class Call> Call lookUp(HMODULE library, const char *name)
{
    if (!library)
        return nullptr;
    return reinterpret_cast<Call>(reinterpret_cast<void *>(::GetProcAddress(library, name)));
}

// Dynamic Annotation's service, made once and held for the program's life, as the annotations
// it holds are; null where there is none.
IAccPropServices *annotations()
{
    static IAccPropServices *const services = []() -> IAccPropServices * {
        HMODULE ole = systemLibrary(L"ole32.dll");
        const auto initialize = lookUp<CoInitializeExCall>(ole, "CoInitializeEx");
        const auto create = lookUp<CoCreateInstanceCall>(ole, "CoCreateInstance");
        if (!initialize || !create)
            return nullptr;
        // The result goes unchecked because the thread may have COM initialized already, which is
        // reported as S_FALSE or as a change of mode; if COM is really unavailable, the creation
        // below fails and is tested.
        initialize(nullptr, COINIT_APARTMENTTHREADED);
        IAccPropServices *made = nullptr;
        if (FAILED(create(accPropServices, nullptr, CLSCTX_INPROC_SERVER, accPropServicesInterface,
                          reinterpret_cast<void **>(&made))))
            return nullptr;
        return made;
    }();
    return services;
}

// Either all four are set or all four are null, so a test of `raise` alone tells whether an
// announcement can be made. Keep it so when adding a function here.
struct Notifications {
    HostProviderCall hostProvider = nullptr;
    RaiseNotificationCall raise = nullptr;
    SysAllocStringCall allocate = nullptr;
    SysFreeStringCall free = nullptr;
};

const Notifications &notifications()
{
    static const Notifications found = [] {
        Notifications n;
        HMODULE automation = systemLibrary(L"uiautomationcore.dll");
        n.raise = lookUp<RaiseNotificationCall>(automation, "UiaRaiseNotificationEvent");
        // Looked up first, so that a system without the event does not load oleaut32.dll for
        // nothing.
        if (!n.raise)
            return Notifications{};
        n.hostProvider = lookUp<HostProviderCall>(automation, "UiaHostProviderFromHwnd");
        HMODULE automationTypes = systemLibrary(L"oleaut32.dll");
        n.allocate = lookUp<SysAllocStringCall>(automationTypes, "SysAllocString");
        n.free = lookUp<SysFreeStringCall>(automationTypes, "SysFreeString");
        if (!n.hostProvider || !n.allocate || !n.free)
            return Notifications{};
        return n;
    }();
    return found;
}

// Windows knows a subclass by its procedure and id together. Setting the same pair again on a
// control adds no second layer, so one request still sends one message.
constexpr UINT_PTR askedSubclass = 2;

LRESULT CALLBACK tellingWhenAsked(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                                  UINT_PTR, DWORD_PTR)
{
    // Sent, not posted: SendMessageW returns only when the top-level window has handled the
    // message, so its annotations are in place before DefSubclassProc answers below. A posted
    // message would arrive after the answer.
    if (message == WM_GETOBJECT)
        ::SendMessageW(::GetAncestor(control, GA_ROOT), askedMessage, 0, 0);
    else if (message == WM_NCDESTROY)
        ::RemoveWindowSubclass(control, &tellingWhenAsked, askedSubclass);
    // WM_NCDESTROY is passed on as well after the subclass has taken itself off, since the
    // control's own procedure does its last cleaning up there.
    return ::DefSubclassProc(control, message, wParam, lParam);
}

} // namespace

void tellWhenAsked(HWND control)
{
    ::SetWindowSubclass(control, &tellingWhenAsked, askedSubclass, 0);
}

void describe(HWND hwnd, const std::string &description)
{
    // The text is attached to the client object itself (CHILDID_SELF), not to an item inside it.
    // forget() must name the same object and child to find it again.
    if (IAccPropServices *services = annotations())
        services->SetHwndPropStr(hwnd, DWORD(OBJID_CLIENT), CHILDID_SELF, descriptionProperty,
                                 text::toUtf16Shown(description).c_str());
}

void name(HWND hwnd, const std::string &name)
{
    if (IAccPropServices *services = annotations())
        services->SetHwndPropStr(hwnd, DWORD(OBJID_CLIENT), CHILDID_SELF, nameProperty,
                                 text::toUtf16Shown(name).c_str());
}

void forget(HWND hwnd)
{
    // A further property annotated in this file has to be listed here too, or it would outlast the
    // call.
    const MSAAPROPID given[] = {nameProperty, descriptionProperty};
    if (IAccPropServices *services = annotations())
        services->ClearHwndProps(hwnd, DWORD(OBJID_CLIENT), CHILDID_SELF, given,
                                 int(std::size(given)));
}

void announce(HWND window, const std::string &text)
{
    const Notifications &n = notifications();
    if (!n.raise)
        return;
    IRawElementProviderSimple *provider = nullptr;
    // Nothing has been allocated yet, so leaving here needs no clean-up, also when the call
    // succeeds without giving a provider.
    if (FAILED(n.hostProvider(window, &provider)) || !provider)
        return;
    // SysAllocString copies the text, so both strings are this function's own: they are freed once
    // the event has been raised, and the provider's reference is given back last.
    BSTR said = n.allocate(text::toUtf16Shown(text).c_str());
    BSTR activity = n.allocate(L"Trivell");
    n.raise(provider, notificationActionCompleted, notificationProcessingAll, said, activity);
    n.free(activity);
    n.free(said);
    provider->Release();
}

} // namespace trivell::win32::screenreader
