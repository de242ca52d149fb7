// The random walk on the Win32 face, under Wine (Win32Driver): after every step the windows must
// mirror their attempts, be visible, number one About window at most, and hold the keyboard.
// Replay one walk with TRIVELL_WALK_SEED=<seed> (and TRIVELL_WALK_STEPS=<n>).
#include "Win32Driver.h"

#include <gtest/gtest.h>

namespace trivell::win32 {
namespace {

constexpr int defaultSteps = 600;

class Win32Walk : public ::testing::TestWithParam<unsigned> {};

TEST_P(Win32Walk, EveryInvariantHoldsAfterEveryAction)
{
    testing::Win32Driver driver;
    walk::Walk walk(GetParam(), driver);
    if (const std::string fault = walk.run(walk::walkSteps(defaultSteps)); !fault.empty())
        FAIL() << walk.report(fault);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Win32Walk, ::testing::ValuesIn(walk::walkSeeds({1, 2, 3, 4})));

} // namespace
} // namespace trivell::win32
