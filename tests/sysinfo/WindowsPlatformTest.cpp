// The launcher against the real Win32 registry and process start (run under Wine in CI).
#include "sysinfo/SystemInfoLauncher.h"
#include "sysinfo/WindowsPlatform.h"
#include "text/Utf16.h"

#include <gtest/gtest.h>
#include <shellapi.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace trivell::sysinfo {
namespace {

namespace fs = std::filesystem;

const char *const scratchKey = "SOFTWARE\\Trivell Tests";
const char *const toolKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const char *const folderKey = "SOFTWARE\\Microsoft\\Shared Tools Location";

std::wstring wide(const std::string &utf8)
{
    return text::toUtf16(utf8).value();
}

// A file's name as the tests write it (UTF-8) and as Windows reads it.
fs::path file(const std::string &utf8)
{
    return fs::path(wide(utf8));
}

std::string folderOf(const std::string &file)
{
    return file.substr(0, file.find_last_of('\\'));
}

std::string ownFolder()
{
    wchar_t self[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, self, MAX_PATH);
    return folderOf(text::toUtf8(self).value());
}

std::string tempFolder()
{
    wchar_t temp[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, temp);
    return text::toUtf8(temp).value();
}

HKEY createKey(const char *key)
{
    HKEY handle = nullptr;
    EXPECT_EQ(::RegCreateKeyExW(HKEY_LOCAL_MACHINE, wide(key).c_str(), 0, nullptr, 0,
                                KEY_ALL_ACCESS, nullptr, &handle, nullptr),
              ERROR_SUCCESS);
    return handle;
}

// Stores UTF-16 characters exactly as given, with a byte count, so a string can be stored
// without its terminating NUL or with no data at all, which reg.exe cannot do. Windows adds the
// NUL a caller left out of the count when the character after the data is one, so a stray
// character follows a string that is to stay cut short.
void storeUnits(const char *key, const char *name, DWORD type, const std::wstring &units, bool nul)
{
    const DWORD bytes = DWORD((units.size() + (nul ? 1 : 0)) * sizeof(wchar_t));
    const std::wstring data = nul ? units : units + L"#";
    const HKEY handle = createKey(key);
    ASSERT_EQ(::RegSetValueExW(handle, wide(name).c_str(), 0, type,
                               reinterpret_cast<const BYTE *>(data.c_str()), bytes),
              ERROR_SUCCESS);
    ::RegCloseKey(handle);
}

void storeText(const char *key, const char *name, DWORD type, const std::string &text, bool nul)
{
    storeUnits(key, name, type, wide(text), nul);
}

void storeBytes(const char *key, const char *name, DWORD type, const std::string &bytes)
{
    const HKEY handle = createKey(key);
    ASSERT_EQ(::RegSetValueExW(handle, wide(name).c_str(), 0, type,
                               reinterpret_cast<const BYTE *>(bytes.data()), DWORD(bytes.size())),
              ERROR_SUCCESS);
    ::RegCloseKey(handle);
}

void removeKey(const char *key)
{
    ::RegDeleteTreeW(HKEY_LOCAL_MACHINE, wide(key).c_str());
    ::RegDeleteKeyW(HKEY_LOCAL_MACHINE, wide(key).c_str());
}

// Every access mask the platform asked for, through the real RegOpenKeyExW.
std::vector<REGSAM> askedRights;
LSTATUS WINAPI recordingOpen(HKEY root, LPCWSTR name, DWORD options, REGSAM access, PHKEY key)
{
    askedRights.push_back(access);
    return ::RegOpenKeyExW(root, name, options, access, key);
}

// The programs this test program has started, and theirs: it runs in a job, which each of them
// joins as it is created. So a test knows at once whether a launch started anything, and can
// wait until what it started has ended instead of waiting a while for a mark.
class StartedPrograms {
public:
    static StartedPrograms &ofThisProcess()
    {
        static StartedPrograms programs;
        return programs;
    }

    bool watching() const { return m_watching; }

    std::size_t count() const
    {
        JOBOBJECT_BASIC_ACCOUNTING_INFORMATION job{};
        ::QueryInformationJobObject(m_job, JobObjectBasicAccountingInformation, &job, sizeof job,
                                    nullptr);
        return job.TotalProcesses - 1; // this one
    }

