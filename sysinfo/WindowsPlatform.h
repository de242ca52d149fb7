#pragma once

#include "sysinfo/PlatformServices.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace trivell::sysinfo {

// How a key is opened; the tests pass one that records the rights asked for.
using OpenKey = LSTATUS(WINAPI *)(HKEY root, LPCWSTR keyName, DWORD options, REGSAM access,
                                  PHKEY key);

// The Win32 registry (keys opened for reading only), CreateProcessW and the file-attribute check,
// all wide: the launcher's UTF-8 text is turned into UTF-16 for them and back, never into the
// code page. Only a full name (a drive's root or a UNC share) is checked, and only a program
// file (".exe") of one is started.
std::unique_ptr<PlatformServices> makeWindowsPlatform(OpenKey openKey = ::RegOpenKeyExW);

} // namespace trivell::sysinfo
