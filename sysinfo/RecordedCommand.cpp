#include "sysinfo/RecordedCommand.h"

namespace trivell::sysinfo {
namespace {

// Words at blanks and tabs; double quotes group a run of text and are dropped.
std::vector<std::string> words(const std::string &text)
{
    std::vector<std::string> all;
    std::string word;
    bool inWord = false, quoted = false;
    for (const char c : text) {
        if (c == '"') {
            quoted = !quoted;
            inWord = true;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            if (inWord)
                all.push_back(std::move(word));
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        all.push_back(std::move(word));
    return all;
}

Program programOnLine(const std::string &line)
{
    if (line.starts_with('"')) {
        const std::size_t close = line.find('"', 1);
        if (close != std::string::npos)
            return {line.substr(1, close - 1), words(line.substr(close + 1))};
        return {line.substr(1), {}};
    }
    return {line, {}};
}

} // namespace

std::vector<Program> programsIn(const std::string &command)
{
    std::vector<Program> programs;
    std::size_t start = 0;
    do {
        std::size_t end = command.find('\n', start);
        if (end == std::string::npos)
            end = command.size();
        std::string line = command.substr(start, end - start);
        if (line.ends_with('\r'))
            line.pop_back();
        programs.push_back(programOnLine(line));
        start = end + 1;
    } while (start <= command.size());
    return programs;
}

std::string quoteWindowsArgument(const std::string &argument)
{
    if (!argument.empty() && argument.find_first_of(" \t\n\v\"") == std::string::npos)
        return argument;
    // Backslashes double only before a quote, the argument's own or the closing one.
    std::string quoted = "\"";
    std::size_t backslashes = 0;
    for (const char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(2 * backslashes, '\\');
    quoted += '"';
    return quoted;
}

} // namespace trivell::sysinfo
