#pragma once

#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// After windows.h, whose types it uses.
#include <psapi.h>

#include <cstdio>

namespace trivell::bench {

// Prints the process's peak working set, for the bench script to read.
inline void reportPeakMemory()
{
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    ::GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof counters);
    std::printf("peak_working_set_kib %llu\n",
                static_cast<unsigned long long>(counters.PeakWorkingSetSize / 1024));
    std::fflush(stdout);
}

} // namespace trivell::bench
