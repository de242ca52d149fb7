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
        return tool->wholeString && startRecorded(tool->text);
    if (const auto folder =
            m_platform.readText(RegistryRoot::LocalMachine, folderKey, folderValue)) {
        const std::string program = folder->text + programFile;
        if (!folder->wholeString || !m_platform.fileExists(program))
            return false;
        m_platform.start({program, {}});
        return true;
    }
    // Where the registry records neither, the system's own tools.
    return startFirstThatStarts(m_platform.toolCandidates());
}

bool SystemInfoLauncher::startRecorded(const std::string &command)
{
    const std::optional<ProgramInvocation> program = recordedProgram(
        command, [this](const std::string &file) { return m_platform.fileExists(file); });
    if (!program)
        return false;
    m_platform.start(*program);
    return true;
}

bool SystemInfoLauncher::startFirstThatStarts(const std::vector<std::string> &tools)
{
    for (const std::string &tool : tools) {
        try {
            m_platform.start({tool, {}});
            return true;
        } catch (const LaunchError &) {
            // The next tool may start.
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
