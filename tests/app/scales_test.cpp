/*
 * Takes one running application through a series of scales and checks the fonts, line height and
 * unit each gives, and that the settings store is written just when the scale changes.
 */
#include "app/scales.h"

#include <gtest/gtest.h>

#include "app/form_fonts.h"
#include "app_fixture.h"

namespace {

TEST_F(CAppTest, EachScalePicksItsFontsAndMetricsAndWritesOnlyAChange) {
    CRoskApp& app = StartApp();
    // The order matters, as each row starts from the scale the one before left. The second 2
    // writes nothing; 0 falls back to 1 and is written because 4 was set; 5 and 33024 also give 1,
    // which is already stored.
    struct CCase {
        int asked;
        int scale;
        int caption, mark, panel, field;
        int lineHeight, scaleUnit;
        bool written;  // "Scaling" written again
    } const cases[] = {
        {2, 2, 1, 2, 5, 6, 16, 9, true},      {2, 2, 1, 2, 5, 6, 16, 9, false}, {3, 3, 2, 3, 6, 7, 19, 9, true},
        {4, 4, 3, 4, 7, 8, 26, 11, true},     {0, 1, 1, 2, 3, 5, 13, 8, true},  {5, 1, 1, 2, 3, 5, 13, 8, false},
        {33024, 1, 1, 2, 3, 5, 13, 8, false},
    };
    for (const CCase& test : cases) {
        SCOPED_TRACE(test.asked);
        const int writes = m_store.WriteCount();
        EXPECT_EQ(app.SetScale(test.asked), test.scale);
        EXPECT_EQ(app.GetScale(), test.scale);
        EXPECT_EQ(app.GetRoleFont(EFontRole::Caption), FormFont(test.caption));
        EXPECT_EQ(app.GetRoleFont(EFontRole::Mark), FormFont(test.mark));
        EXPECT_EQ(app.GetRoleFont(EFontRole::Panel), FormFont(test.panel));
        EXPECT_EQ(app.GetRoleFont(EFontRole::Field), FormFont(test.field));
        EXPECT_EQ(app.GetLineHeight(), test.lineHeight);
        EXPECT_EQ(app.GetLineHeight(), app.GetRoleFont(EFontRole::Field).height);
        EXPECT_EQ(app.GetScaleUnit(), test.scaleUnit);
        EXPECT_EQ(m_store.WriteCount() - writes, test.written ? 1 : 0);
        EXPECT_EQ(m_store.GetInt("Settings", "Scaling", 0), test.scale);
    }
}

}  // namespace
