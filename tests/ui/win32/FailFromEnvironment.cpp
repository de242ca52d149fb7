// The program as its end-to-end fault test builds it: with TRIVELL_FAIL_CALL=k and
// TRIVELL_FAIL_AT=n in its environment, the n-th call of the k-th kind (testing::Call, from 0:
// the windows and controls it asks for, the first being the start page's window) fails.
#include "FailingCalls.h"

#include <cwchar>

namespace {

long fromEnvironment(const wchar_t *name)
{
    wchar_t value[16] = {};
    if (!::GetEnvironmentVariableW(name, value, DWORD(std::size(value))))
        return 0;
    return std::wcstol(value, nullptr, 10);
}

const bool armed = [] {
    using namespace trivell::win32::testing;
    const long call = fromEnvironment(L"TRIVELL_FAIL_CALL");
    if (call < 0 || call >= long(std::size(everyCall)))
        return false;
    failCallAt(everyCall[call], int(fromEnvironment(L"TRIVELL_FAIL_AT")));
    return true;
}();

} // namespace
