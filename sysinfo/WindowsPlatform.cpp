// The Win32 registry, CreateProcessA and the file-attribute check.
#include "sysinfo/PlatformServices.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <string>
#include <vector>

namespace trivell::sysinfo {
namespace {

HKEY rootKey(RegistryRoot root)
{
    switch (root) {
    case RegistryRoot::LocalMachine:
        return HKEY_LOCAL_MACHINE;
    }
    return HKEY_LOCAL_MACHINE;
}

class WindowsPlatform : public PlatformServices {
public:
    long openKey(RegistryRoot root, const std::string &keyName, std::uint32_t access,
                 KeyHandle &key) override
    {
        HKEY opened = nullptr;
        const LONG result = ::RegOpenKeyExA(rootKey(root), keyName.c_str(), 0, access, &opened);
        key = reinterpret_cast<KeyHandle>(opened);
        return result;
    }

    long queryValue(KeyHandle key, const std::string &valueName, std::uint32_t &type,
                    unsigned char *data, std::uint32_t &size) override
    {
        DWORD valueType = 0;
        DWORD byteCount = size;
        const LONG result = ::RegQueryValueExA(reinterpret_cast<HKEY>(key), valueName.c_str(),
                                               nullptr, &valueType, data, &byteCount);
        type = valueType;
        size = byteCount;
        return result;
    }

    void closeKey(KeyHandle key) override { ::RegCloseKey(reinterpret_cast<HKEY>(key)); }

    void startProgram(const std::string &command) override
    {
        // CreateProcessA may write into the command line, so it gets a copy of its own.
        std::vector<char> commandLine(command.begin(), command.end());
        commandLine.push_back('\0');

        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = SW_SHOWNORMAL;
        PROCESS_INFORMATION process{};
        if (!::CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                              nullptr, &startup, &process)) {
            throw LaunchError("CreateProcessA failed with error " +
                              std::to_string(::GetLastError()));
        }
        ::CloseHandle(process.hThread);
        ::CloseHandle(process.hProcess);
    }

    bool fileExists(const std::string &fullName) override
    {
        if (fullName.empty() || fullName.find_first_of("*?") != std::string::npos)
            return false;
        const DWORD attributes = ::GetFileAttributesA(fullName.c_str());
        return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
    }
};

} // namespace

std::unique_ptr<PlatformServices> makePlatformServices()
{
    return std::make_unique<WindowsPlatform>();
}

} // namespace trivell::sysinfo
