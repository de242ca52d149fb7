/*
 * Scans the command once, character by character, tracking the open quote and whether a word has
 * begun.
 */
#include "sysinfo/CommandLine.h"

namespace trivell::sysinfo {

std::vector<std::string> splitCommandLine(const std::string &command)
{
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    char quote = 0;
    for (const char c : command) {
        if (quote) {
            if (c == quote)
                quote = 0;
            else
                word += c;
        } else if (c == '"' || c == '\'') {
            quote = c;
            // An opening quote begins a word even if nothing follows inside it, so "" yields an
            // empty word.
            inWord = true;
        } else if (c == ' ' || c == '\t') {
            if (inWord)
                words.push_back(std::move(word));
            // The string may have been moved from, so it is reset before reuse.
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words.push_back(std::move(word));
    return words;
}

} // namespace trivell::sysinfo
