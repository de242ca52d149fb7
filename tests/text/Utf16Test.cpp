// UTF-8 and UTF-16 into each other, as Windows converts them (run under Wine).
#include "text/Utf16.h"

#include <gtest/gtest.h>

namespace trivell::text {
namespace {

// Latin-1, a dash of code page 1252, Greek that the code page lacks, and a character beyond the
// Basic Multilingual Plane, which UTF-16 carries as a surrogate pair.
const std::string utf8 = "Korvex \xC3\x96land \xE2\x80\x93 \xC3\xB1 \xCE\xB5 \xF0\x9D\x84\x9E";
const std::wstring utf16 = L"Korvex \u00D6land \u2013 \u00F1 \u03B5 \xD834\xDD1E";

TEST(Utf16, EveryCharacterCrossesBothWays)
{
    EXPECT_EQ(toUtf16(utf8), utf16);
    EXPECT_EQ(toUtf8(utf16), utf8);
    EXPECT_EQ(toUtf16Shown(utf8), utf16);
    EXPECT_EQ(toUtf16(""), std::wstring());
    EXPECT_EQ(toUtf8(L""), std::string());
}

TEST(Utf16, TextThatIsNotValidInItsFormIsRefusedOrShownReplaced)
{
    const std::string cut = "Korvex \xC3"; // the first byte of a two-byte character
    const std::string latin1 = "\xD6land"; // "Öland" in the code page, not in UTF-8
    EXPECT_EQ(toUtf16(cut), std::nullopt);
    EXPECT_EQ(toUtf16(latin1), std::nullopt);
    EXPECT_EQ(toUtf8(std::wstring(L"a\xD800z")), std::nullopt) << "a lone surrogate";
    EXPECT_EQ(toUtf16Shown(cut), L"Korvex \uFFFD");
    EXPECT_EQ(toUtf16Shown(latin1), L"\uFFFDland");
}

} // namespace
} // namespace trivell::text
