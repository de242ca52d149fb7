#include "sysinfo/RecordedCommand.h"

#include <gtest/gtest.h>

namespace trivell::sysinfo {
namespace {

TEST(ProgramsIn, ReadsEachLineAsOneProgram)
{
    struct Case {
        std::string command;
        std::vector<Program> programs;
    };
    const std::vector<Case> cases = {
        {"", {{"", {}}}},
        {"/usr/bin/hardinfo", {{"/usr/bin/hardinfo", {}}}},
        {"C:\\Program Files\\MSInfo\\msinfo32.exe",
         {{"C:\\Program Files\\MSInfo\\msinfo32.exe", {}}}},
        {"/tmp/x/sp ace/hardinfo2", {{"/tmp/x/sp ace/hardinfo2", {}}}},
        {"/odd\t'name\"/tool", {{"/odd\t'name\"/tool", {}}}},
        {"\"C:\\my tools\\info.exe\" /all \"two words\" $HOME;",
         {{"C:\\my tools\\info.exe", {"/all", "two words", "$HOME;"}}}},
        {"\"C:\\unterminated", {{"C:\\unterminated", {}}}},
        {"/a/first\n/b/second\r\n/c/third",
         {{"/a/first", {}}, {"/b/second", {}}, {"/c/third", {}}}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(programsIn(c.command), c.programs) << c.command;
}

TEST(QuoteWindowsArgument, QuotesOnlyWhatNeedsIt)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"C:\\tools\\msinfo32.exe", "C:\\tools\\msinfo32.exe"},
        {"C:\\Program Files\\x.exe", "\"C:\\Program Files\\x.exe\""},
        {"", "\"\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"C:\\dir with blank\\", "\"C:\\dir with blank\\\\\""},
        {"a\\\\\"b", "\"a\\\\\\\\\\\"b\""},
    };
    for (const auto &[argument, quoted] : cases)
        EXPECT_EQ(quoteWindowsArgument(argument), quoted) << argument;
}

} // namespace
} // namespace trivell::sysinfo
