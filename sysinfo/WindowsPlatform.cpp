#include "sysinfo/WindowsPlatform.h"

#include "sysinfo/RecordedCommand.h"
#include "sysinfo/RegistryValue.h"

#include <array>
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
    explicit WindowsPlatform(OpenKey openKey) : m_openKey(openKey) {}

    std::optional<std::string> readText(RegistryRoot root, const std::string &keyName,
                                        const std::string &valueName) override
    {
        // Reading is all the launcher does; asking for more would refuse every user who is not
        // an administrator.
        HKEY key = nullptr;
        if (m_openKey(rootKey(root), keyName.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
            return std::nullopt;
        std::array<unsigned char, registryBufferSize> buffer{};
        DWORD type = 0;
        DWORD size = DWORD(buffer.size());
        const LONG result =
            ::RegQueryValueExA(key, valueName.c_str(), nullptr, &type, buffer.data(), &size);
        ::RegCloseKey(key);
        return decodeRegistryValue({result, type, buffer, size});
    }

    void start(const Program &program) override
    {
        // The checked file is the one that starts: it goes in as the application name, and the
        // command line only repeats it, quoted, for the program's own use.
        std::string command = quoteWindowsArgument(program.file);
        for (const std::string &argument : program.arguments)
            command.append(1, ' ').append(quoteWindowsArgument(argument));
        std::vector<char> commandLine(command.begin(), command.end());
        commandLine.push_back('\0'); // CreateProcessA may write into it

        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = SW_SHOWNORMAL;
        PROCESS_INFORMATION process{};
        if (program.file.empty() ||
            !::CreateProcessA(program.file.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
                              nullptr, nullptr, &startup, &process)) {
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

private:
    OpenKey m_openKey;
};

} // namespace

std::unique_ptr<PlatformServices> makeWindowsPlatform(OpenKey openKey)
{
    return std::make_unique<WindowsPlatform>(openKey);
}

std::unique_ptr<PlatformServices> makePlatformServices()
{
    return makeWindowsPlatform();
}

} // namespace trivell::sysinfo
