// The table of what a user does and then sees (tests/ui/walk/Scenarios.cpp), on the Win32 face.
#include "Win32Driver.h"
#include "walk/Scenarios.h"

#include <gtest/gtest.h>

namespace trivell::win32 {
namespace {

TEST(Win32Scenarios, EachDoesWhatItSays)
{
    testing::Win32Driver driver;
    for (const walk::Scenario &scenario : walk::scenarios()) {
        SCOPED_TRACE(scenario.what);
        EXPECT_EQ(walk::play(driver, scenario), "");
    }
}

} // namespace
} // namespace trivell::win32
