/*
 * Converts text between UTF-8 and UTF-16 with two Windows calls for each conversion: the first has
 * no buffer and gives the length, the second fills a string of that length. The two UTF-8 readers
 * share one helper and differ only in the flag for invalid bytes.
 */
#include "text/Utf16.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <climits>

namespace trivell::text {
namespace {

std::optional<std::wstring> convert(std::string_view utf8, DWORD flags)
{
    // Windows reports a zero length as an error, so empty text has to be answered here or it would
    // come back as invalid.
    if (utf8.empty())
        return std::wstring();
    // The calls take the length as an int; a larger size would be narrowed to a wrong one.
    if (utf8.size() > std::size_t(INT_MAX))
        return std::nullopt;
    const int length =
        ::MultiByteToWideChar(CP_UTF8, flags, utf8.data(), int(utf8.size()), nullptr, 0);
    if (length <= 0)
        return std::nullopt;
    std::wstring wide(std::size_t(length), L'\0');
    if (::MultiByteToWideChar(CP_UTF8, flags, utf8.data(), int(utf8.size()), wide.data(), length) !=
        length)
        return std::nullopt;
    return wide;
}

} // namespace

std::optional<std::wstring> toUtf16(std::string_view utf8)
{
    return convert(utf8, MB_ERR_INVALID_CHARS);
}

std::wstring toUtf16Shown(std::string_view utf8)
{
    // Without MB_ERR_INVALID_CHARS, Windows puts U+FFFD for every sequence that is not UTF-8.
    return convert(utf8, 0).value_or(std::wstring());
}

std::optional<std::string> toUtf8(std::wstring_view utf16)
{
    if (utf16.empty())
        return std::string();
    if (utf16.size() > std::size_t(INT_MAX))
        return std::nullopt;
    const int length = ::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, utf16.data(),
                                             int(utf16.size()), nullptr, 0, nullptr, nullptr);
    if (length <= 0)
        return std::nullopt;
    std::string utf8(std::size_t(length), '\0');
    if (::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, utf16.data(), int(utf16.size()),
                              utf8.data(), length, nullptr, nullptr) != length)
        return std::nullopt;
    return utf8;
}

} // namespace trivell::text