    // Waits until none of them runs any more; false if one still does after a long while (a
    // Wine program can take many seconds to start on a busy machine).
    bool allEnded() const
    {
        const DWORD deadline = ::GetTickCount() + 60000;
        for (;;) {
            JOBOBJECT_BASIC_ACCOUNTING_INFORMATION job{};
            ::QueryInformationJobObject(m_job, JobObjectBasicAccountingInformation, &job,
                                        sizeof job, nullptr);
            const int left = int(deadline - ::GetTickCount());
            if (job.ActiveProcesses <= 1 || left <= 0)
                return job.ActiveProcesses <= 1;
            // Each process that joins or leaves the job is a message on its port.
            DWORD message = 0;
            ULONG_PTR key = 0;
            LPOVERLAPPED process = nullptr;
            ::GetQueuedCompletionStatus(m_port, &message, &key, &process, DWORD(left));
        }
    }

private:
    StartedPrograms()
        : m_job(::CreateJobObjectW(nullptr, nullptr)),
          m_port(::CreateIoCompletionPort(INVALID_HANDLE_VALUE, nullptr, 0, 1))
    {
        JOBOBJECT_ASSOCIATE_COMPLETION_PORT port{m_job, m_port};
        m_watching = ::SetInformationJobObject(m_job, JobObjectAssociateCompletionPortInformation,
                                               &port, sizeof port) &&
                     ::AssignProcessToJobObject(m_job, ::GetCurrentProcess());
    }

    HANDLE m_job;
    HANDLE m_port;
    bool m_watching = false;
};

// What the probe left beside itself: its command line, written before it ended.
std::optional<std::string> markOf(const std::string &program)
{
    std::ifstream in(file(program + ".ran"));
    if (!in)
        return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool ran(const std::string &program)
{
    return fs::exists(file(program + ".ran"));
}

// A folder of probes, once every probe started from it has ended.
void removeFolder(const std::string &folder)
{
    EXPECT_TRUE(StartedPrograms::ofThisProcess().allEnded());
    std::error_code error;
    fs::remove_all(file(folder), error);
    EXPECT_FALSE(error) << folder << ": " << error.message();
}

class RealRegistry : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(programs.watching()) << "cannot watch the programs this test starts";
        removeKeys();
    }
    // Not SetUp(), which would set a derived fixture's files up again.
    void TearDown() override { removeKeys(); }

    static void removeKeys()
    {
        for (const char *key : {scratchKey, toolKey, folderKey})
            removeKey(key);
    }

    bool read(const char *key, const char *name, RegistryText &value)
    {
        return SystemInfoLauncher(*platform, [](const std::string &) {})
            .GetKeyValue(RegistryRoot::LocalMachine, key, name, value);
    }

    // What the launcher shows; once what it started has ended, how many programs it started
    // is in `started`.
    std::vector<std::string> launch()
    {
        const std::size_t before = programs.count();
        std::vector<std::string> shown;
        SystemInfoLauncher(*platform, [&](const std::string &t) {
            shown.push_back(t);
        }).StartSysInfo();
        EXPECT_TRUE(programs.allEnded()) << "a program the launcher started does not end";
        started = programs.count() - before;
        return shown;
    }

    const StartedPrograms &programs = StartedPrograms::ofThisProcess();
    std::size_t started = 0;
    std::unique_ptr<PlatformServices> platform = makePlatformServices();
    const std::string probe = ownFolder() + "\\sysinfo_probe.exe";
};

