#pragma once

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <sddl.h>

#include <string>
#include <string_view>

namespace trivell::app::testing {

// The running-copy mutex as others hold it.
enum class Foreign {
    // A copy in another session: its session's own namespace is out of sight, the global one not.
    OtherSession,
    // An older version, in this session's namespace only.
    OlderVersion,
    // Another account's, which this user may not open at all. Owned by the system account: Wine
    // lets an object's owner open it whatever its access list says, where Windows does not.
    Unopenable,
};

// The handle that holds it (close it to let it go), or null.
inline HANDLE holdForeignMarker(std::wstring_view name, Foreign foreign)
{
    const std::wstring space = foreign == Foreign::OlderVersion ? L"Local\\" : L"Global\\";
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (foreign == Foreign::Unopenable &&
        !::ConvertStringSecurityDescriptorToSecurityDescriptorW(
            L"O:SYD:(A;;GA;;;SY)", SDDL_REVISION_1, &descriptor, nullptr))
        return nullptr;
    SECURITY_ATTRIBUTES attributes{sizeof attributes, descriptor, FALSE};
    HANDLE held = ::CreateMutexW(&attributes, FALSE, (space + std::wstring(name)).c_str());
    ::LocalFree(descriptor);
    return held;
}

} // namespace trivell::app::testing
