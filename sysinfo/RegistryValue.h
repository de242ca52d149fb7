#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace trivell::sysinfo {

// The numbers the Win32 registry functions give for success and for the value types the
// launcher reads as text; the same on every system, so values can be decoded anywhere.
namespace registryCodes {
inline constexpr long success = 0;
inline constexpr std::uint32_t string = 1;           // REG_SZ
inline constexpr std::uint32_t expandableString = 2; // REG_EXPAND_SZ
inline constexpr std::uint32_t number = 4;           // REG_DWORD
} // namespace registryCodes

// Values are read into a buffer of this many UTF-16 characters, two bytes each.
inline constexpr std::size_t registryBufferSize = 1024;
inline constexpr std::size_t registryBufferBytes = 2 * registryBufferSize;

// What a query of one value with the wide registry functions left behind: the query's result,
// the value's type, the buffer it filled and the byte count it reported.
struct RegistryQuery {
    long result;
    std::uint32_t type;
    std::span<const unsigned char> buffer;
    std::uint32_t size;
};

// How a value is read: as a string, as a string whose %NAME% parts are environment variables
// still to be expanded, as a number, or (any other type) as no text.
enum class RegistryForm { String, ExpandableString, Number, NoText };

// A value as the registry held it: a string's UTF-16 characters, a number in decimal digits, or
// nothing for a value read as no text.
struct RegistryData {
    RegistryForm form;
    std::u16string text;
    bool wholeString; // a string that was stored with its terminating NUL

    bool operator==(const RegistryData &) const = default;
};

// The value as text: a string without its terminating NUL (a string stored without one is kept
// whole, but is not a whole string), or a 32-bit number in decimal; a value of another type is
// read, as no text. Nothing for a failed query.
std::optional<RegistryData> decodeRegistryValue(const RegistryQuery &query);

} // namespace trivell::sysinfo
