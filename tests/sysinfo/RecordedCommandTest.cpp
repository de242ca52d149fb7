/*
 * Checks the text handling behind recorded commands: choosing the program file and its arguments,
 * splitting argument text by the Windows rules, and quoting a single argument. recordedProgram
 * asks a callback which files exist, so each case brings its own set of files and the test can see
 * what was asked. Quoting and splitting are also checked against each other: windowsArguments must
 * read back what quoteWindowsArgument wrote.
 */
#include "sysinfo/RecordedCommand.h"

#include <gtest/gtest.h>

#include <set>

namespace trivell::sysinfo {
namespace {

// Which program a recorded command starts, with the files that exist beside it.
TEST(RecordedProgram, FindsOneExistingProgramFileAndItsArguments)
{
    struct Case {
        std::string command;
        std::set<std::string> files;
        // Holds nullopt where the command must start nothing, even if some of the files listed
        // exist.
        std::optional<ProgramInvocation> program;
    };
    const std::string programFiles = "C:\\Program Files\\MSInfo\\msinfo32.exe";
    // In "C:\a b.exe c.exe d" two beginnings end in .exe, and the longer one that exists wins,
    // leaving "d" as its argument. If only "C:\a b.exe" exists, the arguments are "c.exe" and "d".
    // The whole text does not end in .exe, so a file of that name is not accepted. Likewise
    // "C:\Program.exe" is not taken for "C:\Program Files\...", since that would mean adding an
    // ending.
    const std::vector<Case> cases = {
        {"", {}, std::nullopt},
        {"C:\\tools\\msinfo32.exe",
         {"C:\\tools\\msinfo32.exe"},
         ProgramInvocation{"C:\\tools\\msinfo32.exe", {}}},
        {programFiles, {programFiles, "C:\\Program.exe"}, ProgramInvocation{programFiles, {}}},
        {programFiles, {"C:\\Program.exe"}, std::nullopt},
        {programFiles + " /report x.txt",
         {programFiles},
         ProgramInvocation{programFiles, {"/report", "x.txt"}}},
        {"C:\\a b.exe c.exe d",
         {"C:\\a b.exe", "C:\\a b.exe c.exe"},
         ProgramInvocation{"C:\\a b.exe c.exe", {"d"}}},
        {"C:\\a b.exe c.exe d", {"C:\\a b.exe"}, ProgramInvocation{"C:\\a b.exe", {"c.exe", "d"}}},
        {"C:\\a b.exe c.exe d", {"C:\\a b.exe c.exe d"}, std::nullopt},
        {"C:\\tools\\msinfo32", {"C:\\tools\\msinfo32", "C:\\tools\\msinfo32.exe"}, std::nullopt},
        {"C:\\T\\MSINFO32.EXE",
         {"C:\\T\\MSINFO32.EXE"},
         ProgramInvocation{"C:\\T\\MSINFO32.EXE", {}}},
        {"C:\\T\\x.Exe", {"C:\\T\\x.Exe"}, ProgramInvocation{"C:\\T\\x.Exe", {}}},
        {"C:\\T\\MSINFO32.BAT", {"C:\\T\\MSINFO32.BAT"}, std::nullopt},
        {"C:\\T\\x.cmd", {"C:\\T\\x.cmd"}, std::nullopt},
        {"C:\\T\\x.com", {"C:\\T\\x.com"}, std::nullopt},
        {"C:\\T\\x.exe.txt", {"C:\\T\\x.exe.txt"}, std::nullopt},
        {".exe", {".exe"}, std::nullopt},
        {"\"C:\\my tools\\info.exe\" /all \"two words\" $HOME;",
         {"C:\\my tools\\info.exe"},
         ProgramInvocation{"C:\\my tools\\info.exe", {"/all", "two words", "$HOME;"}}},
        {"\"C:\\my tools\\info.exe\"", {}, std::nullopt},
        {"\"C:\\my tools\\x.bat\" /c", {"C:\\my tools\\x.bat"}, std::nullopt},
        {"\"C:\\unterminated.exe",
         {"C:\\unterminated.exe"},
         ProgramInvocation{"C:\\unterminated.exe", {}}},
        {"\"C:\\x.exe\"/all", {"C:\\x.exe"}, ProgramInvocation{"C:\\x.exe", {"/all"}}},
        {"  C:\\x.exe \t", {"C:\\x.exe"}, ProgramInvocation{"C:\\x.exe", {}}},
        {"C:\\x.exe   /a  b  ", {"C:\\x.exe"}, ProgramInvocation{"C:\\x.exe", {"/a", "b"}}},
        {"\t\"C:\\x y.exe\"  /a ", {"C:\\x y.exe"}, ProgramInvocation{"C:\\x y.exe", {"/a"}}},
        {"C:\\x.exe\nC:\\y.exe", {"C:\\x.exe", "C:\\y.exe"}, std::nullopt},
        {"C:\\x.exe\r\n", {"C:\\x.exe"}, std::nullopt},
        {"\"C:\\x.exe\" /a\rb", {"C:\\x.exe"}, std::nullopt},
    };
    for (const auto &c : cases) {
        // Keeps each name the search asks about. A lookup of a name that is no program file, such
        // as "C:\Program", fails the test even when the result is right.
        std::vector<std::string> asked;
        const auto exists = [&](const std::string &file) {
            asked.push_back(file);
            return c.files.count(file) > 0;
        };
        EXPECT_EQ(recordedProgram(c.command, exists), c.program) << c.command;
        for (const std::string &file : asked)
            EXPECT_TRUE(isProgramFileName(file)) << c.command << ": asked for " << file;
    }
}

// What a Windows program reads from the text after its name, as its C runtime reads it.
TEST(WindowsArguments, ReadsWordsAsWindowsProgramsDo)
{
    // Backslashes are plain text unless a quote follows them. Before a quote, each pair gives one
    // backslash and an odd one left over makes the quote literal: three backslashes and a quote
    // give one backslash and a quote. Inside quotes, a doubled quote gives one quote.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"", {}},
        {"  \t ", {}},
        {" /report x.txt", {"/report", "x.txt"}},
        {" a\tb  c ", {"a", "b", "c"}},
        {" \"two words\" \"\"", {"two words", ""}},
        {" C:\\dir\\ x", {"C:\\dir\\", "x"}},
        {" \"C:\\dir with blank\\\\\"", {"C:\\dir with blank\\"}},
        {" a\\\"b", {"a\"b"}},
        {" a\\\\\\\"b", {"a\\\"b"}},
        {" \"say \"\"hi\"\"\"", {"say \"hi\""}},
        {" ab\"c d\"e", {"abc de"}},
        {" \"open ended", {"open ended"}},
    };
    for (const auto &[text, words] : cases)
        EXPECT_EQ(windowsArguments(text), words) << text;
}

TEST(QuoteWindowsArgument, QuotesOnlyWhatNeedsIt)
{
    // Blanks, quotes and empty text call for quoting; backslashes alone do not. In the last row
    // the two backslashes before the quote are doubled to four and a fifth escapes the quote. A
    // backslash at the end is doubled so that it does not escape the closing quote.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"C:\\tools\\msinfo32.exe", "C:\\tools\\msinfo32.exe"},
        {"C:\\Program Files\\x.exe", "\"C:\\Program Files\\x.exe\""},
        {"", "\"\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"C:\\dir with blank\\", "\"C:\\dir with blank\\\\\""},
        {"a\\\\\"b", "\"a\\\\\\\\\\\"b\""},
    };
    for (const auto &[argument, quoted] : cases) {
        EXPECT_EQ(quoteWindowsArgument(argument), quoted) << argument;
        // The blank in front makes the text look like what follows a program name. Reading it must
        // give exactly one word, equal to the argument, even when that is empty.
        EXPECT_EQ(windowsArguments(" " + quoted), std::vector<std::string>{argument}) << argument;
    }
}

} // namespace
} // namespace trivell::sysinfo
