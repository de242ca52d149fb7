#include "sysinfo/SystemInfoLauncher.h"

#include <array>
#include <cstddef>

namespace trivell::sysinfo {
namespace {

constexpr std::uint32_t accessMask = 0x2003F;
constexpr std::size_t bufferSize = 1024;

const std::string toolKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::string toolValue = "PATH";
const std::string folderKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
const std::string folderValue = "MSINFO";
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
    if (GetKeyValue(RegistryRoot::LocalMachine, toolKey, toolValue, path)) {
        m_platform.startProgram(path);
        return true;
    }
    if (GetKeyValue(RegistryRoot::LocalMachine, folderKey, folderValue, path)) {
        const std::string program = path + programFile;
        if (m_platform.fileExists(program)) {
            m_platform.startProgram(program);
            return true;
        }
    }
    return false;
}

bool SystemInfoLauncher::GetKeyValue(RegistryRoot keyRoot, const std::string &keyName,
                                     const std::string &valueName, std::string &keyValue)
{
    keyValue.clear();
    KeyHandle key = 0;
    if (m_platform.openKey(keyRoot, keyName, accessMask, key) != win32::errorSuccess)
        return false;

    std::array<unsigned char, bufferSize> buffer{};
    std::uint32_t size = bufferSize;
    std::uint32_t type = 0;
    const long result = m_platform.queryValue(key, valueName, type, buffer.data(), size);
    m_platform.closeKey(key);
    if (result != win32::errorSuccess)
        return false;

    // The size may count a terminating NUL; a string stored without one is kept whole.
    std::size_t length = size < bufferSize ? size : bufferSize;
    if (length > 0 && buffer[length - 1] == 0)
        --length;

    switch (type) {
    case win32::regSz:
        keyValue.assign(reinterpret_cast<const char *>(buffer.data()), length);
        return true;
    case win32::regDword: {
        // Little-endian; the buffer was zeroed, so a short value reads as its low bytes.
        const std::uint32_t number = std::uint32_t(buffer[0]) | std::uint32_t(buffer[1]) << 8 |
                                     std::uint32_t(buffer[2]) << 16 |
                                     std::uint32_t(buffer[3]) << 24;
        keyValue = std::to_string(number);
        return true;
    }
    default:
        return false; // a type we cannot read as text
    }
}

} // namespace trivell::sysinfo
