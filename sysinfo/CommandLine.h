#pragma once

#include <string>
#include <vector>

namespace trivell::sysinfo {

// Splits a command into words at blanks and tabs. Double or single quotes group a run of text
// (the quotes themselves are dropped); nothing else is interpreted or expanded.
std::vector<std::string> splitCommandLine(const std::string &command);

} // namespace trivell::sysinfo
