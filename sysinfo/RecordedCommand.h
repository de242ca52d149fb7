#pragma once

#include "sysinfo/PlatformServices.h"

#include <string>
#include <vector>

namespace trivell::sysinfo {

// The programs a recorded tool command names, one per line, to be tried in order. A line that
// begins with a double quote names the file inside the quotes, and the words after it are its
// arguments; any other line is one file name, blanks and all, as Windows records the tool.
std::vector<Program> programsIn(const std::string &command);

// One argument as a Windows program reads it back from its command line.
std::string quoteWindowsArgument(const std::string &argument);

} // namespace trivell::sysinfo
