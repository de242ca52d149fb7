/*
 * Runs SystemInfoLauncher against FakePlatform, so the registry, the files and the started
 * programs are scripted and no real program runs. Two tables of LaunchCase rows go through
 * expectOutcome, which sets up a new platform for each row, calls StartSysInfo once and compares
 * the programs started and the messages shown. The first table settles which source supplies the
 * tool, the second how a recorded command splits into a program and its arguments. The remaining
 * tests call GetKeyValue directly, and make platform calls throw to separate a tool that will not
 * start from failures that must reach the caller.
 */
#include "sysinfo/SystemInfoLauncher.h"

#include "FakePlatform.h"

#include <gtest/gtest.h>

#include <exception>
#include <new>
#include <stdexcept>

namespace trivell::sysinfo {
namespace {

using testing::FakePlatform;

const std::string toolKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::string folderKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
const std::string unavailable(unavailableMessage);

using Values = std::map<std::pair<std::string, std::string>, std::string>;

// One row of the tables. Rows are filled by position, so a new field belongs at the end and with a
// default; the last three have one, and rows that do not need them leave them out.
struct LaunchCase {
    std::string what;
    Values values;
    std::set<std::string> missing; // every other file exists
    std::set<std::string> unstartable;
    // The programs that did start, in order. The fake records one only after its checks pass, so
    // failed attempts do not show up here.
    std::vector<ProgramInvocation> started;
    // Whether the user is told, exactly once, that the tool is unavailable; false means not a
    // word.
    bool message;
    Values otherValues = {};               // numbers and strings cut short
    std::vector<std::string> offered = {}; // the system's own tools, outside the registry
    std::set<std::pair<std::string, std::string>> textless = {}; // of a type read as no text
};

// Plays one row on a platform and launcher of its own, so that nothing carries over from the row
// before.
void expectOutcome(const LaunchCase &c)
{
    SCOPED_TRACE(c.what);
    FakePlatform platform;
    platform.values = c.values;
    platform.otherValues = c.otherValues;
    platform.missingFiles = c.missing;
    platform.unstartable = c.unstartable;
    platform.candidates = c.offered;
    platform.textless = c.textless;
    std::vector<std::string> shown;
    // Collects each message instead of showing it, so a message given twice fails the comparison
    // below as surely as a missing one.
    SystemInfoLauncher launcher(platform, [&](const std::string &t) { shown.push_back(t); });
    launcher.StartSysInfo();
    EXPECT_EQ(platform.started, c.started);
    EXPECT_EQ(shown,
              c.message ? std::vector<std::string>{unavailable} : std::vector<std::string>{});
}

// The second part is made a std::string so that the pair's deduced type is the key type of Values;
// a bare literal would make it a pair with a char pointer. Both pairs copy the key names above,
// which must therefore be defined first.
const std::pair tool{toolKey, std::string("PATH")};
// This value names a folder, not a program: the launcher adds "\MSINFO32.EXE" to it. A folder that
// already ends in a backslash gets a second one, as a row below shows.
const std::pair folder{folderKey, std::string("MSINFO")};

// The order is the recorded tool, then the recorded folder, then the tools the system offers. A
// value that is present ends the search even when it is of no use: with "42" for the tool, the
// folder is not tried. Only among the offered tools does one that fails give way to the next.
TEST(StartSysInfo, FollowsTheLookupsInOrder)
{
    const std::string programFiles = "C:\\Program Files\\Common Files\\MSInfo\\msinfo32.exe";
    // After its title, a row gives the values, the missing files, the unstartable files, the
    // programs started and whether the message shows; then, where needed, the other values, the
    // offered tools and the textless values.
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
         {},
         {},
         {{"C:\\tools\\MSINFO32.EXE", {}}},
         false},
        {"folder with trailing backslash",
         {{folder, "C:\\tools\\"}},
         {},
         {},
         {{"C:\\tools\\\\MSINFO32.EXE", {}}},
         false},
        {"folder without the program",
         {{folder, "C:\\tools"}},
         {"C:\\tools\\MSINFO32.EXE"},
         {},
         {},
         true},
        {"first names nothing that starts; second is not tried",
         {{tool, "C:\\gone.exe"}, {folder, "C:\\tools"}},
         {},
         {"C:\\gone.exe"},
         {},
         true},
        {"first names no file; second is not tried",
         {{tool, "C:\\gone.exe"}, {folder, "C:\\tools"}},
         {"C:\\gone.exe"},
         {},
         {},
         true},
        {"an offered tool that will not start gives way to the next",
         {},
         {},
         {"/usr/bin/broken"},
         {{"/usr/bin/hardinfo", {}}},
         false,
         {},
         {"/usr/bin/broken", "/usr/bin/hardinfo"}},
        {"none of the offered tools starts", {}, {}, {"/a", "/b"}, {}, true, {}, {"/a", "/b"}},
        {"a recorded tool leaves the offered ones untried",
         {{tool, "C:\\gone.exe"}},
         {"C:\\gone.exe"},
         {},
         {},
         true,
         {},
         {"/usr/bin/hardinfo"}},
        {"a recorded folder leaves the offered ones untried",
         {{folder, "C:\\tools"}},
         {"C:\\tools\\MSINFO32.EXE"},
         {},
         {},
         true,
         {},
         {"/usr/bin/hardinfo"}},
        {"empty tool command", {{tool, ""}}, {}, {}, {}, true},
        {"nothing recorded", {}, {}, {}, {}, true},
        {"a number for the tool is not started; the folder is not tried",
         {{folder, "C:\\tools"}},
         {},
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
         {},
         {},
         {},
         true,
         {{folder, "C:\\tools"}}},
        // A list of strings, binary data: read, as no text, so the search ends there.
        {"a tool of a type read as no text; the folder is not tried",
         {{folder, "C:\\tools"}},
         {},
         {},
         {},
         true,
         {},
         {},
         {tool}},
        {"a folder of a type read as no text names none",
         {},
         {},
         {},
         {},
         true,
         {},
         {"/usr/bin/hardinfo"},
         {folder}},
    };
    // The rows are independent of one another; SCOPED_TRACE in expectOutcome puts the title of the
    // failing one into the report.
    for (const LaunchCase &c : cases)
        expectOutcome(c);
}

