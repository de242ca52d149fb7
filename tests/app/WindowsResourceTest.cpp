// The version information and icon that trivell.exe carries, read back from a program built
// with the same resource script.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "trivell/Identity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string versionString(const std::vector<char> &info, const char *name)
{
    char *value = nullptr;
    UINT length = 0;
    const std::string path = std::string("\\StringFileInfo\\040904B0\\") + name;
    if (!::VerQueryValueA(info.data(), path.c_str(), reinterpret_cast<void **>(&value), &length))
        return {};
    return std::string(value);
}

TEST(WindowsResource, CarriesVersionAndIcon)
{
    char self[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, self, MAX_PATH);
    DWORD handle = 0;
    const DWORD size = ::GetFileVersionInfoSizeA(self, &handle);
    ASSERT_GT(size, 0u);
    std::vector<char> info(size);
    ASSERT_TRUE(::GetFileVersionInfoA(self, 0, size, info.data()));

    EXPECT_EQ(versionString(info, "ProductName"), trivell::identity::title);
    EXPECT_EQ(versionString(info, "ProductVersion"), trivell::identity::version);
    EXPECT_EQ(versionString(info, "FileVersion"), trivell::identity::version);

    VS_FIXEDFILEINFO *fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(::VerQueryValueA(info.data(), "\\", reinterpret_cast<void **>(&fixed), &length));
    EXPECT_EQ(fixed->dwFileVersionMS,
              DWORD(MAKELONG(trivell::identity::versionMinor, trivell::identity::versionMajor)));
    EXPECT_EQ(fixed->dwFileVersionLS, DWORD(MAKELONG(0, trivell::identity::versionRevision)));

    for (const int side : {16, 32}) {
        HANDLE icon = ::LoadImageA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(1), IMAGE_ICON,
                                   side, side, 0);
        EXPECT_NE(icon, nullptr) << side;
        if (icon)
            ::DestroyIcon(static_cast<HICON>(icon));
    }
}

} // namespace
