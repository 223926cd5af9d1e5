// The show day with real X keys: the Show Day menu by its mnemonics, and
// the check-in desk typed at as the clerk types at it.
#include <memory>

#include "app/document.h"
#include "day/day_of_show.h"
#include "x11/x11_window.h"

namespace {
using namespace x11;
using CheckInX11 = WindowX11;

TEST_F(CheckInX11, TheDeskMarksWhatTheKeysSay) {
    XdoTool({"key", "alt+d"});
    XdoTool({"key", "f"});
    ASSERT_TRUE(View().DayOfShow().IsFrozen());

    auto done = std::make_shared<bool>(false);
    WhenActive("Check-In", [done] {
        Type("3");
        XdoTool({"key", "a"});
        Type("1");
        XdoTool({"key", "Return"});
        Type("2");
        XdoTool({"key", "w"});
        // A mistaken second mark of 2, corrected with F2.
        Type("2");
        XdoTool({"key", "p"});
        XdoTool({"key", "F2"});
        XdoTool({"key", "p"});
        XdoTool({"key", "Escape"});
        *done = true;
    });
    XdoTool({"key", "alt+d"});
    XdoTool({"key", "c"});
    for (int wait = 0; wait < 100 && !*done; ++wait) QTest::qWait(50);
    ASSERT_TRUE(*done);

    const CDayState& day = View().Document().DayState();
    ASSERT_NE(day.Find(3), nullptr);
    EXPECT_EQ(day.Find(3)->mark, EDayMark::kAbsent);
    EXPECT_EQ(day.Find(1)->mark, EDayMark::kPresent);
    EXPECT_EQ(day.Find(2)->mark, EDayMark::kPresent);
    // frozen, 3 absent, 1 present, 2 withdrawn, 2 present again.
    EXPECT_EQ(day.stamp.lastEvent, 5);
}

}  // namespace
