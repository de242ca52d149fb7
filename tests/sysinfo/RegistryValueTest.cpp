/*
 * Checks decodeRegistryValue without a real registry. Table rows describe a stored value by type
 * and content; query and queryBytes turn it into the RegistryQuery that a registry read would have
 * left, and the decoded RegistryData is compared whole: form, UTF-16 text and the flag for a
 * properly ended string. A failed query must decode to nothing, which differs from a value that is
 * read but gives empty text. The last test builds its queries by hand, to claim counts that the
 * simulated read cannot produce.
 */
#include "sysinfo/RegistryValue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

namespace trivell::sysinfo {
namespace {

// What the registry functions give besides what the launcher decodes.
constexpr long errorFileNotFound = 2;
constexpr long errorMoreData = 234;
constexpr std::uint32_t regNone = 0, regBinary = 3, regDwordBigEndian = 5, regLink = 6,
                        regMultiSz = 7, regQword = 11;
constexpr std::uint32_t regSz = registryCodes::string,
                        regExpandSz = registryCodes::expandableString,
                        regDword = registryCodes::number;

// Holds only a view, so the characters must outlive every row that names them.
struct Stored {
    std::uint32_t type;
    std::string_view bytes; // exactly the stored characters, NUL included where stored
};

// Queries stored bytes into the launcher's buffer the way RegQueryValueExW does: a value that
// does not fit reports "more data" and the size it needs.
RegistryQuery queryBytes(std::uint32_t type, const std::vector<unsigned char> &bytes,
                         std::vector<unsigned char> &buffer)
{
    buffer.assign(registryBufferBytes, 0);
    // Nothing is copied on this path: the buffer stays zeroed and the count exceeds its size. 5000
    // characters of text, for example, report 10000 bytes.
    if (bytes.size() > buffer.size())
        return {errorMoreData, type, buffer, std::uint32_t(bytes.size())};
    std::copy(bytes.begin(), bytes.end(), buffer.begin());
    return {registryCodes::success, type, buffer, std::uint32_t(bytes.size())};
}

// The same for a value given as characters: the wide functions hand a string's characters over
// as two bytes each.
RegistryQuery query(const Stored &stored, std::vector<unsigned char> &buffer)
{
    std::vector<unsigned char> bytes;
    const bool text =
        stored.type == regSz || stored.type == regExpandSz || stored.type == regMultiSz;
    // Text types get a zero high byte after each character, so "AB" becomes 41 00 42 00. Numbers
    // and binary data go through byte for byte, or a four-byte dword would arrive as eight.
    for (const char c : stored.bytes) {
        bytes.push_back(static_cast<unsigned char>(c));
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
    // Widens one char to one unit, which is right only for the ASCII texts used here.
    return std::u16string(text.begin(), text.end());
}

TEST(DecodeRegistryValue, ReadsEachShapeOfStoredValue)
{
    using namespace std::string_literals;
    // Built by count, since a "\0" literal converted to a string would stop at its first NUL and
    // come out empty.
    const std::string nul(1, '\0');
    // The table holds views of texts made before it.
    const std::string abc = "ABC" + nul, innerNul = "A\0B\0"s, percent = "%WINDIR%" + nul;
    // These lengths straddle the buffer's limit: 1024 characters take 2048 bytes and must still
    // fit, while a NUL after them makes 2050 and must not.
    const std::string x1023 = chars(1023), x1024 = chars(1024), x5000 = chars(5000);
    const std::string x1023nul = x1023 + nul, x1024nul = x1024 + nul;
    const std::string list = "A" + nul + "B" + nul + nul, x5000list = x5000 + nul + nul;
    using Form = RegistryForm;
    struct Case {
        const char *what;
        Stored stored;
        std::optional<std::string_view> text; // nothing: the query failed
        // True where the stored text ends in its NUL, which is then left out of the text. A lone
        // NUL is thus a whole empty string, while zero bytes give the same text with false.
        bool wholeString = false;
        Form form = Form::String;
    };
    const std::vector<Case> cases = {
        {"text", {regSz, abc}, "ABC", true},
        {"empty text", {regSz, nul}, "", true},
        {"zero bytes", {regSz, ""}, ""},
        {"no terminating NUL", {regSz, "AB"}, "AB"},
        {"inner NUL is kept", {regSz, innerNul}, std::string_view(innerNul.data(), 3), true},
        {"1023 characters", {regSz, x1023nul}, x1023, true},
        {"1024 characters, no NUL", {regSz, x1024}, x1024},
        {"1024 characters and NUL", {regSz, x1024nul}, std::nullopt},
        {"longer", {regSz, x5000}, std::nullopt},
        {"dword", {regDword, std::string_view("\x2a\0\0\0", 4)}, "42", false, Form::Number},
        {"large dword", {regDword, "\xff\xff\xff\xff"}, "4294967295", false, Form::Number},
        {"short dword", {regDword, "\x01\x01"}, "257", false, Form::Number},
        {"expandable text", {regExpandSz, percent}, "%WINDIR%", true, Form::ExpandableString},
        {"expandable text cut short",
         {regExpandSz, "%WINDIR%"},
         "%WINDIR%",
         false,
         Form::ExpandableString},
        {"expandable text too long", {regExpandSz, x1024nul}, std::nullopt},
        // Any other type is read, and gives no text.
        {"binary", {regBinary, "\x01\x02"}, "", false, Form::NoText},
        {"list of strings", {regMultiSz, list}, "", false, Form::NoText},
        {"no type", {regNone, "x"}, "", false, Form::NoText},
        {"big-endian dword", {regDwordBigEndian, "\0\0\0\x2a"}, "", false, Form::NoText},
        {"link", {regLink, "\\x"}, "", false, Form::NoText},
        {"qword", {regQword, std::string_view("\x2a\0\0\0\0\0\0\0", 8)}, "", false, Form::NoText},
        {"a list too long for the buffer", {regMultiSz, x5000list}, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<unsigned char> buffer;
        const std::optional<RegistryData> data = decodeRegistryValue(query(c.stored, buffer));
        // Stops the test on a mismatch, so below, data being present means c.text can be
        // dereferenced too.
        ASSERT_EQ(data.has_value(), c.text.has_value());
        if (data) {
            EXPECT_EQ(*data, (RegistryData{c.form, widened(*c.text), c.wholeString}));
        }
    }
}

// Every UTF-16 unit is kept as stored, so a name reaches the file system exactly as recorded;
// only the conversion to UTF-8 may refuse it.
TEST(DecodeRegistryValue, KeepsEveryCharacterOfAWideString)
{
    struct Case {
        const char *what;
        // Raw bytes, low byte first: 0xb5, 0x03 is the unit 0x03b5. A trailing odd byte forms no
        // unit, so 'A', 0, 0 gives "A" with no complete NUL behind it.
        std::vector<unsigned char> bytes;
        std::u16string text;
        bool wholeString;
    };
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
            decodeRegistryValue(queryBytes(regSz, c.bytes, buffer));
        ASSERT_TRUE(data);
        EXPECT_EQ(*data, (RegistryData{RegistryForm::String, c.text, c.wholeString}));
    }
}

TEST(DecodeRegistryValue, FailedQueriesAndOversizedCountsReadNothingBeyondTheBuffer)
{
    std::vector<unsigned char> buffer(4, 'y');
    EXPECT_EQ(decodeRegistryValue({errorFileNotFound, regSz, buffer, 4}), std::nullopt);
    // The count claims 4000 bytes but the buffer has 4, so just two units come out, each made of
    // two 'y' bytes (0x79), with no NUL to make the string whole.
    EXPECT_EQ(decodeRegistryValue({registryCodes::success, regSz, buffer, 4000}),
              (RegistryData{RegistryForm::String, u"\u7979\u7979", false}));
}

} // namespace
} // namespace trivell::sysinfo
