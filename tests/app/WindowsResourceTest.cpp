// The version information, icon and manifest that trivell.exe carries, read back from a program
// built with the same resource script.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "trivell/Identity.h"
#include "ui/win32/Resources.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

// Gives the named string from the 040904B0 table, or an empty one when it is not there. The value
// found points into info, so a copy is returned.
std::string versionString(const std::vector<char> &info, const char *name)
{
    char *value = nullptr;
    UINT length = 0;
    const std::string path = std::string("\\StringFileInfo\\040904B0\\") + name;
    if (!::VerQueryValueA(info.data(), path.c_str(), reinterpret_cast<void **>(&value), &length))
        return {};
    return std::string(value);
}

// Reads the block from the file of the running test program. The vector is sized before the read,
// so a failed read has to clear it: empty means that there is no version information.
std::vector<char> ownVersionInfo()
{
    char self[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, self, MAX_PATH);
    DWORD handle = 0;
    const DWORD size = ::GetFileVersionInfoSizeA(self, &handle);
    std::vector<char> info(size);
    if (size == 0 || !::GetFileVersionInfoA(self, 0, size, info.data()))
        info.clear();
    return info;
}

// Gives the bytes and size of a resource in this program, or null and 0 when it has none. The
// bytes belong to the loaded module: they stay valid while it runs and are not freed.
std::pair<const BYTE *, DWORD> resource(LPCSTR type, LPCSTR name)
{
    HMODULE self = ::GetModuleHandleA(nullptr);
    HRSRC found = ::FindResourceA(self, name, type);
    if (!found)
        return {nullptr, 0};
    return {static_cast<const BYTE *>(::LockResource(::LoadResource(self, found))),
            ::SizeofResource(self, found)};
}

TEST(WindowsResource, CarriesVersionAndCopyright)
{
    const std::vector<char> info = ownVersionInfo();
    ASSERT_FALSE(info.empty());

    EXPECT_EQ(versionString(info, "ProductName"), trivell::identity::title);
    EXPECT_EQ(versionString(info, "ProductVersion"), trivell::identity::version);
    EXPECT_EQ(versionString(info, "FileVersion"), trivell::identity::version);
    EXPECT_EQ(versionString(info, "CompanyName"), trivell::identity::maker);
    const std::string copyright = versionString(info, "LegalCopyright");
    EXPECT_EQ(copyright.rfind("Copyright ", 0), 0u) << copyright;
    EXPECT_NE(copyright.find(trivell::identity::maker), std::string::npos) << copyright;

    // The path "\" gives the fixed, binary part of the block; the pointer leads into info, which
    // must outlive its use.
    VS_FIXEDFILEINFO *fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(::VerQueryValueA(info.data(), "\\", reinterpret_cast<void **>(&fixed), &length));
    // MAKELONG takes the low word first, so the major number lands in the high word. Version 2.5.7
    // would give 0x00020005 here and 0x00070000 below, where the low word, the fourth number, is
    // 0.
    EXPECT_EQ(fixed->dwFileVersionMS,
              DWORD(MAKELONG(trivell::identity::versionMinor, trivell::identity::versionMajor)));
    EXPECT_EQ(fixed->dwFileVersionLS, DWORD(MAKELONG(0, trivell::identity::versionRevision)));
}

// The side of an RT_ICON image: a PNG (256 px) or a DIB whose height counts the mask too.
int iconSide(const BYTE *image, DWORD size)
{
    static const BYTE png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // A PNG begins with eight signature bytes, and its header chunk has the width at bytes 16 to
    // 19, highest byte first: 0, 0, 1, 0 gives 256. The 24 bytes asked for cover the width and the
    // height.
    if (size >= 24 && std::memcmp(image, png, sizeof png) == 0)
        return (image[16] << 24) | (image[17] << 16) | (image[18] << 8) | image[19];
    if (size < sizeof(BITMAPINFOHEADER))
        return 0;
    // Copied out rather than read through a cast, so that nothing depends on how the resource is
    // aligned.
    BITMAPINFOHEADER header;
    std::memcpy(&header, image, sizeof header);
    // A 32-pixel icon states a height of 64, the picture and its mask, and 64 / 2 equals its
    // width. An image that is not square gives 0, which matches no size asked for.
    return header.biWidth == header.biHeight / 2 ? int(header.biWidth) : 0;
}

// The colour depth of an icon image. A PNG, known here by its first byte, counts as 32 bits; for a
// DIB the header says it.
int iconBits(const BYTE *image, DWORD size)
{
    if (size >= 8 && image[0] == 0x89)
        return 32;
    BITMAPINFOHEADER header;
    std::memcpy(&header, image, sizeof header);
    return header.biBitCount;
}

// The image Windows picks from an icon's directory for SIDE pixels, or none.
std::pair<const BYTE *, DWORD> iconImage(const BYTE *directory, int side)
{
    // Windows picks the closest image, so an id comes back even when the exact size is lacking;
    // the callers therefore compare iconSide with the size they wanted. TRUE asks for an icon and
    // not a cursor. The function takes a pointer to non-const, hence the cast.
    const int id =
        ::LookupIconIdFromDirectoryEx(const_cast<BYTE *>(directory), TRUE, side, side, 0);
    if (id == 0)
        return {nullptr, 0};
    return resource(MAKEINTRESOURCEA(3) /* RT_ICON */, MAKEINTRESOURCEA(id));
}

