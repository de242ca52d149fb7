#include "sysinfo/SystemInfoLauncher.h"

#include "sysinfo/RecordedCommand.h"

namespace trivell::sysinfo {
namespace {

using namespace toolRecord;

const std::string programFile = "\\MSINFO32.EXE";

} // namespace

void SystemInfoLauncher::StartSysInfo()
{
    bool started = false;
    try {
        started = tryStart();
    } catch (...) {
        // Whatever went wrong, the user gets the one message and can try again.
        started = false;
    }
    if (!started)
        m_showMessage(std::string(unavailableMessage));
}

bool SystemInfoLauncher::tryStart()
{
    std::string path;
    if (GetKeyValue(RegistryRoot::LocalMachine, toolKey, toolValue, path))
        return startFirstThatStarts(path);
    if (GetKeyValue(RegistryRoot::LocalMachine, folderKey, folderValue, path)) {
        const std::string program = path + programFile;
        if (m_platform.fileExists(program)) {
            m_platform.start({program, {}});
            return true;
        }
    }
    return false;
}

bool SystemInfoLauncher::startFirstThatStarts(const std::string &command)
{
    for (const Program &program : programsIn(command)) {
        try {
            m_platform.start(program);
            return true;
        } catch (const LaunchError &) {
            // The next program the command names may start.
        }
    }
    return false;
}

bool SystemInfoLauncher::GetKeyValue(RegistryRoot keyRoot, const std::string &keyName,
                                     const std::string &valueName, std::string &keyValue)
{
    keyValue.clear();
    const std::optional<std::string> text = m_platform.readText(keyRoot, keyName, valueName);
    if (!text)
        return false;
    keyValue = *text;
    return true;
}

} // namespace trivell::sysinfo
