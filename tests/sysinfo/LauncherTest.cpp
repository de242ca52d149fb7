#include "sysinfo/SystemInfoLauncher.h"

#include "FakePlatform.h"

#include <gtest/gtest.h>

namespace trivell::sysinfo {
namespace {

using testing::FakePlatform;

const std::string toolKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::string folderKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
const std::string unavailable(unavailableMessage);

using Values = std::map<std::pair<std::string, std::string>, std::string>;

struct LaunchCase {
    std::string what;
    Values values;
    std::set<std::string> files;
    std::set<std::string> unstartable;
    std::vector<Program> started;
    bool message;
    Values otherValues = {}; // numbers and strings cut short
};

TEST(StartSysInfo, FollowsTheLookupsInOrder)
{
    const std::pair tool{toolKey, std::string("PATH")};
    const std::pair folder{folderKey, std::string("MSINFO")};
    const std::string programFiles = "C:\\Program Files\\Common Files\\MSInfo\\msinfo32.exe";
    const std::vector<LaunchCase> cases = {
        {"tool recorded",
         {{tool, "C:\\tools\\msinfo32.exe"}},
         {},
         {},
         {{"C:\\tools\\msinfo32.exe", {}}},
         false},
        {"tool in a folder with blanks, as Windows records it",
         {{tool, programFiles}},
         {},
         {},
         {{programFiles, {}}},
         false},
        {"quoted tool with arguments",
         {{tool, "\"C:\\my tools\\info.exe\" /all \"two words\""}},
         {},
         {},
         {{"C:\\my tools\\info.exe", {"/all", "two words"}}},
         false},
        {"folder recorded",
         {{folder, "C:\\tools"}},
         {"C:\\tools\\MSINFO32.EXE"},
         {},
         {{"C:\\tools\\MSINFO32.EXE", {}}},
         false},
        {"folder with trailing backslash",
         {{folder, "C:\\tools\\"}},
         {"C:\\tools\\\\MSINFO32.EXE"},
         {},
         {{"C:\\tools\\\\MSINFO32.EXE", {}}},
         false},
        {"folder without the program", {{folder, "C:\\tools"}}, {}, {}, {}, true},
        {"first names nothing that starts; second is not tried",
         {{tool, "C:\\gone.exe"}, {folder, "C:\\tools"}},
         {"C:\\tools\\MSINFO32.EXE"},
         {"C:\\gone.exe"},
         {},
         true},
        {"a listed tool that will not start gives way to the next",
         {{tool, "/usr/bin/broken\n/usr/bin/hardinfo"}},
         {},
         {"/usr/bin/broken"},
         {{"/usr/bin/hardinfo", {}}},
         false},
        {"none of the listed tools starts", {{tool, "/a\n/b"}}, {}, {"/a", "/b"}, {}, true},
        {"empty tool command", {{tool, ""}}, {}, {}, {}, true},
        {"nothing recorded", {}, {}, {}, {}, true},
        {"a number for the tool is not started; the folder is not tried",
         {{folder, "C:\\tools"}},
         {"C:\\tools\\MSINFO32.EXE"},
         {},
         {},
         true,
         {{tool, "42"}}},
        {"a tool string cut short is not started",
         {},
         {},
         {},
         {},
         true,
         {{tool, "C:\\tools\\msinfo32.exe"}}},
        {"a folder string cut short is not searched",
         {},
         {"C:\\tools\\MSINFO32.EXE"},
         {},
         {},
         true,
         {{folder, "C:\\tools"}}},
    };
    for (const LaunchCase &c : cases) {
        SCOPED_TRACE(c.what);
        FakePlatform platform;
        platform.values = c.values;
        platform.otherValues = c.otherValues;
        platform.existingFiles = c.files;
        platform.unstartable = c.unstartable;
        std::vector<std::string> shown;
        SystemInfoLauncher launcher(platform, [&](const std::string &t) { shown.push_back(t); });
        launcher.StartSysInfo();
        EXPECT_EQ(platform.started, c.started);
        EXPECT_EQ(shown,
                  c.message ? std::vector<std::string>{unavailable} : std::vector<std::string>{});
    }
}

TEST(GetKeyValue, GivesTheTextOrEmptiesTheVariable)
{
    FakePlatform platform;
    platform.values[{"K", "V"}] = "text";
    platform.otherValues[{"K", "N"}] = "42";
    SystemInfoLauncher launcher(platform, [](const std::string &) {});
    std::string value = "left over";
    EXPECT_TRUE(launcher.GetKeyValue(RegistryRoot::LocalMachine, "K", "V", value));
    EXPECT_EQ(value, "text");
    EXPECT_TRUE(launcher.GetKeyValue(RegistryRoot::LocalMachine, "K", "N", value));
    EXPECT_EQ(value, "42");
    EXPECT_FALSE(launcher.GetKeyValue(RegistryRoot::LocalMachine, "K", "missing", value));
    EXPECT_EQ(value, "");
}

TEST(StartSysInfo, AnyFailureGivesTheMessageAndCanBeRetried)
{
    struct Throwing : FakePlatform {
        std::optional<RegistryText> readText(RegistryRoot, const std::string &,
                                             const std::string &) override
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
