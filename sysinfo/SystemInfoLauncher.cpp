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
    // A value that is found ends the search, even when it names nothing that can start; only a
    // string stored whole is taken as a name.
    if (const auto tool = m_platform.readText(RegistryRoot::LocalMachine, toolKey, toolValue))
        return tool->wholeString && startFirstThatStarts(tool->text);
    const auto folder = m_platform.readText(RegistryRoot::LocalMachine, folderKey, folderValue);
    if (folder && folder->wholeString) {
        const std::string program = folder->text + programFile;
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
    const std::optional<RegistryText> value = m_platform.readText(keyRoot, keyName, valueName);
    if (!value)
        return false;
    keyValue = value->text;
    return true;
}

} // namespace trivell::sysinfo
