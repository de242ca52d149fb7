#pragma once

#include "sysinfo/PlatformServices.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace trivell::sysinfo {

// How a key is opened; the tests pass one that records the rights asked for.
using OpenKey = LSTATUS(WINAPI *)(HKEY root, LPCWSTR keyName, DWORD options, REGSAM access,
                                  PHKEY key);

// The Win32 registry (keys opened for reading only), CreateProcessW and the file-attribute check,
// all wide: the launcher's UTF-8 text is turned into UTF-16 for them and back, never into the
// code page. Only a full name (a drive's root or a UNC share) is checked, and only a program
// file (".exe") of one is started.
std::unique_ptr<PlatformServices> makeWindowsPlatform(OpenKey openKey = ::RegOpenKeyExW);

// UTF-8 and UTF-16 into each other; nothing for text that is not valid in its form.
std::optional<std::wstring> toUtf16(std::string_view utf8);
std::optional<std::string> toUtf8(std::wstring_view utf16);

} // namespace trivell::sysinfo
