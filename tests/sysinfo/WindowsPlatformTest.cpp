// The launcher against the real Win32 registry and process start (run under Wine in CI).
#include "sysinfo/SystemInfoLauncher.h"
#include "sysinfo/WindowsPlatform.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace trivell::sysinfo {
namespace {

const char *const scratchKey = "SOFTWARE\\Trivell Tests";
const char *const toolKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const char *const folderKey = "SOFTWARE\\Microsoft\\Shared Tools Location";

std::string folderOf(const std::string &file)
{
    return file.substr(0, file.find_last_of('\\'));
}

std::string ownFolder()
{
    char self[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, self, MAX_PATH);
    return folderOf(self);
}

// Stores a value exactly as given: the wide API with a byte count, so a string can be stored
// without its terminating NUL or with no data at all, which reg.exe cannot do.
void storeText(const char *key, const char *name, DWORD type, const std::string &text, bool nul)
{
    std::wstring wide(text.begin(), text.end());
    const DWORD bytes = DWORD((wide.size() + (nul ? 1 : 0)) * sizeof(wchar_t));
    HKEY handle = nullptr;
    ASSERT_EQ(::RegCreateKeyExA(HKEY_LOCAL_MACHINE, key, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                &handle, nullptr),
              ERROR_SUCCESS);
    const std::wstring wideName(name, name + std::strlen(name));
    ASSERT_EQ(::RegSetValueExW(handle, wideName.c_str(), 0, type,
                               reinterpret_cast<const BYTE *>(wide.c_str()), bytes),
              ERROR_SUCCESS);
    ::RegCloseKey(handle);
}

void storeBytes(const char *key, const char *name, DWORD type, const std::string &bytes)
{
    HKEY handle = nullptr;
    ASSERT_EQ(::RegCreateKeyExA(HKEY_LOCAL_MACHINE, key, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                &handle, nullptr),
              ERROR_SUCCESS);
    ASSERT_EQ(::RegSetValueExA(handle, name, 0, type, reinterpret_cast<const BYTE *>(bytes.data()),
                               DWORD(bytes.size())),
              ERROR_SUCCESS);
    ::RegCloseKey(handle);
}

void removeKey(const char *key)
{
    ::RegDeleteTreeA(HKEY_LOCAL_MACHINE, key);
    ::RegDeleteKeyA(HKEY_LOCAL_MACHINE, key);
}

// Every access mask the platform asked for, through the real RegOpenKeyExA.
std::vector<REGSAM> askedRights;
LSTATUS WINAPI recordingOpen(HKEY root, LPCSTR name, DWORD options, REGSAM access, PHKEY key)
{
    askedRights.push_back(access);
    return ::RegOpenKeyExA(root, name, options, access, key);
}

class RealRegistry : public ::testing::Test {
protected:
    void SetUp() override { removeKeys(); }
    // Not SetUp(), which would set a derived fixture's files up again.
    void TearDown() override { removeKeys(); }

    static void removeKeys()
    {
        for (const char *key : {scratchKey, toolKey, folderKey})
            removeKey(key);
    }

    bool read(const char *key, const char *name, std::string &value)
    {
        return SystemInfoLauncher(*platform, [](const std::string &) {})
            .GetKeyValue(RegistryRoot::LocalMachine, key, name, value);
    }

    std::vector<std::string> launch()
    {
        std::vector<std::string> shown;
        SystemInfoLauncher(*platform, [&](const std::string &t) {
            shown.push_back(t);
        }).StartSysInfo();
        return shown;
    }

    // The probe leaves "<program>.ran" holding its command line; wait for it a little.
    static std::optional<std::string> waitForRun(const std::string &program)
    {
        const std::string mark = program + ".ran";
        for (int i = 0; i < 400; ++i) {
            std::ifstream in(mark);
            if (in) {
                std::stringstream text;
                text << in.rdbuf();
                return text.str();
            }
            ::Sleep(25);
        }
        return std::nullopt;
    }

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
    const std::vector<Case> cases = {
        {"text", REG_SZ, "ABC", true, true, "ABC"},
        {"empty", REG_SZ, "", true, true, ""},
        {"unterminated", REG_SZ, "AB", false, true, "AB"},
        {"zero bytes", REG_SZ, "", false, true, ""},
        {"1023", REG_SZ, chars1023, true, true, chars1023},
        {"1024", REG_SZ, chars1024, true, false, ""},
        {"expandable", REG_EXPAND_SZ, "%SystemRoot%", true, false, ""},
    };
    for (const Case &c : cases)
        storeText(scratchKey, c.name, c.type, c.data, c.nul);
    storeBytes(scratchKey, "dword", REG_DWORD, std::string("\x2a\0\0\0", 4));
    storeBytes(scratchKey, "binary", REG_BINARY, "\x01\x02\x03");

    for (const Case &c : cases) {
        std::string value = "left over";
        EXPECT_EQ(read(scratchKey, c.name, value), c.read) << c.name;
        EXPECT_EQ(value, c.text) << c.name;
    }

    // A full buffer with no NUL: Windows hands over the 1024 characters, Wine asks for room for
    // a NUL. Either way the value is whole or not read, never cut short.
    storeText(scratchKey, "1024 unterminated", REG_SZ, chars1024, false);
    std::string value = "left over";
    if (read(scratchKey, "1024 unterminated", value))
        EXPECT_EQ(value, chars1024);
    else
        EXPECT_EQ(value, "");

