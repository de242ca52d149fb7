#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace trivell::sysinfo {

// Win32 result codes and value types, as the registry functions report them.
namespace win32 {
inline constexpr long errorSuccess = 0;
inline constexpr long errorFileNotFound = 2;
inline constexpr long errorMoreData = 234;
inline constexpr std::uint32_t regSz = 1;
inline constexpr std::uint32_t regExpandSz = 2;
inline constexpr std::uint32_t regBinary = 3;
inline constexpr std::uint32_t regDword = 4;
} // namespace win32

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

// A value as the registry held it: a string's UTF-16 characters, or a number in decimal digits.
struct RegistryData {
    std::u16string text;
    bool wholeString; // a string that was stored with its terminating NUL

    bool operator==(const RegistryData &) const = default;
};

// The value as text: a string without its terminating NUL (a string stored without one is kept
// whole, but is not a whole string), or a 32-bit number in decimal. Nothing for a failed query
// or another type.
std::optional<RegistryData> decodeRegistryValue(const RegistryQuery &query);

} // namespace trivell::sysinfo
