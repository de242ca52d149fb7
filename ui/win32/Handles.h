#pragma once

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <utility>

namespace trivell::win32 {

// Sole owner of one Win32 object: frees it with `Free` when it goes, so that nothing is freed
// by hand and nothing leaks when a constructor fails half-way.
template <class Handle, auto Free> class Owned {
public:
    Owned() = default;
    explicit Owned(Handle handle) : m_handle(handle) {}
    ~Owned() { reset(); }
    Owned(Owned &&other) noexcept : m_handle(std::exchange(other.m_handle, nullptr)) {}
    Owned &operator=(Owned &&other) noexcept
    {
        if (this != &other) {
            reset();
            m_handle = std::exchange(other.m_handle, nullptr);
        }
        return *this;
    }
    Owned(const Owned &) = delete;
    Owned &operator=(const Owned &) = delete;

    Handle get() const { return m_handle; }
    explicit operator bool() const { return m_handle != nullptr; }

    // Gives the object up to a new owner that frees it (a window takes its menu).
    Handle release() { return std::exchange(m_handle, nullptr); }
    void reset()
    {
        if (Handle handle = release())
            Free(handle);
    }

private:
    Handle m_handle = nullptr;
};

using OwnedWindow = Owned<HWND, &::DestroyWindow>;
using OwnedMenu = Owned<HMENU, &::DestroyMenu>;
using OwnedAccelerators = Owned<HACCEL, &::DestroyAcceleratorTable>;
using OwnedIcon = Owned<HICON, &::DestroyIcon>;
using OwnedFont = Owned<HFONT, &::DeleteObject>;
using OwnedBrush = Owned<HBRUSH, &::DeleteObject>;
using OwnedBitmap = Owned<HBITMAP, &::DeleteObject>;

} // namespace trivell::win32
