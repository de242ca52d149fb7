#pragma once

#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// After windows.h, whose types it uses.
#include <psapi.h>

#include <cstdio>

namespace trivell::bench {

// Once the first window is painted: prints the wall clock at that moment (for
// scripts/interleaved.py, which took it just before the exec) and the process's peak working
// set. Wine's clock is the Unix one.
inline void reportPainted()
{
    ::GdiFlush();
    FILETIME now{};
    ::GetSystemTimePreciseAsFileTime(&now);
    const unsigned long long ticks =
        (static_cast<unsigned long long>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
    constexpr unsigned long long unixEpoch = 116444736000000000ULL; // 1970 in 100 ns from 1601
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    ::GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof counters);
    std::printf("painted_at_ns %llu\npeak_working_set_kib %llu\n", (ticks - unixEpoch) * 100,
                static_cast<unsigned long long>(counters.PeakWorkingSetSize / 1024));
    std::fflush(stdout);
}

} // namespace trivell::bench
