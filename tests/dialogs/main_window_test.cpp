/*
 * Checks that the main window sizes its frame to the stored scale and resizes it when a scale
 * command picks another. Start builds the app from the settings and then the window, whose
 * OnCreate makes the first move. CFakeFrame logs moves as text, while menu checks and status text
 * are read from the scripted host.
 */
#include "dialogs/main_window.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/rosk_app.h"
#include "headless/scripted_host.h"
#include "platform/format.h"
#include "platform/settings_store.h"
#include "support/temp_dir.h"

namespace {

// A frame 8 pixels wider and 46 taller than its client area, that records
// how it was placed.
class CFakeFrame : public CFrameWindow {
public:
    CSize OuterSize() const override { return {m_client.width + 8, m_client.height + 46}; }
    CSize ClientSize() const override { return m_client; }
    void MoveWindow(int x, int y, int width, int height, bool repaint) override {
        moves.push_back(Format("%d,%d %dx%d%s", x, y, width, height, repaint ? " repaint" : ""));
        // The client area follows each move, so outer minus client stays 8 by 46 and the next size
        // can be worked out from any earlier one.
        m_client = {width - 8, height - 46};
    }
    void InvalidateAll() override { ++invalidations; }

    std::vector<std::string> moves;
    int invalidations = 0;

private:
    CSize m_client{300, 200};
};

class CMainWindowTest : public ::testing::Test {
protected:
    CMainWindowTest() { m_dir.WorkIn(); }

    // A run that starts with this "Scaling" setting (none: a first run).
    void Start(const char* scaling) {
        // The window is built on the app and the app on the store, so they are taken down in that
        // order before the store is replaced.
        m_window.reset();
        m_app.reset();
        m_store = CMemorySettingsStore();
        if (scaling) m_store.SetText("Settings", "Scaling", scaling);
        m_app = std::make_unique<CRoskApp>(m_host, m_store);
        ASSERT_TRUE(m_app->StartUp(""));
        m_window = std::make_unique<CMainWindow>(m_frame, m_host, *m_app);
        // The hook is set before OnCreate so that a layout during creation would be counted; the
        // sizing test expects none.
        m_window->SetLayoutHook([this] { ++m_layouts; });
        m_window->OnCreate();
    }
    std::string CheckedScales() const {
        std::string checked;
        // The checked commands are joined, so two checks at once would give a text such as
        // &VGA&XGA and match no expected value.
        for (const char* command : kScaleCommands)
            if (m_host.IsChecked(command)) checked += command;
        return checked;
    }

    CTempDir m_dir;
    CScriptedHost m_host;
    CMemorySettingsStore m_store;
    CFakeFrame m_frame;
    std::unique_ptr<CRoskApp> m_app;
    std::unique_ptr<CMainWindow> m_window;
    int m_layouts = 0;
};

// The outer size is the client size plus the frame (8 x 46), plus 4 each
// way, plus a third of the frame's height (15) for the status bar.
TEST_F(CMainWindowTest, TheWindowIsSizedToItsScaleWhenItIsMade) {
    // For XGA the width is 912 + 8 + 4 = 924 and the height 624 + 46 + 4 + 15 = 689. A missing
    // setting and the setting 7 both end at VGA.
    struct CCase {
        const char* scaling;
        const char* move;
        const char* checked;
    } const cases[] = {
        {nullptr, "0,0 630x481", "&VGA"}, {"7", "0,0 630x481", "&VGA"},   {"2", "0,0 772x585", "&SVGA"},
        {"3", "0,0 924x689", "&XGA"},     {"4", "0,0 1248x897", "SX&GA"},
    };
    for (const CCase& test : cases) {
        SCOPED_TRACE(test.scaling ? test.scaling : "none");
        // The frame lives on from case to case, so its earlier moves are dropped first.
        m_frame.moves.clear();
        Start(test.scaling);
        EXPECT_EQ(m_frame.moves, std::vector<std::string>{test.move});
        EXPECT_EQ(CheckedScales(), test.checked);
        EXPECT_EQ(m_frame.invalidations, 0);
        EXPECT_EQ(m_layouts, 0);
    }
}

TEST_F(CMainWindowTest, AScaleCommandResizesOnlyWhenTheScaleChanges) {
    Start(nullptr);
    m_frame.moves.clear();

    m_window->OnScaleCommand(3);
    EXPECT_EQ(m_app->GetScale(), 3);
    EXPECT_EQ(m_store.GetText("Settings", "Scaling", ""), "3");
    EXPECT_EQ(m_frame.moves, std::vector<std::string>{"0,0 924x689 repaint"});
    // Taking the 8 by 46 frame off the 924 by 689 move leaves 916 by 643.
    EXPECT_EQ(m_frame.ClientSize(), (CSize{912 + 4, 624 + 15 + 4}));
    EXPECT_EQ(CheckedScales(), "&XGA");
    EXPECT_EQ(m_layouts, 1);
    EXPECT_EQ(m_frame.invalidations, 1);
    EXPECT_EQ(m_app->GetLineHeight(), 19);

    // Already XGA: nothing happens, even after the clerk moved the window.
    m_window->OnScaleCommand(3);
    EXPECT_EQ(m_frame.moves.size(), 1u);
    EXPECT_EQ(m_layouts, 1);

    m_window->OnScaleCommand(1);
    EXPECT_EQ(m_frame.moves.back(), "0,0 630x481 repaint");
    EXPECT_EQ(CheckedScales(), "&VGA");
    EXPECT_EQ(m_store.GetText("Settings", "Scaling", ""), "1");

    m_window->StatusBarMessage("No entries in Confirm list");
    EXPECT_EQ(m_host.LastStatus(), "No entries in Confirm list");
}

}  // namespace
