/*
 * Reads a recorded command into a program file and its arguments, and quotes arguments for the way
 * back. recordedProgram trims the command, settles where the file name ends, and hands the
 * remaining text to windowsArguments. A name is accepted only if it has the program extension and
 * the caller's check finds the file. quoteWindowsArgument is the inverse of windowsArguments for a
 * single argument.
 */
#include "sysinfo/RecordedCommand.h"

namespace trivell::sysinfo {
namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

bool isProgramFileName(std::string_view name)
{
    constexpr std::string_view extension = ".exe";
    // A bare ".exe" has no name before the extension and is refused; this also keeps the
    // subtraction below from wrapping.
    if (name.size() <= extension.size())
        return false;
    const std::string_view end = name.substr(name.size() - extension.size());
    for (std::size_t i = 0; i < extension.size(); ++i) {
        const char c = end[i] >= 'A' && end[i] <= 'Z' ? char(end[i] - 'A' + 'a') : end[i];
        if (c != extension[i])
            return false;
    }
    return true;
}

std::optional<ProgramInvocation> recordedProgram(std::string_view command, const FileCheck &exists)
{
    command = trimmed(command);
    if (command.empty() || command.find_first_of("\r\n") != std::string_view::npos)
        return std::nullopt;
    const auto startable = [&](const std::string &file) {
        return isProgramFileName(file) && exists(file);
    };

    if (command.front() == '"') {
        // A quote that is never closed ends at the end of the command, as Windows reads it.
        const std::size_t close = command.find('"', 1);
        // In "C:\a.exe" /x the closing quote is at index 9, so 8 characters are taken from index
        // 1. With no closing quote, npos as the count takes everything left.
        const std::string file(
            command.substr(1, close == std::string_view::npos ? close : close - 1));
        if (!startable(file))
            return std::nullopt;
        const std::string_view rest =
            close == std::string_view::npos ? std::string_view() : command.substr(close + 1);
        return ProgramInvocation{file, windowsArguments(rest)};
    }

    // "C:\Program Files\x.exe" is one name, though Windows would try "C:\Program.exe" first.
    for (std::size_t end = command.size(); end > 0; --end) {
        if (end < command.size() && !isBlank(command[end]))
            continue;
        const std::string file(command.substr(0, end));
        if (startable(file))
            return ProgramInvocation{file, windowsArguments(command.substr(end))};
    }
    return std::nullopt;
}

std::vector<std::string> windowsArguments(std::string_view text)
{
    std::vector<std::string> all;
    std::string word;
    bool inWord = false, quoted = false;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '\\') {
            // Backslashes are themselves, unless a quote follows: then each pair is one, and an
            // odd one makes the quote a character of the word.
            std::size_t end = i;
            while (end < text.size() && text[end] == '\\')
                ++end;
            // Three backslashes and a quote give one backslash and a literal quote, which is
            // consumed here. Two give one backslash and leave the quote for the next round, where
            // it opens or closes a group.
            const std::size_t count = end - i;
            inWord = true;
            if (end < text.size() && text[end] == '"') {
                word.append(count / 2, '\\');
                if (count % 2 == 1) {
                    word += '"';
                    ++end;
                }
            } else {
                word.append(count, '\\');
            }
            i = end;
        } else if (c == '"') {
            inWord = true;
            // In "a""b" the middle pair adds one quote and the group stays open, so the word is
            // a"b.
            if (quoted && i + 1 < text.size() && text[i + 1] == '"') {
                word += '"'; // a doubled quote inside quotes
                i += 2;
            } else {
                quoted = !quoted;
                ++i;
            }
        } else if (isBlank(c) && !quoted) {
            if (inWord)
                all.push_back(std::move(word));
            word.clear();
            inWord = false;
            ++i;
        } else {
            word += c;
            inWord = true;
            ++i;
        }
    }
    // A group still open at the end of the text is closed by it, and its word is kept.
    if (inWord)
        all.push_back(std::move(word));
    return all;
}

std::string quoteWindowsArgument(const std::string &argument)
{
    // An empty argument has to be quoted, or it would vanish when read back. Backslashes alone
    // need no quoting, as no quote follows them.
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
        // For a\"b the one backslash before the quote becomes three: two read back as one, and the
        // third escapes the quote.
        quoted.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(2 * backslashes, '\\');
    quoted += '"';
    return quoted;
}

} // namespace trivell::sysinfo
