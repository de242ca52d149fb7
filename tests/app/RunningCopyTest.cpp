// The running-copy mutex, under Wine: held in the global namespace and the session's, joined by
// a second copy, open to every user for waiting, and seen wherever a copy holds it, also when
// this user may not open it.
#include "ForeignMarker.h"
#include "RunningCopyProbe.h"

#include "app/RestartAfterUpdate.h"
#include "app/RunningCopy.h"

#include <gtest/gtest.h>

#include <aclapi.h>

#include <optional>
#include <string>

namespace trivell::app {
namespace {

using testing::Foreign;

// A name of this test's own, seen by no other program.
std::wstring testName()
{
    return L"trivell-test-" + std::to_wstring(::GetCurrentProcessId());
}

// What everyone may do with the mutex of that full name, by its access list: the rights of the
// entry that names everyone, or none when no entry does. Its owner may read the list.
std::optional<ACCESS_MASK> everyonesRights(const std::wstring &fullName)
{
    const OwnedMutex object(::OpenMutexW(READ_CONTROL, FALSE, fullName.c_str()));
    PACL list = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!object ||
        ::GetSecurityInfo(object.get(), SE_KERNEL_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                          nullptr, &list, nullptr, &descriptor) != ERROR_SUCCESS)
        return std::nullopt;
    SID_IDENTIFIER_AUTHORITY world = SECURITY_WORLD_SID_AUTHORITY;
    PSID everyone = nullptr;
    ::AllocateAndInitializeSid(&world, 1, SECURITY_WORLD_RID, 0, 0, 0, 0, 0, 0, 0, &everyone);
    std::optional<ACCESS_MASK> rights;
    for (DWORD i = 0; list && i < list->AceCount; ++i) {
        ACCESS_ALLOWED_ACE *entry = nullptr;
        if (::GetAce(list, i, reinterpret_cast<void **>(&entry)) &&
            entry->Header.AceType == ACCESS_ALLOWED_ACE_TYPE &&
            ::EqualSid(&entry->SidStart, everyone))
            rights = entry->Mask;
    }
    ::FreeSid(everyone);
    ::LocalFree(descriptor);
    return rights;
}

TEST(RunningCopy, IsSeenInEverySessionWhileItRuns)
{
    const std::wstring name = testName();
    EXPECT_FALSE(isRunningCopyPresent(name));
    {
        const RunningCopyMarker running = holdRunningCopyMarker(name);
        ASSERT_TRUE(running.global) << "in the global namespace, seen from every session";
        ASSERT_TRUE(running.local) << "in the session's, where older installers look";
        EXPECT_TRUE(isRunningCopyPresent(name));
        for (const wchar_t *space : {L"Global\\", L"Local\\"})
            EXPECT_EQ(everyonesRights(space + name), ACCESS_MASK(SYNCHRONIZE))
                << "every user may wait on it, and do nothing else";
    }
    EXPECT_FALSE(isRunningCopyPresent(name)) << "gone with the program";
}

TEST(RunningCopy, ASecondCopyKeepsItAfterTheFirstEnds)
{
    const std::wstring name = testName();
    std::optional<RunningCopyMarker> first = holdRunningCopyMarker(name);
    const RunningCopyMarker second = holdRunningCopyMarker(name);
    EXPECT_TRUE(second.global);
    EXPECT_TRUE(second.local);
    first.reset();
    EXPECT_TRUE(isRunningCopyPresent(name));
}

// Another session's copy, an older version's, and another account's that may not be opened.
TEST(RunningCopy, IsSeenWhereverAnotherCopyHoldsIt)
{
    const std::wstring name = testName();
    for (Foreign foreign : {Foreign::OtherSession, Foreign::OlderVersion, Foreign::Unopenable}) {
        SCOPED_TRACE(int(foreign));
        HANDLE held = testing::holdForeignMarker(name, foreign);
        ASSERT_NE(held, nullptr);
        if (foreign == Foreign::Unopenable) {
            ASSERT_EQ(::OpenMutexW(SYNCHRONIZE, FALSE, (L"Global\\" + name).c_str()), nullptr);
            ASSERT_EQ(::GetLastError(), DWORD(ERROR_ACCESS_DENIED)) << "the case stands";
        }
        EXPECT_TRUE(isRunningCopyPresent(name));
        ::CloseHandle(held);
        EXPECT_FALSE(isRunningCopyPresent(name));
    }
}

// Windows 7 has the function that Wine has too; a misspelt name would leave the program
// unregistered without a word.
TEST(RestartAfterUpdate, TheProgramRegisters)
{
    EXPECT_TRUE(registerForRestartAfterUpdate());
}

} // namespace
} // namespace trivell::app
