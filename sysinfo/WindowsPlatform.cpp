#include "sysinfo/WindowsPlatform.h"

#include "sysinfo/RecordedCommand.h"
#include "sysinfo/RegistryValue.h"
#include "text/Utf16.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace trivell::sysinfo {
namespace {

using text::toUtf16;
using text::toUtf8;

HKEY rootKey(RegistryRoot root)
{
    switch (root) {
    case RegistryRoot::LocalMachine:
        return HKEY_LOCAL_MACHINE;
    }
    return HKEY_LOCAL_MACHINE;
}

using KeyHandle = std::unique_ptr<std::remove_pointer_t<HKEY>, decltype(&::RegCloseKey)>;

bool isSeparator(wchar_t c)
{
    return c == L'\\' || c == L'/';
}

// A name that means the same file from any working folder on any drive: "X:\..." or a UNC
// name ("\\server\share\...", "\\?\..."). "\x", "X:x" and "x" depend on where the program is.
// (mingw's std::filesystem takes a UNC name for a relative one.)
bool isFullName(std::wstring_view name)
{
    if (name.size() >= 3 &&
        ((name[0] >= L'A' && name[0] <= L'Z') || (name[0] >= L'a' && name[0] <= L'z')))
        return name[1] == L':' && isSeparator(name[2]);
    return name.size() >= 3 && isSeparator(name[0]) && isSeparator(name[1]) &&
           !isSeparator(name[2]);
}

// The file's wide name when it is a full name that Windows reads exactly as given: no NUL that
// would end it early and no wildcards (the "?" of a "\\?\" name is none).
std::optional<std::wstring> fullFileName(const std::string &name)
{
    std::optional<std::wstring> wide = toUtf16(name);
    if (!wide || !isFullName(*wide))
        return std::nullopt;
    const std::wstring_view path =
        std::wstring_view(*wide).substr(wide->starts_with(LR"(\\?\)") ? 4 : 0);
    if (path.find_first_of(std::wstring_view(L"\0*?", 3)) != std::wstring_view::npos)
        return std::nullopt;
    return wide;
}

bool isFile(const std::wstring &name)
{
    const DWORD attributes = ::GetFileAttributesW(name.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The text with each %NAME% replaced by that environment variable's value, as Windows reads a
// path it records as "%SystemRoot%\...". An inner NUL would end the text for the system, so each
// part between NULs is expanded on its own and the NULs are kept. Nothing when the system cannot
// expand it (a result beyond its limit).
std::optional<std::wstring> expanded(const std::wstring &text)
{
    std::wstring whole;
    for (std::size_t start = 0;;) {
        const std::size_t end = std::min(text.find(L'\0', start), text.size());
        const std::wstring part = text.substr(start, end - start);
        std::wstring result(part.size() + 1, L'\0');
        for (;;) {
            const DWORD needed =
                ::ExpandEnvironmentStringsW(part.c_str(), result.data(), DWORD(result.size()));
            if (needed == 0)
                return std::nullopt;
            if (needed <= result.size()) {
                result.resize(needed - 1); // the NUL
                break;
            }
            result.assign(needed, L'\0');
        }
        whole += result;
        if (end == text.size())
            return whole;
        whole += L'\0';
        start = end + 1;
    }
}

class WindowsPlatform : public PlatformServices {
public:
    explicit WindowsPlatform(OpenKey openKey) : m_openKey(openKey) {}

    std::optional<FoundValue> readValue(RegistryRoot root, const std::string &keyName,
                                        const std::string &valueName) override
    {
        const std::optional<std::wstring> wideKey = toUtf16(keyName),
                                          wideValue = toUtf16(valueName);
        if (!wideKey || !wideValue)
            return std::nullopt;
        // Reading is all the launcher does; asking for more would refuse every user who is not
        // an administrator.
        HKEY opened = nullptr;
        if (m_openKey(rootKey(root), wideKey->c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS)
            return std::nullopt;
        const KeyHandle key(opened, &::RegCloseKey);
        std::array<unsigned char, registryBufferBytes> buffer{};
        DWORD type = 0;
        DWORD size = DWORD(buffer.size());
        const LONG result =
            ::RegQueryValueExW(key.get(), wideValue->c_str(), nullptr, &type, buffer.data(), &size);
        const std::optional<RegistryData> data = decodeRegistryValue({result, type, buffer, size});
        if (!data)
            return std::nullopt;
        if (data->form == RegistryForm::NoText)
            return FoundValue{};
        std::optional<std::wstring> wideText(std::in_place, data->text.begin(), data->text.end());
        if (data->form == RegistryForm::ExpandableString)
            wideText = expanded(*wideText);
        // A string that is no valid UTF-16 (a lone surrogate) names no file the launcher can
        // carry as text.
        const std::optional<std::string> text = wideText ? toUtf8(*wideText) : std::nullopt;
        if (!text)
            return std::nullopt;
        return FoundValue{RegistryText{*text, data->wholeString}};
    }

    void start(const ProgramInvocation &program) override
    {
        // Only a program file of a full name is started, and it goes in as the application
        // name, so Windows neither searches for it nor splits it at blanks, nor hands a batch
        // file to the command interpreter; the command line only repeats it, quoted, for the
        // program's own use.
        const std::optional<std::wstring> file = fullFileName(program.file);
        if (!isProgramFileName(program.file) || !file || !isFile(*file))
            throw LaunchError("not a program file: " + program.file);
        std::string command = quoteWindowsArgument(program.file);
        for (const std::string &argument : program.arguments)
            command.append(1, ' ').append(quoteWindowsArgument(argument));
        const std::optional<std::wstring> wideCommand = toUtf16(command);
        if (!wideCommand || wideCommand->find(L'\0') != std::wstring::npos)
            throw LaunchError("arguments that cannot be passed on: " + command);
        std::vector<wchar_t> commandLine(wideCommand->begin(), wideCommand->end());
        commandLine.push_back(L'\0'); // CreateProcessW may write into it

        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = SW_SHOWNORMAL;
        PROCESS_INFORMATION process{};
        if (!::CreateProcessW(file->c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
                              nullptr, nullptr, &startup, &process)) {
            throw LaunchError("CreateProcessW failed with error " +
                              std::to_string(::GetLastError()));
        }
        ::CloseHandle(process.hThread);
        ::CloseHandle(process.hProcess);
    }

    bool fileExists(const std::string &fullName) override
    {
        const std::optional<std::wstring> name = fullFileName(fullName);
        return name && isFile(*name);
    }

    // Windows records its tool in the registry, and offers no other.
    std::vector<std::string> toolCandidates() override { return {}; }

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