    EXPECT_TRUE(read(scratchKey, "dword", value));
    EXPECT_EQ(value, "42");
    EXPECT_FALSE(read(scratchKey, "binary", value));
    EXPECT_FALSE(read(scratchKey, "missing", value));
    EXPECT_FALSE(read("SOFTWARE\\Trivell Tests\\No Such Key", "x", value));
    EXPECT_EQ(value, "");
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
    ::DeleteFileA((probe + ".ran").c_str());
    storeText(toolKey, "PATH", REG_SZ, "\"" + probe + "\" from-registry", true);
    EXPECT_TRUE(launch().empty());
    const auto run = waitForRun(probe);
    ASSERT_TRUE(run);
    EXPECT_NE(run->find("from-registry"), std::string::npos) << *run;
}

class ToolFolder : public RealRegistry {
protected:
    void SetUp() override
    {
        RealRegistry::SetUp();
        char temp[MAX_PATH] = {};
        ::GetTempPathA(MAX_PATH, temp);
        folder = std::string(temp) + "trivell-msinfo-" + std::to_string(::GetCurrentProcessId());
        ::CreateDirectoryA(folder.c_str(), nullptr);
        program = folder + "\\MSINFO32.EXE";
        ASSERT_TRUE(::CopyFileA(probe.c_str(), program.c_str(), FALSE));
    }
    void TearDown() override
    {
        ::DeleteFileA((program + ".ran").c_str());
        ::DeleteFileA(program.c_str());
        ::RemoveDirectoryA(folder.c_str());
        RealRegistry::TearDown();
    }
    std::string folder, program;
};

TEST_F(ToolFolder, StartsTheToolInTheRecordedFolder)
{
    storeText(folderKey, "MSINFO", REG_SZ, folder, true);
    EXPECT_TRUE(launch().empty());
    EXPECT_TRUE(waitForRun(program));
}

TEST_F(ToolFolder, AToolThatDoesNotStartIsNotReplacedByTheFolder)
{
    storeText(toolKey, "PATH", REG_SZ, folder + "\\missing.exe", true);
    storeText(folderKey, "MSINFO", REG_SZ, folder, true);
    EXPECT_EQ(launch(), std::vector<std::string>{std::string(unavailableMessage)});
    ::Sleep(200);
    EXPECT_FALSE(std::ifstream(program + ".ran"));
}

TEST_F(ToolFolder, NothingToStartGivesTheMessage)
{
    EXPECT_EQ(launch(), std::vector<std::string>{std::string(unavailableMessage)});
    storeText(folderKey, "MSINFO", REG_SZ, folder + "\\elsewhere", true);
    EXPECT_EQ(launch(), std::vector<std::string>{std::string(unavailableMessage)});
    storeText(toolKey, "PATH", REG_SZ, "", true);
    EXPECT_EQ(launch(), std::vector<std::string>{std::string(unavailableMessage)});
}

TEST_F(ToolFolder, FileChecksAndStartsRefuseWhatIsNotAProgramFile)
{
    EXPECT_TRUE(platform->fileExists(program));
    EXPECT_FALSE(platform->fileExists(folder));
    EXPECT_FALSE(platform->fileExists(folder + "\\MSINFO*.EXE"));
    EXPECT_FALSE(platform->fileExists(folder + "\\NOPE.EXE"));

    const std::string text = folder + "\\notes.txt";
    std::ofstream(text) << "not a program";
    EXPECT_THROW(platform->start({text, {}}), LaunchError);
    EXPECT_THROW(platform->start({"", {}}), LaunchError);
    EXPECT_THROW(platform->start({folder + "\\missing\\x.exe", {}}), LaunchError);
    ::DeleteFileA(text.c_str());
}

// With no application name, Windows would read C:\Program Files\... as "C:\Program" followed by
// arguments and start C:\Program.exe; the file that was checked is the one that must start.
class FolderWithBlanks : public RealRegistry {
protected:
    void SetUp() override
    {
        RealRegistry::SetUp();
        char programFiles[MAX_PATH] = {};
        ::GetEnvironmentVariableA("ProgramFiles", programFiles, MAX_PATH);
        ASSERT_NE(std::string(programFiles).find(' '), std::string::npos) << programFiles;
        folder = std::string(programFiles) + "\\Trivell Test Tools";
        ::CreateDirectoryA(folder.c_str(), nullptr);
        program = folder + "\\MSINFO32.EXE";
        decoy = std::string(programFiles).substr(0, std::string(programFiles).find(' ')) + ".exe";
        ASSERT_TRUE(::CopyFileA(probe.c_str(), program.c_str(), FALSE));
        ASSERT_TRUE(::CopyFileA(probe.c_str(), decoy.c_str(), FALSE));
    }
    void TearDown() override
    {
        for (const std::string &file : {program + ".ran", program, decoy + ".ran", decoy})
            ::DeleteFileA(file.c_str());
        ::RemoveDirectoryA(folder.c_str());
        RealRegistry::TearDown();
    }
    std::string folder, program, decoy;
};

TEST_F(FolderWithBlanks, TheRecordedFolderStartsItsOwnProgram)
{
    storeText(folderKey, "MSINFO", REG_SZ, folder, true);
    EXPECT_TRUE(launch().empty());
    EXPECT_TRUE(waitForRun(program));
    EXPECT_FALSE(std::ifstream(decoy + ".ran")) << "started " << decoy;
}

TEST_F(FolderWithBlanks, TheRecordedToolStartsAsWindowsRecordsIt)
{
    storeText(toolKey, "PATH", REG_SZ, program, true); // unquoted, blanks and all
    EXPECT_TRUE(launch().empty());
    EXPECT_TRUE(waitForRun(program));
    EXPECT_FALSE(std::ifstream(decoy + ".ran")) << "started " << decoy;
}

} // namespace
} // namespace trivell::sysinfo
