#include "sysinfo/RegistryValue.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

namespace trivell::sysinfo {
namespace {

struct Stored {
    std::uint32_t type;
    std::string_view bytes; // exactly the stored bytes, NUL included where stored
};

// Queries a stored value into the launcher's buffer the way RegQueryValueExA does: a value that
// does not fit reports "more data" and the size it needs.
RegistryQuery query(const Stored &stored, std::vector<unsigned char> &buffer)
{
    buffer.assign(registryBufferSize, 0);
    if (stored.bytes.size() > buffer.size())
        return {win32::errorMoreData, stored.type, buffer, std::uint32_t(stored.bytes.size())};
    std::memcpy(buffer.data(), stored.bytes.data(), stored.bytes.size());
    return {win32::errorSuccess, stored.type, buffer, std::uint32_t(stored.bytes.size())};
}

std::string chars(std::size_t n)
{
    return std::string(n, 'x');
}

TEST(DecodeRegistryValue, ReadsEachShapeOfStoredValue)
{
    using namespace std::string_literals;
    const std::string nul(1, '\0');
    // The table holds views of texts made before it.
    const std::string abc = "ABC" + nul, innerNul = "A\0B\0"s, percent = "%WINDIR%" + nul;
    const std::string x1023 = chars(1023), x1024 = chars(1024), x5000 = chars(5000);
    const std::string x1023nul = x1023 + nul, x1024nul = x1024 + nul;
    struct Case {
        const char *what;
        Stored stored;
        std::optional<std::string_view> text;
    };
    const std::vector<Case> cases = {
        {"text", {win32::regSz, abc}, "ABC"},
        {"empty text", {win32::regSz, nul}, ""},
        {"zero bytes", {win32::regSz, ""}, ""},
        {"no terminating NUL", {win32::regSz, "AB"}, "AB"},
        {"inner NUL is kept", {win32::regSz, innerNul}, std::string_view(innerNul.data(), 3)},
        {"1023 characters", {win32::regSz, x1023nul}, x1023},
        {"1024 characters, no NUL", {win32::regSz, x1024}, x1024},
        {"1024 characters and NUL", {win32::regSz, x1024nul}, std::nullopt},
        {"longer", {win32::regSz, x5000}, std::nullopt},
        {"dword", {win32::regDword, std::string_view("\x2a\0\0\0", 4)}, "42"},
        {"large dword", {win32::regDword, "\xff\xff\xff\xff"}, "4294967295"},
        {"short dword", {win32::regDword, "\x01\x01"}, "257"},
        {"expandable text", {win32::regExpandSz, percent}, std::nullopt},
        {"binary", {win32::regBinary, "\x01\x02"}, std::nullopt},
    };
    for (const Case &c : cases) {
        std::vector<unsigned char> buffer;
        EXPECT_EQ(decodeRegistryValue(query(c.stored, buffer)), c.text) << c.what;
    }
}

TEST(DecodeRegistryValue, FailedQueriesAndOversizedCountsReadNothingBeyondTheBuffer)
{
    std::vector<unsigned char> buffer(4, 'y');
    EXPECT_EQ(decodeRegistryValue({win32::errorFileNotFound, win32::regSz, buffer, 4}),
              std::nullopt);
    EXPECT_EQ(decodeRegistryValue({win32::errorSuccess, win32::regSz, buffer, 4000}), "yyyy");
}

} // namespace
} // namespace trivell::sysinfo
