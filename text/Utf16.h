#pragma once

#include <optional>
#include <string>
#include <string_view>

// The program keeps its text in UTF-8; Windows' W functions take UTF-16. Every crossing between
// the two goes through here, so that no text ever passes through the ANSI code page.
namespace trivell::text {

// UTF-8 and UTF-16 into each other; nothing for text that is not valid in its form.
std::optional<std::wstring> toUtf16(std::string_view utf8);
std::optional<std::string> toUtf8(std::wstring_view utf16);

// Text to be shown: a byte that is no part of valid UTF-8 shows as the replacement character
// (U+FFFD) instead of taking the whole text with it.
std::wstring toUtf16Shown(std::string_view utf8);

} // namespace trivell::text