// The tool's command is one command line: a program file and its arguments, found without a
// search or a guess, and never a list to try.
TEST(StartSysInfo, StartsTheRecordedCommandAsOneProgramAndItsArguments)
{
    // Recorded without quotes although it holds a blank, so the launcher has to find out where the
    // program's name ends.
    const std::string programFiles = "C:\\Program Files\\MSInfo\\msinfo32.exe";
    // The fake has every file that a row does not call missing. So "C:\tools\msinfo32" and the
    // batch files do exist here and are refused for their ending alone. "C:\a b.exe c.exe /x"
    // starts "C:\a b.exe c.exe" with /x; once that file is missing, it starts "C:\a b.exe" with
    // c.exe and /x.
    const std::vector<LaunchCase> cases = {
        {"unquoted, with arguments",
         {{tool, "C:\\tools\\msinfo32.exe /report x.txt"}},
         {},
         {},
         {{"C:\\tools\\msinfo32.exe", {"/report", "x.txt"}}},
         false},
        {"unquoted in a folder with blanks, with arguments",
         {{tool, programFiles + " /report \"x y.txt\""}},
         {},
         {},
         {{programFiles, {"/report", "x y.txt"}}},
         false},
        {"the longest beginning that names a program",
         {{tool, "C:\\a b.exe c.exe /x"}},
         {},
         {},
         {{"C:\\a b.exe c.exe", {"/x"}}},
         false},
        {"a shorter beginning where the longer names no file",
         {{tool, "C:\\a b.exe c.exe /x"}},
         {"C:\\a b.exe c.exe"},
         {},
         {{"C:\\a b.exe", {"c.exe", "/x"}}},
         false},
        {"no program guessed from a beginning without .exe",
         {{tool, programFiles}},
         {programFiles},
         {},
         {},
         true},
        {"no .exe added to the whole command", {{tool, "C:\\tools\\msinfo32"}}, {}, {}, {}, true},
        {"a program file named in capitals",
         {{tool, "C:\\TOOLS\\MSINFO32.EXE"}},
         {},
         {},
         {{"C:\\TOOLS\\MSINFO32.EXE", {}}},
         false},
        {"a batch file does not start", {{tool, "C:\\tools\\MSINFO32.BAT"}}, {}, {}, {}, true},
        {"a quoted batch file does not start",
         {{tool, "\"C:\\tools\\MSINFO32.BAT\" /report x.txt"}},
         {},
         {},
         {},
         true},
        {"a command file does not start", {{tool, "C:\\tools\\msinfo32.cmd"}}, {}, {}, {}, true},
        {"a quoted name that names no file",
         {{tool, "\"C:\\my tools\\info.exe\" /all"}},
         {"C:\\my tools\\info.exe"},
         {},
         {},
         true},
        {"two lines are no command, and the folder is not tried",
         {{tool, "C:\\a\\msinfo32.exe\nC:\\b\\msinfo32.exe"}, {folder, "C:\\tools"}},
         {},
         {},
         {},
         true},
        {"two Windows lines",
         {{tool, "C:\\a\\msinfo32.exe\r\nC:\\b\\msinfo32.exe"}},
         {},
         {},
         {},
         true},
        {"a line break at the end", {{tool, "C:\\a\\msinfo32.exe\n"}}, {}, {}, {}, true},
        {"blanks around the command",
         {{tool, " \tC:\\tools\\msinfo32.exe  \t "}},
         {},
         {},
         {{"C:\\tools\\msinfo32.exe", {}}},
         false},
        {"blanks around a quoted command and its arguments",
         {{tool, "  \"C:\\my tools\\info.exe\"   /all   x  "}},
         {},
         {},
         {{"C:\\my tools\\info.exe", {"/all", "x"}}},
         false},
        {"only blanks", {{tool, " \t "}}, {}, {}, {}, true},
    };
    for (const LaunchCase &c : cases)
        expectOutcome(c);
}

