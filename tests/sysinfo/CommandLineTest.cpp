/*
 * Checks splitCommandLine against a table of commands and the words each must give. Blanks and
 * tabs part words, single or double quotes hold them together and are dropped, and shell signs
 * such as $, *, ; and | stay plain text.
 */
#include "sysinfo/CommandLine.h"

#include <gtest/gtest.h>

namespace trivell::sysinfo {
namespace {

using Words = std::vector<std::string>;

TEST(SplitCommandLine, HonoursQuotesAndExpandsNothing)
{
    // Blank input gives no words, while an empty pair of quotes gives one empty word.
    const std::vector<std::pair<std::string, Words>> cases = {
        {"", {}},
        {"   \t ", {}},
        {"/usr/bin/hardinfo", {"/usr/bin/hardinfo"}},
        {"  tool   -a\t-b ", {"tool", "-a", "-b"}},
        {"\"/opt/my tools/info\" --all", {"/opt/my tools/info", "--all"}},
        {"a'b c'd", {"ab cd"}},
        {"say \"it's\"", {"say", "it's"}},
        {"\"\"", {""}},
        {"$HOME ~/x *.txt `id` ; | &&", {"$HOME", "~/x", "*.txt", "`id`", ";", "|", "&&"}},
        {"C:\\Program\\ Files", {"C:\\Program\\", "Files"}},
        {"\"unterminated quote", {"unterminated quote"}},
    };
    for (const auto &[command, words] : cases)
        EXPECT_EQ(splitCommandLine(command), words) << command;
}

} // namespace
} // namespace trivell::sysinfo