TEST_F(RealRegistry, ReadsWhatTheRegistryHolds)
{
    struct Case {
        const char *name;
        DWORD type;
        std::string data;
        bool nul;
        bool read;
        std::string text;
    };
    const std::string chars1023(1023, 'x'), chars1024(1024, 'x');
    wchar_t systemRoot[MAX_PATH] = {};
    ASSERT_GT(::GetEnvironmentVariableW(L"SystemRoot", systemRoot, MAX_PATH), 0u);
    const std::string windows = text::toUtf8(systemRoot).value();
    const std::vector<Case> cases = {
        {"text", REG_SZ, "ABC", true, true, "ABC"},
        {"empty", REG_SZ, "", true, true, ""},
        {"unterminated", REG_SZ, "AB", false, true, "AB"},
        {"zero bytes", REG_SZ, "", false, true, ""},
        {"1023", REG_SZ, chars1023, true, true, chars1023},
        {"1024", REG_SZ, chars1024, true, false, ""},
        {"Greek", REG_SZ, "C:\\εα\\Εργαλεία", true, true, "C:\\εα\\Εργαλεία"},
        {"CJK", REG_SZ, "C:\\工具", true, true, "C:\\工具"},
        {"full-width", REG_SZ, "ｍsinfo32.exe", true, true, "ｍsinfo32.exe"},
        // As Windows records its own tool.
        {"expandable", REG_EXPAND_SZ, "%SystemRoot%\\system32\\msinfo32.exe", true, true,
         windows + "\\system32\\msinfo32.exe"},
        {"expandable, no such variable", REG_EXPAND_SZ, "%Trivell No Such%", true, true,
         "%Trivell No Such%"},
        {"expandable, 1024", REG_EXPAND_SZ, chars1024, true, false, ""},
    };
    for (const Case &c : cases)
        storeText(scratchKey, c.name, c.type, c.data, c.nul);
    // Half of a surrogate pair is no text at all.
    storeUnits(scratchKey, "lone surrogate", REG_SZ, std::wstring(1, wchar_t(0xd83d)), true);
    storeBytes(scratchKey, "dword", REG_DWORD, std::string("\x2a\0\0\0", 4));

    for (const Case &c : cases) {
        RegistryText value{"left over", false};
        EXPECT_EQ(read(scratchKey, c.name, value), c.read) << c.name;
        EXPECT_EQ(value.text, c.text) << c.name;
        EXPECT_EQ(value.wholeString, c.read && c.nul) << c.name;
    }

    // A full buffer with no NUL: Windows hands over the 1024 characters, Wine asks for room for
    // a NUL. Either way the value is whole or not read, never cut short.
    storeText(scratchKey, "1024 unterminated", REG_SZ, chars1024, false);
    RegistryText value{"left over", false};
    if (read(scratchKey, "1024 unterminated", value))
        EXPECT_EQ(value.text, chars1024);
    else
        EXPECT_EQ(value.text, "");

    EXPECT_TRUE(read(scratchKey, "dword", value));
    EXPECT_EQ(value, (RegistryText{"42", false}));
    EXPECT_FALSE(read(scratchKey, "lone surrogate", value));
    EXPECT_FALSE(read(scratchKey, "missing", value));
    EXPECT_FALSE(read("SOFTWARE\\Trivell Tests\\No Such Key", "x", value));
    EXPECT_EQ(value, RegistryText{});

    // Any other type is read, as no text: the variable keeps what it held. Data too long for the
    // buffer is not read, whatever its type.
    storeBytes(scratchKey, "binary", REG_BINARY, "\x01\x02\x03");
    storeUnits(scratchKey, "list", REG_MULTI_SZ, std::wstring(L"C:\\a.exe\0C:\\b.exe\0", 18), true);
    storeBytes(scratchKey, "none", REG_NONE, "x");
    storeBytes(scratchKey, "qword", REG_QWORD, std::string("\x2a\0\0\0\0\0\0\0", 8));
    for (const char *name : {"binary", "list", "none", "qword"}) {
        value = {"left over", true};
        EXPECT_TRUE(read(scratchKey, name, value)) << name;
        EXPECT_EQ(value, (RegistryText{"left over", true})) << name;
    }
    storeBytes(scratchKey, "long binary", REG_BINARY, std::string(2 * 1024 + 1, 'b'));
    EXPECT_FALSE(read(scratchKey, "long binary", value));
    EXPECT_EQ(value, RegistryText{});
}

// Wine grants any rights, so the rights asked for are pinned here: reading only, which a user
// who is not an administrator is given.
TEST_F(RealRegistry, OpensKeysForReadingOnly)
{
    storeText(toolKey, "PATH", REG_SZ, folderOf(probe) + "\\missing.exe", true);
    askedRights.clear();
    platform = makeWindowsPlatform(recordingOpen);
    EXPECT_EQ(launch(), std::vector<std::string>{std::string(unavailableMessage)});
    removeKey(toolKey);
    launch();
    EXPECT_EQ(askedRights, (std::vector<REGSAM>{KEY_READ, KEY_READ, KEY_READ}));
}

TEST_F(RealRegistry, StartsTheRecordedTool)
{
    fs::remove(file(probe + ".ran"));
    storeText(toolKey, "PATH", REG_SZ, "\"" + probe + "\" from-registry", true);
    EXPECT_TRUE(launch().empty());
    EXPECT_EQ(started, 1u);
    const auto run = markOf(probe);
    ASSERT_TRUE(run);
    EXPECT_NE(run->find("from-registry"), std::string::npos) << *run;
}

class ToolFolder : public RealRegistry {
protected:
    void SetUp() override
    {
        RealRegistry::SetUp();
        folder = tempFolder() + "trivell-msinfo-" + std::to_string(::GetCurrentProcessId());
        fs::create_directories(file(folder));
        program = folder + "\\MSINFO32.EXE";
        ASSERT_TRUE(
            fs::copy_file(file(probe), file(program), fs::copy_options::overwrite_existing));
    }
    void TearDown() override
    {
        removeFolder(folder);
        RealRegistry::TearDown();
    }
    std::string folder, program;
};

