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

    // Starts the tool, or shows the message when none will start. Any other failure (memory
    // that runs out, a fault of the program) is no missing tool: it goes on to the caller.
    void StartSysInfo();

    // Reads one value into keyValue; true when it was read. A value of a type that is read as
    // no text leaves keyValue as it was; on failure keyValue is emptied.
    bool GetKeyValue(RegistryRoot keyRoot, const std::string &keyName, const std::string &valueName,
                     RegistryText &keyValue);

private:
    bool tryStart();
    bool startRecorded(const std::string &command);
    bool startFirstThatStarts(const std::vector<std::string> &tools);
    bool started(const ProgramInvocation &program);

    PlatformServices &m_platform;
    MessageSink m_showMessage;
};

} // namespace trivell::sysinfo
