#include "app/RunningCopy.h"

#include <sddl.h>

#include <memory>
#include <string>

namespace trivell::app {
namespace {

constexpr std::wstring_view namespaces[] = {L"Global\\", L"Local\\"};

// Every user may wait on the mutex, and do nothing else with it.
constexpr wchar_t everyoneMaySynchronize[] = L"D:(A;;0x00100000;;;WD)";

std::wstring inNamespace(std::wstring_view space, std::wstring_view name)
{
    return std::wstring(space).append(name);
}

} // namespace

RunningCopyMarker holdRunningCopyMarker(std::wstring_view name)
{
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    ::ConvertStringSecurityDescriptorToSecurityDescriptorW(everyoneMaySynchronize, SDDL_REVISION_1,
                                                           &descriptor, nullptr);
    const std::unique_ptr<void, decltype(&::LocalFree)> freed(descriptor, &::LocalFree);
    SECURITY_ATTRIBUTES attributes{sizeof attributes, descriptor, FALSE};
    // Asking for no more than every user may have, a second copy joins the mutex of the first.
    const auto hold = [&](std::wstring_view space) {
        return OwnedMutex(
            ::CreateMutexExW(&attributes, inNamespace(space, name).c_str(), 0, SYNCHRONIZE));
    };
    return {hold(namespaces[0]), hold(namespaces[1])};
}

} // namespace trivell::app