TEST_F(ToolFolder, StartsTheToolInTheRecordedFolder)
{
    storeText(folderKey, "MSINFO", REG_SZ, folder, true);
    EXPECT_TRUE(launch().empty());
    EXPECT_EQ(started, 1u);
    EXPECT_TRUE(ran(program));
}

TEST_F(ToolFolder, AToolThatDoesNotStartIsNotReplacedByTheFolder)
{
    storeText(toolKey, "PATH", REG_SZ, folder + "\\missing.exe", true);
    storeText(folderKey, "MSINFO", REG_SZ, folder, true);
    EXPECT_EQ(launch(), std::vector<std::string>{std::string(unavailableMessage)});
    EXPECT_EQ(started, 0u);
}

// A string, an expandable string and a number are read as text; a value of any other type is
// read as no text, and ends the search where it stands. A value too long for the buffer is not
// read, whatever its type.
TEST_F(ToolFolder, EachTypeOfValueStartsWhatItNamesOrEndsTheSearch)
{
    const std::wstring variable = L"TRIVELL_TOOLS";
    ASSERT_TRUE(::SetEnvironmentVariableW(variable.c_str(), wide(folder).c_str()));
    const auto bytesOf = [](const std::wstring &units) {
        return std::string(reinterpret_cast<const char *>(units.data()),
                           units.size() * sizeof(wchar_t));
    };
    struct Case {
        const char *what;
        const char *key; // the value that is stored as the case says
        DWORD type;
        std::string data; // the value's bytes
        bool folderToo;   // the folder is recorded as well, as a string
        bool starts;      // the folder's program; otherwise the message
    };
    const std::wstring name = wide(program), list = name + L'\0' + L'\0';
    const std::vector<Case> cases = {
        {"the tool as an expandable string", toolKey, REG_EXPAND_SZ,
         bytesOf(L"%TRIVELL_TOOLS%\\MSINFO32.EXE" + std::wstring(1, L'\0')), false, true},
        {"the folder as an expandable string", folderKey, REG_EXPAND_SZ,
         bytesOf(L"%TRIVELL_TOOLS%" + std::wstring(1, L'\0')), false, true},
        {"an expandable tool whose variable is not set; the folder is not tried", toolKey,
         REG_EXPAND_SZ, bytesOf(L"%TRIVELL_NO_TOOLS%\\MSINFO32.EXE" + std::wstring(1, L'\0')), true,
         false},
        {"the tool as a list of strings; the folder is not tried", toolKey, REG_MULTI_SZ,
         bytesOf(list), true, false},
        {"the tool as binary data", toolKey, REG_BINARY, bytesOf(name), true, false},
        {"the tool with no type", toolKey, REG_NONE, bytesOf(name), true, false},
        {"the tool as a 64-bit number", toolKey, REG_QWORD, std::string("\x2a\0\0\0\0\0\0\0", 8),
         true, false},
        {"the folder as a list of strings", folderKey, REG_MULTI_SZ,
         bytesOf(wide(folder) + L'\0' + L'\0'), false, false},
        {"the folder as binary data", folderKey, REG_BINARY, bytesOf(wide(folder)), false, false},
        {"binary data too long to read: the folder is tried", toolKey, REG_BINARY,
         std::string(2 * 1024 + 2, 'b'), true, true},
        {"an expandable tool of 1024 characters is not read: the folder is tried", toolKey,
         REG_EXPAND_SZ, bytesOf(std::wstring(1024, L'x') + L'\0'), true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        removeKeys();
        fs::remove(file(program + ".ran"));
        storeBytes(c.key, c.key == toolKey ? "PATH" : "MSINFO", c.type, c.data);
        if (c.folderToo)
            storeText(folderKey, "MSINFO", REG_SZ, folder, true);
        const std::vector<std::string> shown = launch();
        if (c.starts) {
            EXPECT_TRUE(shown.empty());
            EXPECT_EQ(started, 1u);
            EXPECT_TRUE(ran(program));
        } else {
            EXPECT_EQ(shown, std::vector<std::string>{std::string(unavailableMessage)});
            EXPECT_EQ(started, 0u);
        }
    }
    ::SetEnvironmentVariableW(variable.c_str(), nullptr);
}

TEST_F(ToolFolder, NothingToStartGivesTheMessage)
{
    EXPECT_EQ(launch(), std::vector<std::string>{std::string(unavailableMessage)});
    EXPECT_EQ(started, 0u);
    storeText(folderKey, "MSINFO", REG_SZ, folder + "\\elsewhere", true);
    EXPECT_EQ(launch(), std::vector<std::string>{std::string(unavailableMessage)});
    EXPECT_EQ(started, 0u);
    storeText(toolKey, "PATH", REG_SZ, "", true);
    EXPECT_EQ(launch(), std::vector<std::string>{std::string(unavailableMessage)});
    EXPECT_EQ(started, 0u);
}

TEST_F(ToolFolder, FileChecksAndStartsRefuseWhatIsNotAProgramFile)
{
    EXPECT_TRUE(platform->fileExists(program));
    EXPECT_FALSE(platform->fileExists(folder));
    EXPECT_FALSE(platform->fileExists(folder + "\\MSINFO*.EXE"));
    EXPECT_FALSE(platform->fileExists(folder + "\\NOPE.EXE"));

    const std::size_t before = programs.count();
    const std::string text = folder + "\\notes.txt";
    std::ofstream(file(text)) << "not a program";
    EXPECT_THROW(platform->start({text, {}}), LaunchError);
    // Windows would hand these to the command interpreter.
    for (const std::string &script : {folder + "\\MSINFO32.BAT", folder + "\\msinfo32.cmd"}) {
        std::ofstream(file(script)) << "@echo %*> \"" << script << ".ran\"\r\n";
        EXPECT_THROW(platform->start({script, {}}), LaunchError) << script;
        EXPECT_FALSE(ran(script)) << script;
    }
    EXPECT_THROW(platform->start({"", {}}), LaunchError);
    EXPECT_THROW(platform->start({folder + "\\missing\\x.exe", {}}), LaunchError);
    EXPECT_EQ(programs.count(), before) << "started a program";
}

// With no application name, Windows would read C:\Program Files\... as "C:\Program" followed by
// arguments and start C:\Program.exe; the file that was checked is the one that must start.
class FolderWithBlanks : public RealRegistry {
protected:
    void SetUp() override
    {
        RealRegistry::SetUp();
        wchar_t programFiles[MAX_PATH] = {};
        ::GetEnvironmentVariableW(L"ProgramFiles", programFiles, MAX_PATH);
        const std::string root = text::toUtf8(programFiles).value();
        ASSERT_NE(root.find(' '), std::string::npos) << root;
        folder = root + "\\Trivell Test Tools";
        fs::create_directories(file(folder));
        program = folder + "\\MSINFO32.EXE";
        decoy = root.substr(0, root.find(' ')) + ".exe";
        for (const std::string &copy : {program, decoy})
            ASSERT_TRUE(
                fs::copy_file(file(probe), file(copy), fs::copy_options::overwrite_existing));
    }
    void TearDown() override
    {
        std::error_code ignored;
        for (const std::string &name : {decoy + ".ran", decoy})
            fs::remove(file(name), ignored);
        removeFolder(folder);
        RealRegistry::TearDown();
    }
    std::string folder, program, decoy;
};

TEST_F(FolderWithBlanks, TheRecordedFolderStartsItsOwnProgram)
{
    storeText(folderKey, "MSINFO", REG_SZ, folder, true);
    EXPECT_TRUE(launch().empty());
    EXPECT_EQ(started, 1u);
    EXPECT_TRUE(ran(program));
    EXPECT_FALSE(ran(decoy)) << "started " << decoy;
}

TEST_F(FolderWithBlanks, TheRecordedToolStartsAsWindowsRecordsIt)
{
    storeText(toolKey, "PATH", REG_SZ, program, true); // unquoted, blanks and all
    EXPECT_TRUE(launch().empty());
    EXPECT_EQ(started, 1u);
    EXPECT_TRUE(ran(program));
    EXPECT_FALSE(ran(decoy)) << "started " << decoy;
}

namespace planted {

// Where a row's value names its program: "<root>" is the row's own scratch folder, "<drive>" its
// drive ("C:") and "<rooted>" the folder without it ("\\users\\...").
std::string expand(std::string text, const std::string &root)
{
    const std::vector<std::pair<std::string, std::string>> names = {
        {"<root>", root}, {"<drive>", root.substr(0, 2)}, {"<rooted>", root.substr(2)}};
    for (const auto &[name, meaning] : names)
        for (std::size_t at; (at = text.find(name)) != std::string::npos;)
            text.replace(at, name.size(), meaning);
    return text;
}

struct Row {
    const char *what;
    const char *key; // the tool's command or the folder that holds the tool
    DWORD type;
    std::string data; // a string with the names above, or a number's bytes
    bool nul;
    std::vector<std::string> programs;  // under the row's folder: copies of the probe, or batch
                                        // files (".bat", ".cmd") that leave the same mark
    std::string started;                // the one of them that starts; none: the message
    std::vector<std::string> argv = {}; // what it reads from its command line, with the names
                                        // above; its own full name alone when empty
};

// A program of the row's folder that marks its start as the probe does.
void plant(const std::string &root, const std::string &program, const std::string &probe)
{
    const fs::path planted = file(root + "\\" + program);
    fs::create_directories(planted.parent_path());
    if (program.ends_with(".bat") || program.ends_with(".cmd")) {
        std::ofstream(planted) << "@echo %*> \"" << root << "\\" << program << ".ran\"\r\n";
        return;
    }
    ASSERT_TRUE(fs::copy_file(file(probe), planted));
}

// The words a program's C runtime gives it from the command line it was started with.
std::vector<std::string> argumentsOf(const std::string &commandLine)
{
    int count = 0;
    const std::unique_ptr<LPWSTR, decltype(&::LocalFree)> words(
        ::CommandLineToArgvW(wide(commandLine).c_str(), &count), &::LocalFree);
    std::vector<std::string> all;
    for (int i = 0; words && i < count; ++i)
        all.push_back(text::toUtf8(words.get()[i]).value());
    return all;
}

} // namespace planted

// The registry is outside input: only the file its string value names in full is started. The
// code page turns "εα" into "ea" and a full-width "ｍ" into "m", so a look-alike in
// ASCII stands beside each such name; for CJK and the longer Greek word it has only '?', and the
// ASCII tool beside them bears the word they mean. "work" is the working folder.
class PlantedPrograms : public RealRegistry {
protected:
    void SetUp() override
    {
        RealRegistry::SetUp();
        scratch = tempFolder() + "trivell-planted-" + std::to_string(::GetCurrentProcessId());
        wchar_t current[MAX_PATH] = {};
        ::GetCurrentDirectoryW(MAX_PATH, current);
        savedFolder = current;
    }
    void TearDown() override
    {
        ::SetCurrentDirectoryW(savedFolder.c_str());
        removeFolder(scratch);
        RealRegistry::TearDown();
    }
    std::string scratch;
    std::wstring savedFolder;
};

TEST_F(PlantedPrograms, OnlyTheFileAStringValueNamesInFullStarts)
{
    using planted::Row;
    const std::string greek = "εα", greekWord = "Εργαλεία", cjk = "工具", fullWidthM = "ｍ",
                      fullWidthTools = "Ｔｏｏｌｓ";
    const std::string number("\x2a\0\0\0", 4);
    const std::vector<Row> rows = {
        // The tool's command.
        {"Greek folder, its look-alike beside it",
         toolKey,
         REG_SZ,
         "<root>\\" + greek + "\\MSINFO32.EXE",
         true,
         {greek + "\\MSINFO32.EXE", "ea\\MSINFO32.EXE"},
         greek + "\\MSINFO32.EXE"},
        {"full-width m, the ASCII name beside it",
         toolKey,
         REG_SZ,
         "<root>\\Tools\\" + fullWidthM + "sinfo32.exe",
         true,
         {"Tools\\" + fullWidthM + "sinfo32.exe", "Tools\\msinfo32.exe"},
         "Tools\\" + fullWidthM + "sinfo32.exe"},
        {"CJK folder",
         toolKey,
         REG_SZ,
         "<root>\\" + cjk + "\\msinfo32.exe",
         true,
         {cjk + "\\msinfo32.exe", "Tools\\msinfo32.exe"},
         cjk + "\\msinfo32.exe"},
        {"Greek word",
         toolKey,
         REG_SZ,
         "<root>\\" + greekWord + "\\msinfo32.exe",
         true,
         {greekWord + "\\msinfo32.exe", "Ergaleia\\msinfo32.exe"},
         greekWord + "\\msinfo32.exe"},
        {"a number, and a program of that name in the working folder",
         toolKey,
         REG_DWORD,
         number,
         false,
         {"work\\42"},
         ""},
        {"a bare name, and that program in the working folder",
         toolKey,
         REG_SZ,
         "msinfo32.exe",
         true,
         {"work\\msinfo32.exe"},
         ""},
        {"a name relative to the working folder",
         toolKey,
         REG_SZ,
         "tools\\msinfo32.exe",
         true,
         {"work\\tools\\msinfo32.exe"},
         ""},
        {"a name on the working folder's drive, without its root",
         toolKey,
         REG_SZ,
         "<rooted>\\msinfo32.exe",
         true,
         {"msinfo32.exe"},
         ""},
        {"a name relative to the drive's working folder",
         toolKey,
         REG_SZ,
         "<drive>msinfo32.exe",
         true,
         {"work\\msinfo32.exe"},
         ""},
        {"a string cut short",
         toolKey,
         REG_SZ,
         "<root>\\msinfo32.exe",
         false,
         {"msinfo32.exe"},
         ""},
        {"an empty string", toolKey, REG_SZ, "", true, {"work\\msinfo32.exe"}, ""},
        {"a folder", toolKey, REG_SZ, "<root>\\tool.exe", true, {"tool.exe\\tool.exe"}, ""},
        {"an expandable string",
         toolKey,
         REG_EXPAND_SZ,
         "<root>\\msinfo32.exe",
         true,
         {"msinfo32.exe"},
         "msinfo32.exe"},
        {"a UNC name",
         toolKey,
         REG_SZ,
         "\\\\?\\<root>\\tool\\msinfo32.exe",
         true,
         {"tool\\msinfo32.exe"},
         "tool\\msinfo32.exe",
         {"\\\\?\\<root>\\tool\\msinfo32.exe"}},
        // The tool's command is one command line: a program file, found without a search or a
        // guess, and its arguments.
        {"unquoted, with arguments",
         toolKey,
         REG_SZ,
         "<root>\\MSINFO32.EXE /report x.txt",
         true,
         {"MSINFO32.EXE"},
         "MSINFO32.EXE",
         {"<root>\\MSINFO32.EXE", "/report", "x.txt"}},
        {"unquoted in a folder with blanks, with arguments, a decoy at its first blank",
         toolKey,
         REG_SZ,
         "<root>\\Tools Folder\\MSINFO32.EXE /report x.txt",
         true,
         {"Tools Folder\\MSINFO32.EXE", "Tools.exe"},
         "Tools Folder\\MSINFO32.EXE",
         {"<root>\\Tools Folder\\MSINFO32.EXE", "/report", "x.txt"}},
        {"quoted, with arguments",
         toolKey,
         REG_SZ,
         "\"<root>\\Tools Folder\\MSINFO32.EXE\" /report \"x y.txt\" a\\\"b",
         true,
         {"Tools Folder\\MSINFO32.EXE", "Tools.exe"},
         "Tools Folder\\MSINFO32.EXE",
         {"<root>\\Tools Folder\\MSINFO32.EXE", "/report", "x y.txt", "a\"b"}},
        {"the longest beginning that names a program",
         toolKey,
         REG_SZ,
         "<root>\\a b.exe c.exe /x",
         true,
         {"a b.exe", "a b.exe c.exe"},
         "a b.exe c.exe",
         {"<root>\\a b.exe c.exe", "/x"}},
        {"a shorter beginning where the longer one names no file",
         toolKey,
         REG_SZ,
         "<root>\\a b.exe c.exe /x",
         true,
         {"a b.exe"},
         "a b.exe",
         {"<root>\\a b.exe", "c.exe", "/x"}},
        {"a folder with blanks that is missing, a program at its first blank",
         toolKey,
         REG_SZ,
         "<root>\\Tools Folder\\MSINFO32.EXE",
         true,
         {"Tools.exe"},
         ""},
        {"a name without .exe, the program with it beside",
         toolKey,
         REG_SZ,
         "<root>\\msinfo32 /report x.txt",
         true,
         {"msinfo32.exe"},
         ""},
        {"a batch file", toolKey, REG_SZ, "<root>\\MSINFO32.BAT", true, {"MSINFO32.BAT"}, ""},
        {"a quoted command file with arguments",
         toolKey,
         REG_SZ,
         "\"<root>\\msinfo32.cmd\" /report x.txt",
         true,
         {"msinfo32.cmd"},
         ""},
        {"two lines",
         toolKey,
         REG_SZ,
         "<root>\\one\\MSINFO32.EXE\r\n<root>\\two\\MSINFO32.EXE",
         true,
         {"one\\MSINFO32.EXE", "two\\MSINFO32.EXE"},
         ""},
        {"a line break at the end",
         toolKey,
         REG_SZ,
         "<root>\\MSINFO32.EXE\n",
         true,
         {"MSINFO32.EXE"},
         ""},
        {"blanks after the command",
         toolKey,
         REG_SZ,
         "<root>\\MSINFO32.EXE   ",
         true,
         {"MSINFO32.EXE"},
         "MSINFO32.EXE"},
        {"blanks before the command",
         toolKey,
         REG_SZ,
         " \t<root>\\MSINFO32.EXE",
         true,
         {"MSINFO32.EXE"},
         "MSINFO32.EXE"},
        {"blanks around a quoted command and its arguments",
         toolKey,
         REG_SZ,
         "  \"<root>\\MSINFO32.EXE\"   /report   x.txt \t ",
         true,
         {"MSINFO32.EXE"},
         "MSINFO32.EXE",
         {"<root>\\MSINFO32.EXE", "/report", "x.txt"}},
        // The folder that holds the tool.
        {"Greek folder holding the tool, its look-alike beside it",
         folderKey,
         REG_SZ,
         "<root>\\" + greek,
         true,
         {greek + "\\MSINFO32.EXE", "ea\\MSINFO32.EXE"},
         greek + "\\MSINFO32.EXE"},
        {"full-width folder holding the tool, the ASCII name beside it",
         folderKey,
         REG_SZ,
         "<root>\\" + fullWidthTools,
         true,
         {fullWidthTools + "\\MSINFO32.EXE", "Tools\\MSINFO32.EXE"},
         fullWidthTools + "\\MSINFO32.EXE"},
        {"CJK folder holding the tool",
         folderKey,
         REG_SZ,
         "<root>\\" + cjk,
         true,
         {cjk + "\\MSINFO32.EXE", "Tools\\MSINFO32.EXE"},
         cjk + "\\MSINFO32.EXE"},
        {"a number for the folder, and that folder in the working folder",
         folderKey,
         REG_DWORD,
         number,
         false,
         {"work\\42\\MSINFO32.EXE"},
         ""},
        {"a folder relative to the working folder",
         folderKey,
         REG_SZ,
         "tools",
         true,
         {"work\\tools\\MSINFO32.EXE"},
         ""},
        {"a folder string cut short",
         folderKey,
         REG_SZ,
         "<root>\\tools",
         false,
         {"tools\\MSINFO32.EXE"},
         ""},
    };
    int n = 0;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        const std::string root = scratch + "\\" + std::to_string(n++);
        fs::create_directories(file(root + "\\work"));
        for (const std::string &program : row.programs)
            planted::plant(root, program, probe);
        removeKey(toolKey);
        removeKey(folderKey);
        if (row.type == REG_DWORD)
            storeBytes(row.key, row.key == toolKey ? "PATH" : "MSINFO", row.type, row.data);
        else
            storeText(row.key, row.key == toolKey ? "PATH" : "MSINFO", row.type,
                      planted::expand(row.data, root), row.nul);
        ASSERT_TRUE(::SetCurrentDirectoryW(wide(root + "\\work").c_str()));

        const std::vector<std::string> shown = launch();
        if (row.started.empty()) {
            EXPECT_EQ(shown, std::vector<std::string>{std::string(unavailableMessage)});
            EXPECT_EQ(started, 0u);
        } else {
            EXPECT_TRUE(shown.empty());
            EXPECT_EQ(started, 1u);
            const std::optional<std::string> run = markOf(root + "\\" + row.started);
            EXPECT_TRUE(run) << row.started;
            std::vector<std::string> argv = {root + "\\" + row.started};
            if (!row.argv.empty()) {
                argv.clear();
                for (const std::string &word : row.argv)
                    argv.push_back(planted::expand(word, root));
            }
            if (run) {
                EXPECT_EQ(planted::argumentsOf(*run), argv) << *run;
            }
        }
        for (const std::string &program : row.programs) {
            if (program != row.started) {
                EXPECT_FALSE(ran(root + "\\" + program)) << "started " << program;
            }
        }
        ASSERT_TRUE(::SetCurrentDirectoryW(savedFolder.c_str()));
    }
}

// Only a full name is checked or started, and exactly as given.
TEST_F(ToolFolder, NamesThatDependOnTheWorkingFolderAreNeitherCheckedNorStarted)
{
    const std::wstring saved = fs::current_path().native();
    const std::size_t before = programs.count();
    ASSERT_TRUE(::SetCurrentDirectoryW(wide(folder).c_str()));
    for (const std::string &name :
         {std::string("MSINFO32.EXE"), std::string(".\\MSINFO32.EXE"),
          folder.substr(2) + "\\MSINFO32.EXE", folder.substr(0, 2) + "MSINFO32.EXE",
          program + std::string(1, '\0') + "x", std::string("\xff")}) {
        EXPECT_FALSE(platform->fileExists(name)) << name;
        EXPECT_THROW(platform->start({name, {}}), LaunchError) << name;
    }
    ASSERT_TRUE(::SetCurrentDirectoryW(saved.c_str()));
    EXPECT_EQ(programs.count(), before) << "started a program";
}

} // namespace
} // namespace trivell::sysinfo
