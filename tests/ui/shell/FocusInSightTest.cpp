// How a window's view follows its focus, on every face: the focus that opens out of sight waits
// for its first key, and from then on the view goes where the focus goes.
#include "ui/shell/FocusInSight.h"

#include <gtest/gtest.h>

namespace trivell::shell {
namespace {

using design::Key;

// Question 1 at 1280 x 720 and 144 dpi: the prompt's first line at the top, Grade below the
// view.
constexpr design::PixelSize view{1280, 640}, content{1034, 878};
constexpr design::PixelRect prompt{12, 12, 1034, 31}, grade{12, 684, 218, 757};

TEST(FocusInSight, AFocusOutOfSightWaitsForAKeyThatMovesOrUsesIt)
{
    const struct {
        const char *name;
        Key key;
        bool brought;
    } cases[] = {
        {"Tab", Key::Tab, true},
        {"an arrow", Key::Down, true},
        {"Space", Key::Space, true},
        {"Enter", Key::Enter, true},
        {"Page Down", Key::PageDown, true},
        {"Del, a shortcut", Key::Other, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FocusInSight<int> sight;
        EXPECT_EQ(sight.opened(1, grade, view, content, prompt), (design::ViewPlace{0, 12}));
        ASSERT_TRUE(sight.waiting());
        EXPECT_FALSE(sight.arrived(1)) << "given back to the window, the focus still waits";
        EXPECT_EQ(sight.keyPressed(c.key), c.brought);
        EXPECT_EQ(sight.waiting(), !c.brought);
        EXPECT_FALSE(sight.keyPressed(Key::Tab) && c.brought) << "brought once";
        EXPECT_TRUE(sight.arrived(1)) << "from then on the view follows the focus";
    }
}

TEST(FocusInSight, TheViewFollowsTheFocusOnceItHasMoved)
{
    FocusInSight<int> sight;
    sight.opened(1, grade, view, content, prompt);
    EXPECT_TRUE(sight.arrived(2)) << "clicked elsewhere";
    EXPECT_FALSE(sight.waiting());
    EXPECT_FALSE(sight.keyPressed(Key::Space)) << "nothing waits any more";
    EXPECT_TRUE(sight.arrived(1));
}

TEST(FocusInSight, AFocusInSightAtOpenWaitsForNothing)
{
    FocusInSight<int> sight;
    EXPECT_EQ(sight.opened(1, grade, {1280, 900}, content, prompt), (design::ViewPlace{0, 0}));
    EXPECT_FALSE(sight.waiting());
    EXPECT_FALSE(sight.keyPressed(Key::Tab));
    EXPECT_TRUE(sight.arrived(1));
}

} // namespace
} // namespace trivell::shell
