#pragma once

#include "sysinfo/PlatformServices.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace trivell::sysinfo {

// How a key is opened; the tests pass one that records the rights asked for.
using OpenKey = LSTATUS(WINAPI *)(HKEY root, LPCSTR keyName, DWORD options, REGSAM access,
                                  PHKEY key);

// The Win32 registry (keys opened for reading only), CreateProcessA and the file-attribute check.
std::unique_ptr<PlatformServices> makeWindowsPlatform(OpenKey openKey = ::RegOpenKeyExA);

} // namespace trivell::sysinfo