// The result says whether the value exists, not whether it gave text. One variable passes through
// all four calls, so each check also depends on what the call before left in it.
TEST(GetKeyValue, GivesTheTextLeavesItOrEmptiesTheVariable)
{
    FakePlatform platform;
    platform.values[{"K", "V"}] = "text";
    platform.otherValues[{"K", "N"}] = "42";
    platform.textless.insert({"K", "B"});
    SystemInfoLauncher launcher(platform, [](const std::string &) {});
    // Starts out marked as whole, with a text that no value has, so that both parts are seen to be
    // replaced.
    RegistryText value{"left over", true};
    EXPECT_TRUE(launcher.GetKeyValue(RegistryRoot::LocalMachine, "K", "V", value));
    EXPECT_EQ(value, (RegistryText{"text", true}));
    // Text made from a number is handed over but marked as not whole; the launcher starts nothing
    // from such a value, as the table above shows.
    EXPECT_TRUE(launcher.GetKeyValue(RegistryRoot::LocalMachine, "K", "N", value));
    EXPECT_EQ(value, (RegistryText{"42", false}));
    // Filled again because the next call has to leave it alone: a text that differs from "42"
    // shows that it was not touched.
    value = {"left over", true};
    EXPECT_TRUE(launcher.GetKeyValue(RegistryRoot::LocalMachine, "K", "B", value));
    EXPECT_EQ(value, (RegistryText{"left over", true})) << "a value read as no text";
    // The variable still holds "left over" here, so the empty text afterwards is the work of this
    // call.
    EXPECT_FALSE(launcher.GetKeyValue(RegistryRoot::LocalMachine, "K", "missing", value));
    EXPECT_EQ(value, RegistryText{});
}

// Only a tool that will not start is a tool that is unavailable; what else fails is a fault of
// the program, which its caller must hear of.
TEST(StartSysInfo, OnlyAToolThatWillNotStartGivesTheMessage)
{
    using Call = FakePlatform::Call;
    // A platform call that throws, and what must come of it: the message, or the same exception
    // passed on to the caller.
    struct Case {
        const char *what;
        Call call;
        std::exception_ptr thrown;
        bool message;
    };
    // One exception object shared by several rows, which is enough since each row compares only
    // with its own pointer.
    const auto outOfMemory = std::make_exception_ptr(std::bad_alloc());
    const std::vector<Case> cases = {
        {"the tool will not start", Call::Start, std::make_exception_ptr(LaunchError("no")), true},
        {"memory runs out as it starts", Call::Start, outOfMemory, false},
        {"memory runs out as the registry is read", Call::ReadValue, outOfMemory, false},
        {"the file check fails", Call::FileExists,
         std::make_exception_ptr(std::logic_error("fault")), false},
        {"memory runs out as the tools are looked for", Call::ToolCandidates, outOfMemory, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        FakePlatform platform;
        // The recorded folder leads to the file check and the start; with the folder's value
        // missing, the system's own tools are looked for.
        if (c.call != Call::ToolCandidates)
            platform.values[folder] = "C:\\tools";
        // The fake throws this at the start of the call, before it looks at its scripted values,
        // and does so each time.
        platform.throws[c.call] = c.thrown;
        int shown = 0;
        SystemInfoLauncher launcher(platform, [&](const std::string &t) {
            EXPECT_EQ(t, unavailable);
            ++shown;
        });
        // Twice on the same launcher, so that a failure which left it unusable or silent would
        // show at the second attempt.
        for (int attempt = 1; attempt <= 2; ++attempt) {
            if (c.message) {
                launcher.StartSysInfo();
                // One message for each attempt: 1 after the first, 2 after the second.
                EXPECT_EQ(shown, attempt) << "and the button can be used again";
            } else {
                // Stays null when nothing is thrown, and null never equals the row's exception, so
                // a swallowed failure is caught by the comparison below.
                std::exception_ptr caught;
                try {
                    launcher.StartSysInfo();
                } catch (...) {
                    caught = std::current_exception();
                }
                // Equal pointers refer to the same exception object, so a launcher that caught the
                // failure and threw a new one, even of the same type, would not pass.
                EXPECT_EQ(caught, c.thrown) << "the failure itself goes on";
                // A failure that goes on to the caller must not also be reported to the user as an
                // unavailable tool.
                EXPECT_EQ(shown, 0);
            }
        }
    }
}

} // namespace
} // namespace trivell::sysinfo
