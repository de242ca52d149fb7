/*
 * Checks decodeRegistryValue on query results built in memory, so no registry is touched. Each
 * case's bytes go through queryBytes, directly or by way of query, which fills a buffer the test
 * owns and returns the status, type and byte count to decode. The last test builds its queries by
 * hand, to pair a status or a count with a buffer that does not match it. Results are compared as
 * UTF-16 text plus a flag telling whether the string was stored whole.
 */
#include "sysinfo/RegistryValue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

namespace trivell::sysinfo {
namespace {

struct Stored {
    std::uint32_t type;
    std::string_view bytes; // exactly the stored characters, NUL included where stored
};

// Queries stored bytes into the launcher's buffer the way RegQueryValueExW does: a value that
// does not fit reports "more data" and the size it needs.
RegistryQuery queryBytes(std::uint32_t type, const std::vector<unsigned char> &bytes,
                         std::vector<unsigned char> &buffer)
{
    // Sets the size as well as the contents, so the capacity check below measures against
    // registryBufferBytes whatever the caller passed in.
    buffer.assign(registryBufferBytes, 0);
    // On this path the buffer stays all zeros, and the count returned is larger than the buffer.
    if (bytes.size() > buffer.size())
        return {win32::errorMoreData, type, buffer, std::uint32_t(bytes.size())};
    std::copy(bytes.begin(), bytes.end(), buffer.begin());
    return {win32::errorSuccess, type, buffer, std::uint32_t(bytes.size())};
}

// The same for a value given as characters: the wide functions hand a string's characters over
// as two bytes each.
RegistryQuery query(const Stored &stored, std::vector<unsigned char> &buffer)
{
    std::vector<unsigned char> bytes;
    // Only strings are widened; a number's bytes must pass through unchanged, or 2a 00 00 00 would
    // grow to eight bytes.
    const bool text = stored.type == win32::regSz || stored.type == win32::regExpandSz;
    for (const char c : stored.bytes) {
        bytes.push_back(static_cast<unsigned char>(c));
        // Low byte first: 'A' becomes 41 00. The high byte is always zero, so other scripts need
        // queryBytes.
        if (text)
            bytes.push_back(0);
    }
    return queryBytes(stored.type, bytes, buffer);
}

std::string chars(std::size_t n)
{
    return std::string(n, 'x');
}

std::u16string widened(std::string_view text)
{
    // Converts char by char without decoding UTF-8, so it is right for ASCII only.
    return std::u16string(text.begin(), text.end());
}

TEST(DecodeRegistryValue, ReadsEachShapeOfStoredValue)
{
    using namespace std::string_literals;
    // Built by count, because appending the literal "\0" would add nothing.
    const std::string nul(1, '\0');
    // The table holds views of texts made before it.
    const std::string abc = "ABC" + nul, innerNul = "A\0B\0"s, percent = "%WINDIR%" + nul;
    const std::string x1023 = chars(1023), x1024 = chars(1024), x5000 = chars(5000);
    const std::string x1023nul = x1023 + nul, x1024nul = x1024 + nul;
    struct Case {
        const char *what;
        Stored stored;
        std::optional<std::string_view> text;
        // Expected to be true only for strings whose data ends in a NUL; numbers and unterminated
        // strings leave it false.
        bool wholeString = false;
    };
    // The limit is in bytes: 1023 characters and a NUL take 2048 and fit, as do 1024 without one,
    // while 1024 and a NUL take 2050 and do not. Numbers are little-endian, so 01 01 is 1 + 256 =
    // 257. The first dword gives its length because a plain literal would end at its first zero
    // byte.
    const std::vector<Case> cases = {
        {"text", {win32::regSz, abc}, "ABC", true},
        {"empty text", {win32::regSz, nul}, "", true},
        {"zero bytes", {win32::regSz, ""}, ""},
        {"no terminating NUL", {win32::regSz, "AB"}, "AB"},
        {"inner NUL is kept", {win32::regSz, innerNul}, std::string_view(innerNul.data(), 3), true},
        {"1023 characters", {win32::regSz, x1023nul}, x1023, true},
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
        SCOPED_TRACE(c.what);
        std::vector<unsigned char> buffer;
        const std::optional<RegistryData> data = decodeRegistryValue(query(c.stored, buffer));
        // Must be an ASSERT: the block below dereferences c.text, which is empty where no value is
        // expected.
        ASSERT_EQ(data.has_value(), c.text.has_value());
        if (data) {
            EXPECT_EQ(data->text, widened(*c.text));
            EXPECT_EQ(data->wholeString, c.wholeString);
        }
    }
}

// Every UTF-16 unit is kept as stored, so a name reaches the file system exactly as recorded;
// only the conversion to UTF-8 may refuse it.
TEST(DecodeRegistryValue, KeepsEveryCharacterOfAWideString)
{
    struct Case {
        const char *what;
        std::vector<unsigned char> bytes;
        std::u16string text;
        bool wholeString;
    };
    // Units are stored low byte first, so b5 03 is U+03B5. With an odd count the last byte is half
    // a unit and is dropped: 'A', 0, 0 gives "A", not whole, since no full NUL unit ends it.
    const std::vector<Case> cases = {
        {"Greek", {0xb5, 0x03, 0xb1, 0x03, 0, 0}, u"\u03b5\u03b1", true},
        {"CJK", {0xe5, 0x5d, 0x77, 0x51, 0, 0}, u"\u5de5\u5177", true},
        {"full-width m", {0x4d, 0xff, 's', 0, 0, 0}, u"\uff4ds", true},
        {"surrogate pair", {0x3d, 0xd8, 0x00, 0xde, 0, 0}, u"\U0001f600", true},
        {"lone surrogate", {0x3d, 0xd8, 0, 0}, std::u16string(1, char16_t(0xd83d)), true},
        {"odd byte count", {'A', 0, 0}, u"A", false},
        {"one byte", {'A'}, u"", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<unsigned char> buffer;
        const std::optional<RegistryData> data =
            decodeRegistryValue(queryBytes(win32::regSz, c.bytes, buffer));
        ASSERT_TRUE(data);
        EXPECT_EQ(*data, (RegistryData{c.text, c.wholeString}));
    }
}

TEST(DecodeRegistryValue, FailedQueriesAndOversizedCountsReadNothingBeyondTheBuffer)
{
    // The buffer holds plausible text, so the first check passes only if the failed status alone
    // rejects the query.
    std::vector<unsigned char> buffer(4, 'y');
    EXPECT_EQ(decodeRegistryValue({win32::errorFileNotFound, win32::regSz, buffer, 4}),
              std::nullopt);
    // The count claims 4000 bytes but 4 exist: two units of 0x7979, with no NUL, hence not whole.
    EXPECT_EQ(decodeRegistryValue({win32::errorSuccess, win32::regSz, buffer, 4000}),
              (RegistryData{u"\u7979\u7979", false}));
}

} // namespace
} // namespace trivell::sysinfo
