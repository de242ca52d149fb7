#pragma once

#include "sysinfo/PlatformServices.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace trivell::sysinfo {

inline constexpr std::string_view unavailableMessage =
    "System Information Is Unavailable At This Time";

// Finds the System Information tool through the two registry values the system's shared tools
// record (on a system without them, among the tools it offers), and starts it; tells the user
// when it cannot.
class SystemInfoLauncher {
public:
    using MessageSink = std::function<void(const std::string &)>;

    SystemInfoLauncher(PlatformServices &platform, MessageSink showMessage)
        : m_platform(platform), m_showMessage(std::move(showMessage))
    {
    }

    void StartSysInfo();

    // Reads one value as text into keyValue; true when it was read. On failure keyValue is empty.
    bool GetKeyValue(RegistryRoot keyRoot, const std::string &keyName, const std::string &valueName,
                     std::string &keyValue);

private:
    bool tryStart();
    bool startRecorded(const std::string &command);
    bool startFirstThatStarts(const std::vector<std::string> &tools);

    PlatformServices &m_platform;
    MessageSink m_showMessage;
};

} // namespace trivell::sysinfo
