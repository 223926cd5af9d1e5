// Exit, New and Open ask about the entry on the form before the show: an
// agent's name typed and never saved is not lost with the window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/document.h"
#include "form/form_view.h"
#include "support/form_keys.h"
#include "support/temp_dir.h"

namespace {

// Sunny Boy of the show on the form, " Jr" typed after the agent's name.
constexpr const char* kAgentEdited = "0180-012345{Tab}{click 22}{End} Jr";

struct CLeaveCase {
    const char* command;  // menu path
    const char* answers;  // for the form's question, then the show's
    std::vector<std::string> asked;
    bool entrySaved;  // the agent's new name in the show
    bool fileHasIt;   // and in the file
    bool formStays;   // the entry still on the form, modified
};

TEST(LeavingTheForm, ExitAndNewAskAboutTheEntryBeforeTheShow) {
    const std::string form = "message=Form has been modified. Save Entry?";
    const std::string show = "message=The show has changes that are not saved. Save the changes to show.rsk?";
    const CLeaveCase cases[] = {
        {"File/Exit", "{yes}{yes}", {form, "answer=yes", show, "answer=yes"}, true, true, false},
        {"File/Exit", "{yes}{no}", {form, "answer=yes", show, "answer=no"}, true, false, false},
        {"File/Exit", "{no}", {form, "answer=no"}, false, false, false},
        {"File/Exit", "{cancel}", {form, "answer=cancel"}, false, false, true},
        {"File/New", "{yes}{yes}", {form, "answer=yes", show, "answer=yes"}, true, true, false},
        {"File/New", "{no}", {form, "answer=no"}, false, false, false},
        {"File/New", "{cancel}", {form, "answer=cancel"}, false, false, true},
    };
    for (const CLeaveCase& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " " + c.answers);
        CFormKeys keys;
        keys.Keys(kAgentEdited);
        ASSERT_EQ(keys.Text(22), "John Doe Jr");
        std::vector<std::string> asked;
        for (const std::string& line : keys.Keys(std::string(c.answers) + "{menu " + c.command + "}"))
            if (line.rfind("status=", 0) != 0) asked.push_back(line);
        EXPECT_EQ(asked, c.asked);
        CRoskView& view = keys.View();
        if (c.formStays) {
            EXPECT_TRUE(view.IsFormModified());
            EXPECT_EQ(keys.Text(22), "John Doe Jr");
        }
        const std::string file = CTempDir::ReadFile(keys.ShowPath());
        EXPECT_EQ(file.find("Doe Jr, John") != std::string::npos, c.fileHasIt);
        if (std::string(c.command) == "File/Exit") {
            const bool saved = std::string(view.Document().Entries().At(0).AgentName()) == "Doe Jr, John";
            EXPECT_EQ(saved, c.entrySaved);
        }
    }
}

// Yes runs Save Entry with its checks: one that stops keeps the clerk on
// the form, on the field to correct, and the show is not asked about.
TEST(LeavingTheForm, ASaveThatStopsKeepsTheClerkOnTheForm) {
    CFormKeys keys;
    std::vector<std::string> log = keys.Keys("0101-{Tab}felix{yes}{ok}{menu File/Exit}");
    EXPECT_EQ(log, (std::vector<std::string>{
                       "message=Form has been modified. Save Entry?", "answer=yes",
                       "message=No Owner\nType the owner's phone number to look the owner up, or the name in "
                       "OWNER/LESSEE.",
                       "answer=ok"}));
    EXPECT_TRUE(keys.View().IsFormModified());
    EXPECT_EQ(keys.Current(), 15);
    EXPECT_EQ(keys.Text(1), "FELIX");
}

// An unchanged form asks nothing of its own.
TEST(LeavingTheForm, AnUnchangedFormAsksNothing) {
    CFormKeys keys;
    EXPECT_TRUE(keys.Keys("0180-012345{Tab}{menu File/Exit}").empty());
}

}  // namespace
