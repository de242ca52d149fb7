// The MSIs' custom actions (trivell.wxs). FindFilesInUse: before an uninstall removes anything, it
// looks for an installed file that another program runs or holds open, and refuses the uninstall
// with a message that names it (1603), as the setup program refuses; Windows Installer would
// otherwise report success and leave the file behind wherever no restart manager closes the
// program. FindCreatedFolders and RemoveCreatedFolders: the parent folders of the installation
// folder that the first installation made go with the last uninstall, when they are empty.
#include <windows.h>

#include <msiquery.h>
#include <tlhelp32.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

// The value of a formatted text such as "[#trivell.exe]", the installed path of that file.
std::wstring formatted(MSIHANDLE install, const wchar_t *text)
{
    const MSIHANDLE record = ::MsiCreateRecord(0);
    ::MsiRecordSetStringW(record, 0, text);
    std::wstring value(MAX_PATH, L'\0');
    DWORD length = static_cast<DWORD>(value.size());
    UINT result = ::MsiFormatRecordW(install, record, value.data(), &length);
    if (result == ERROR_MORE_DATA) {
        value.resize(++length);
        result = ::MsiFormatRecordW(install, record, value.data(), &length);
    }
    ::MsiCloseHandle(record);
    value.resize(result == ERROR_SUCCESS ? length : 0);
    return value;
}

std::wstring property(MSIHANDLE install, const wchar_t *name)
{
    std::wstring value(MAX_PATH, L'\0');
    DWORD length = static_cast<DWORD>(value.size());
    UINT result = ::MsiGetPropertyW(install, name, value.data(), &length);
    if (result == ERROR_MORE_DATA) {
        value.resize(++length);
        result = ::MsiGetPropertyW(install, name, value.data(), &length);
    }
    value.resize(result == ERROR_SUCCESS ? length : 0);
    return value;
}

// The folders of a list "FOLDER|FOLDER|...".
std::vector<std::wstring> folders(const std::wstring &list)
{
    std::vector<std::wstring> found;
    std::wstring::size_type start = 0;
    while (start < list.size()) {
        const auto end = std::min(list.find(L'|', start), list.size());
        if (end > start) {
            found.push_back(list.substr(start, end - start));
        }
        start = end + 1;
    }
    return found;
}

// Another program runs the file or has it open without letting it be deleted: a sharing
// violation. Any other failure (no such file) is not a hold.
bool heldByAnother(const std::wstring &path)
{
    const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE | DELETE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        ::CloseHandle(file);
        return false;
    }
    return ::GetLastError() == ERROR_SHARING_VIOLATION;
}

// Whether this uninstall is an upgrade's removal of the older version. Windows Installer says so
// in UPGRADINGPRODUCTCODE (the package's condition); Wine does not, and runs that removal as a
// child of the upgrade's msiexec: this action's process (an msiexec), the removal's and the
// upgrade's are then three msiexec in a line.
bool startedByAnUpgrade()
{
    const HANDLE snapshot = ::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) {
        return false;
    }
    std::map<DWORD, std::pair<DWORD, std::wstring>> processes; // id: parent, name
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = ::Process32FirstW(snapshot, &entry); more;
         more = ::Process32NextW(snapshot, &entry)) {
        processes[entry.th32ProcessID] = {entry.th32ParentProcessID, entry.szExeFile};
    }
    ::CloseHandle(snapshot);
    int installers = 0;
    DWORD id = ::GetCurrentProcessId();
    for (int depth = 0; depth < 3; ++depth) {
        const auto found = processes.find(id);
        if (found == processes.end() ||
            ::lstrcmpiW(found->second.second.c_str(), L"msiexec.exe") != 0) {
            break;
        }
        ++installers;
        id = found->second.first;
    }
    return installers == 3;
}

} // namespace

extern "C" __declspec(dllexport) UINT __stdcall FindFilesInUse(MSIHANDLE install)
{
    if (startedByAnUpgrade()) {
        return ERROR_SUCCESS; // the upgrade replaces a file in use at the restart
    }
    for (const wchar_t *file : {L"[#trivell.exe]", L"[#licence.txt]"}) {
        const std::wstring path = formatted(install, file);
        if (path.empty() || !heldByAnother(path)) {
            continue;
        }
        const std::wstring title = formatted(install, L"[ProductName]");
        const std::wstring message = path + L" is in use: " + title +
                                     L" is running, or another program has the file open. "
                                     L"Close it, then uninstall " +
                                     title + L" again.";
        const MSIHANDLE record = ::MsiCreateRecord(0);
        ::MsiRecordSetStringW(record, 0, message.c_str());
        ::MsiProcessMessage(install, INSTALLMESSAGE(INSTALLMESSAGE_ERROR | MB_OK | MB_ICONERROR),
                            record);
        ::MsiCloseHandle(record);
        return ERROR_INSTALL_FAILURE;
    }
    return ERROR_SUCCESS;
}

// Adds to TRIVELL_CREATED_FOLDERS (what an earlier version recorded) the parent folders of
// INSTALLDIR that are not there yet, which this installation makes.
extern "C" __declspec(dllexport) UINT __stdcall FindCreatedFolders(MSIHANDLE install)
{
    std::wstring created = property(install, L"TRIVELL_CREATED_FOLDERS");
    const std::vector<std::wstring> known = folders(created);
    std::wstring folder = property(install, L"INSTALLDIR");
    while (!folder.empty() && folder.back() == L'\\') {
        folder.pop_back();
    }
    for (auto cut = folder.rfind(L'\\'); cut != std::wstring::npos && cut > 2;
         cut = folder.rfind(L'\\')) {
        folder.resize(cut);
        if (::GetFileAttributesW(folder.c_str()) != INVALID_FILE_ATTRIBUTES) {
            break;
        }
        if (std::find(known.begin(), known.end(), folder) == known.end()) {
            created += folder + L"|";
        }
    }
    ::MsiSetPropertyW(install, L"TRIVELL_CREATED_FOLDERS", created.c_str());
    return ERROR_SUCCESS;
}

// Deferred, with the recorded folders as its data: removes each that is empty, the deepest first.
extern "C" __declspec(dllexport) UINT __stdcall RemoveCreatedFolders(MSIHANDLE install)
{
    std::vector<std::wstring> created = folders(property(install, L"CustomActionData"));
    std::sort(created.begin(), created.end(),
              [](const std::wstring &a, const std::wstring &b) { return a.size() > b.size(); });
    for (const std::wstring &folder : created) {
        ::RemoveDirectoryW(folder.c_str()); // one that holds anything stays
    }
    return ERROR_SUCCESS;
}
