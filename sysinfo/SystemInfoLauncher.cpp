#include "sysinfo/SystemInfoLauncher.h"

#include "sysinfo/RecordedCommand.h"

namespace trivell::sysinfo {
namespace {

using namespace toolRecord;

const std::string programFile = "\\MSINFO32.EXE";

} // namespace

void SystemInfoLauncher::StartSysInfo()
{
    if (!tryStart())
        m_showMessage(std::string(unavailableMessage));
}

bool SystemInfoLauncher::tryStart()
{
    // A value that is found ends the search, even when it names nothing that can start; only a
    // string stored whole is taken as a name.
    RegistryText path;
    if (GetKeyValue(RegistryRoot::LocalMachine, toolKey, toolValue, path))
        return path.wholeString && startRecorded(path.text);
    if (GetKeyValue(RegistryRoot::LocalMachine, folderKey, folderValue, path)) {
        const std::string program = path.text + programFile;
        return path.wholeString && m_platform.fileExists(program) && started({program, {}});
    }
    // Where the registry records neither, the system's own tools.
    return startFirstThatStarts(m_platform.toolCandidates());
}

bool SystemInfoLauncher::startRecorded(const std::string &command)
{
    const std::optional<ProgramInvocation> program = recordedProgram(
        command, [this](const std::string &file) { return m_platform.fileExists(file); });
    return program && started(*program);
}

bool SystemInfoLauncher::startFirstThatStarts(const std::vector<std::string> &tools)
{
    for (const std::string &tool : tools) {
        if (started({tool, {}}))
            return true;
    }
    return false;
}

bool SystemInfoLauncher::started(const ProgramInvocation &program)
{
    try {
        m_platform.start(program);
        return true;
    } catch (const LaunchError &) {
        // A tool that will not start is the user's to hear of; the button can be used again.
        return false;
    }
}

bool SystemInfoLauncher::GetKeyValue(RegistryRoot keyRoot, const std::string &keyName,
                                     const std::string &valueName, RegistryText &keyValue)
{
    const std::optional<FoundValue> value = m_platform.readValue(keyRoot, keyName, valueName);
    if (!value) {
        keyValue = {};
        return false;
    }
    if (value->text)
        keyValue = *value->text;
    return true;
}

} // namespace trivell::sysinfo
