// Started by the launcher tests: writes its command line, in UTF-8, to "<own file name>.ran"
// beside itself. Wide calls throughout, so a probe in a folder named in any script marks itself
// and not a look-alike.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <string>

int main()
{
    std::wstring self(MAX_PATH, L'\0');
    DWORD length = 0;
    while ((length = ::GetModuleFileNameW(nullptr, self.data(), DWORD(self.size()))) == self.size())
        self.resize(2 * self.size());
    self.resize(length);
    const std::wstring mark = self + L".ran";
    const std::wstring part = mark + L".part";

    const wchar_t *command = ::GetCommandLineW();
    const int bytes = ::WideCharToMultiByte(CP_UTF8, 0, command, -1, nullptr, 0, nullptr, nullptr);
    std::string text(std::size_t(bytes > 0 ? bytes : 1), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, command, -1, text.data(), bytes, nullptr, nullptr);
    text.pop_back(); // the NUL

    const HANDLE out = ::CreateFileW(part.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
    if (out == INVALID_HANDLE_VALUE)
        return 1;
    DWORD written = 0;
    ::WriteFile(out, text.data(), DWORD(text.size()), &written, nullptr);
    ::CloseHandle(out);
    ::MoveFileExW(part.c_str(), mark.c_str(), MOVEFILE_REPLACE_EXISTING);
    return 0;
}
