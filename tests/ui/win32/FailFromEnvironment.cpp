// The program as its end-to-end fault test builds it: with TRIVELL_FAIL_WINDOW_AT=n in its
// environment, the n-th window or control it asks for cannot be created (the first is the
// start page's window).
#include "FailingCreateWindow.h"

#include <cwchar>

namespace {

const bool armed = [] {
    wchar_t value[16] = {};
    if (!::GetEnvironmentVariableW(L"TRIVELL_FAIL_WINDOW_AT", value, DWORD(std::size(value))))
        return false;
    trivell::win32::testing::failWindowCreationAt(int(std::wcstol(value, nullptr, 10)));
    return true;
}();

} // namespace