TEST(WindowsResource, IconHasAFullColourImageAtEverySizeWindowsAsksFor)
{
    const auto [directory, size] =
        resource(MAKEINTRESOURCEA(14) /* RT_GROUP_ICON */, MAKEINTRESOURCEA(TRIVELL_ICON_APP));
    // Fatal, since the loop hands this pointer on to Windows.
    ASSERT_NE(directory, nullptr);
    ASSERT_GT(size, 0u);
    // Small icons, the taskbar, Explorer's medium and large views, at 96 to 192 dots per inch.
    for (const int side : {16, 24, 32, 48, 256}) {
        const auto [image, imageSize] = iconImage(directory, side);
        ASSERT_NE(image, nullptr) << "no image Windows picks for " << side;
        EXPECT_EQ(iconSide(image, imageSize), side) << "Windows would scale another size";
        EXPECT_EQ(iconBits(image, imageSize), 32) << side;

        // Checks that Windows can also build an icon from the image, not just find it. Loaded
        // without LR_SHARED, the icon is the test's own and has to be destroyed.
        HANDLE icon = ::LoadImageA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(TRIVELL_ICON_APP),
                                   IMAGE_ICON, side, side, 0);
        EXPECT_NE(icon, nullptr) << side;
        if (icon)
            ::DestroyIcon(static_cast<HICON>(icon));
    }
}

// About's picture at the sizes Windows draws icons at, from 96 up to 192 dots per inch; the
// sizes between are scaled down from the next larger image.
TEST(WindowsResource, AboutIconHasAnImageUpToTheSizeOf192Dpi)
{
    const auto [directory, size] =
        resource(MAKEINTRESOURCEA(14) /* RT_GROUP_ICON */, MAKEINTRESOURCEA(TRIVELL_ICON_ABOUT));
    ASSERT_NE(directory, nullptr);
    // An icon of 32 pixels at 96 dots per inch needs 32 * 144 / 96 = 48 at 144 and 64 at 192.
    for (const int side : {32, 48, 64}) {
        const auto [image, imageSize] = iconImage(directory, side);
        ASSERT_NE(image, nullptr) << "no image Windows picks for " << side;
        EXPECT_EQ(iconSide(image, imageSize), side) << "Windows would scale another size";
    }
}

std::string manifest()
{
    // Number 1 is where Windows looks for a program's own manifest. The text has no terminating
    // null to rely on, so the string is built with the resource's size.
    const auto [text, size] = resource(MAKEINTRESOURCEA(24) /* RT_MANIFEST */, MAKEINTRESOURCEA(1));
    return text ? std::string(reinterpret_cast<const char *>(text), size) : std::string();
}

// Read as text: Wine reports every program per-monitor aware, with or without a manifest.
TEST(WindowsResource, ManifestAsksForNoRightsAndNamesTheWindowsVersions)
{
    const std::string text = manifest();
    ASSERT_FALSE(text.empty());
    EXPECT_NE(text.find("level=\"asInvoker\""), std::string::npos);
    EXPECT_NE(text.find("uiAccess=\"false\""), std::string::npos);
    struct Version {
        const char *name;
        const char *id;
    };
    // The names serve only the failure message. The ids are compared as exact text together with
    // the element around them, so other spacing or letter case in the manifest fails too.
    for (const Version &os : {Version{"7", "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"},
                              Version{"8", "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}"},
                              Version{"8.1", "{1f676c76-80e1-4239-95bb-83d0f6d0da78}"},
                              Version{"10 and 11", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"}})
        EXPECT_NE(text.find(std::string("<supportedOS Id=\"") + os.id + "\"/>"), std::string::npos)
            << "Windows " << os.name;
    // A manifest's version has four numbers, so the program's three get ".0" added: 2.5.7 is
    // looked for as 2.5.7.0. The name and the version must stand side by side, in this order.
    const std::string identity = std::string("name=\"") +
                                 std::string(trivell::identity::applicationId) + "\" version=\"" +
                                 std::string(trivell::identity::version) + ".0\"";
    EXPECT_NE(text.find(identity), std::string::npos) << identity;
    // Starting at the ">" of the opening tag, the match covers the element's whole content and
    // leaves open which attributes the tag carries.
    EXPECT_NE(text.find(">PerMonitorV2</dpiAwareness>"), std::string::npos);
    EXPECT_NE(text.find(">true/pm</dpiAware>"), std::string::npos);
}

// The controls in the system's visual style: the manifest depends on Common Controls 6, whatever
// the processor (the Win32 face checks that its controls are themed).
TEST(WindowsResource, ManifestAsksForVisualStyles)
{
    const std::string text = manifest();
    const std::size_t dependency = text.find("<dependentAssembly>");
    ASSERT_NE(dependency, std::string::npos);
    // Only the text of the first dependency is searched, so that the type or version in the
    // program's own identity cannot stand in for one that the dependency lacks.
    const std::string assembly =
        text.substr(dependency, text.find("</dependentAssembly>") - dependency);
    // Each attribute is looked for by itself, so their order within the element is free.
    for (const char *attribute :
         {"type=\"win32\"", "name=\"Microsoft.Windows.Common-Controls\"", "version=\"6.0.0.0\"",
          "processorArchitecture=\"*\"", "publicKeyToken=\"6595b64144ccf1df\""})
        EXPECT_NE(assembly.find(attribute), std::string::npos) << attribute;
}

} // namespace
