#include "FakePlatform.h"
#include "sysinfo/SystemInfoLauncher.h"

#include <gtest/gtest.h>

namespace trivell::sysinfo {
namespace {

using testing::FakePlatform;
using testing::StoredValue;

const std::string toolKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::string folderKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
const std::string unavailable(unavailableMessage);

struct ReadCase {
    std::string what;
    bool keyExists;
    std::optional<StoredValue> stored;
    bool read;
    std::string text;
};

std::string chars(std::size_t n)
{
    return std::string(n, 'x');
}

TEST(GetKeyValue, ReadsEachKindOfStoredValue)
{
    const std::string nul(1, '\0');
    const std::vector<ReadCase> cases = {
        {"missing key", false, std::nullopt, false, ""},
        {"missing value", true, std::nullopt, false, ""},
        {"text", true, StoredValue{win32::regSz, "ABC" + nul}, true, "ABC"},
        {"empty text", true, StoredValue{win32::regSz, nul}, true, ""},
        {"zero bytes", true, StoredValue{win32::regSz, ""}, true, ""},
        {"no terminating NUL", true, StoredValue{win32::regSz, "AB"}, true, "AB"},
        {"1023 characters", true, StoredValue{win32::regSz, chars(1023) + nul}, true, chars(1023)},
        {"1024 characters, no NUL", true, StoredValue{win32::regSz, chars(1024)}, true,
         chars(1024)},
        {"1024 characters and NUL", true, StoredValue{win32::regSz, chars(1024) + nul}, false, ""},
        {"longer", true, StoredValue{win32::regSz, chars(5000)}, false, ""},
        {"dword", true, StoredValue{win32::regDword, std::string("\x2a\0\0\0", 4)}, true, "42"},
        {"large dword", true, StoredValue{win32::regDword, std::string("\xff\xff\xff\xff", 4)},
         true, "4294967295"},
        {"expandable text", true, StoredValue{win32::regExpandSz, "%WINDIR%" + nul}, false, ""},
        {"binary", true, StoredValue{win32::regBinary, "\x01\x02"}, false, ""},
    };
    for (const ReadCase &c : cases) {
        SCOPED_TRACE(c.what);
        FakePlatform platform;
        if (c.keyExists) {
            platform.keys["K"];
            if (c.stored)
                platform.keys["K"]["V"] = *c.stored;
        }
        SystemInfoLauncher launcher(platform, [](const std::string &) {});
        std::string value = "left over";
        EXPECT_EQ(launcher.GetKeyValue(RegistryRoot::LocalMachine, "K", "V", value), c.read);
        EXPECT_EQ(value, c.text);
        EXPECT_EQ(platform.lastAccess, 0x2003Fu);
        EXPECT_EQ(platform.openHandles, 0) << "every opened key is closed once";
    }
}

struct LaunchCase {
    std::string what;
    std::map<std::string, std::map<std::string, StoredValue>> keys;
    std::set<std::string> files;
    std::set<std::string> unstartable;
    std::vector<std::string> started;
    bool message;
};

StoredValue text(const std::string &s)
{
    return {win32::regSz, s + std::string(1, '\0')};
}

TEST(StartSysInfo, FollowsTheLookupsInOrder)
{
    const std::vector<LaunchCase> cases = {
        {"tool recorded",
         {{toolKey, {{"PATH", text("C:\\tools\\msinfo32.exe")}}}},
         {},
         {},
         {"C:\\tools\\msinfo32.exe"},
         false},
        {"folder recorded",
         {{folderKey, {{"MSINFO", text("C:\\tools")}}}},
         {"C:\\tools\\MSINFO32.EXE"},
         {},
         {"C:\\tools\\MSINFO32.EXE"},
         false},
        {"folder with trailing backslash",
         {{folderKey, {{"MSINFO", text("C:\\tools\\")}}}},
         {"C:\\tools\\\\MSINFO32.EXE"},
         {},
         {"C:\\tools\\\\MSINFO32.EXE"},
         false},
        {"folder without the program",
         {{folderKey, {{"MSINFO", text("C:\\tools")}}}},
         {},
         {},
         {},
         true},
        {"first names nothing that starts; second is not tried",
         {{toolKey, {{"PATH", text("C:\\gone.exe")}}},
          {folderKey, {{"MSINFO", text("C:\\tools")}}}},
         {"C:\\tools\\MSINFO32.EXE"},
         {"C:\\gone.exe"},
         {},
         true},
        {"empty tool command", {{toolKey, {{"PATH", text("")}}}}, {}, {}, {}, true},
        {"zero-length tool command", {{toolKey, {{"PATH", {win32::regSz, ""}}}}}, {}, {}, {}, true},
        {"tool key without its value falls back",
         {{toolKey, {}}, {folderKey, {{"MSINFO", text("D:\\x")}}}},
         {"D:\\x\\MSINFO32.EXE"},
         {},
         {"D:\\x\\MSINFO32.EXE"},
         false},
        {"nothing recorded", {}, {}, {}, {}, true},
    };
    for (const LaunchCase &c : cases) {
        SCOPED_TRACE(c.what);
        FakePlatform platform;
        platform.keys = c.keys;
        platform.existingFiles = c.files;
        platform.unstartable = c.unstartable;
        std::vector<std::string> shown;
        SystemInfoLauncher launcher(platform, [&](const std::string &t) { shown.push_back(t); });
        launcher.StartSysInfo();
        EXPECT_EQ(platform.started, c.started);
        EXPECT_EQ(shown,
                  c.message ? std::vector<std::string>{unavailable} : std::vector<std::string>{});
        EXPECT_EQ(platform.openHandles, 0);
    }
}

TEST(StartSysInfo, AnyFailureGivesTheMessageAndCanBeRetried)
{
    struct Throwing : FakePlatform {
        long openKey(RegistryRoot, const std::string &, std::uint32_t, KeyHandle &) override
        {
            throw std::runtime_error("registry gone");
        }
    } platform;
    int shown = 0;
    SystemInfoLauncher launcher(platform, [&](const std::string &t) {
        EXPECT_EQ(t, unavailable);
        ++shown;
    });
    launcher.StartSysInfo();
    launcher.StartSysInfo();
    EXPECT_EQ(shown, 2);
}

} // namespace
} // namespace trivell::sysinfo
