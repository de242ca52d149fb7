#pragma once

#include "sysinfo/PlatformServices.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trivell::sysinfo {

using FileCheck = std::function<bool(const std::string &fullName)>;

// The program a recorded tool command starts, read as Windows reads a command line but with no
// guessing: a program name in double quotes, or else the longest beginning of the command that
// ends at a blank or at its end and names an existing program file; what follows are its
// arguments. Blanks around the command do not count. Nothing when the command names no existing
// program file, or holds a line break: it is one command, not a list to try.
std::optional<ProgramInvocation> recordedProgram(std::string_view command, const FileCheck &exists);

// True for the name of a Windows program file (".exe", in any case). Other files that Windows
// would start, such as a batch file through the command interpreter, are none.
bool isProgramFileName(std::string_view name);

// The arguments in a command line's text after the program's name, as a Windows program reads
// them back: blanks and tabs part them, double quotes group, and backslashes escape a quote.
std::vector<std::string> windowsArguments(std::string_view text);

// One argument as a Windows program reads it back from its command line.
std::string quoteWindowsArgument(const std::string &argument);

} // namespace trivell::sysinfo
