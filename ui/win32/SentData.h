#pragma once

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <optional>

// What a message's lParam points at. Any program may send any window any message, with any
// number for a pointer (one of its own, or none): the data is copied out only where this process
// can read it there, and a result written back only where it can write, so that a wrong pointer
// refuses the message instead of crashing the program.
namespace trivell::win32::sent {

template <class Data> std::optional<Data> read(LPARAM pointer)
{
    Data data{};
    SIZE_T copied = 0;
    if (!pointer ||
        !::ReadProcessMemory(::GetCurrentProcess(), reinterpret_cast<const void *>(pointer), &data,
                             sizeof data, &copied) ||
        copied != sizeof data)
        return std::nullopt;
    return data;
}

template <class Data> bool write(LPARAM pointer, const Data &data)
{
    SIZE_T copied = 0;
    return pointer &&
           ::WriteProcessMemory(::GetCurrentProcess(), reinterpret_cast<void *>(pointer), &data,
                                sizeof data, &copied) &&
           copied == sizeof data;
}

} // namespace trivell::win32::sent
