// File, Exit by its keys with an agent's name changed on the form: the
// form's question comes first, Yes saves the entry, and the show's Yes
// writes it to the file before the window closes.
#include <string>

#include "app/document.h"
#include "x11/x11_window.h"

namespace {
using namespace x11;
using LeaveX11 = WindowX11;

TEST_F(LeaveX11, ExitWithAnEditedFormSavesTheEntryFirst) {
    CRoskView& view = View();
    Type("0180-012345");
    XdoTool({"key", "Tab"});
    ASSERT_EQ(view.Field(22).Text(), "John Doe");
    view.GoToField(22);
    // Left ends the selection that entering made, End takes the caret to the end.
    XdoTool({"key", "Left", "End"});
    Type(" jr");
    ASSERT_EQ(view.Field(22).Text(), "John Doe jr");

    auto form = std::make_shared<QString>();
    auto show = std::make_shared<QString>();
    AnswerBox("Form has been modified. Save Entry?", "y", form);
    // The show's question opens once the form's is answered.
    QTimer::singleShot(
        0, [show] { AnswerBox("The show has changes that are not saved. Save the changes to show.rsk?", "y", show); });
    XdoTool({"key", "alt+f", "x"});
    for (int wait = 0; wait < 100 && m_window->isVisible(); ++wait) QTest::qWait(50);
    EXPECT_EQ(*form, "Form has been modified. Save Entry?");
    EXPECT_FALSE(show->isEmpty());
    EXPECT_FALSE(m_window->isVisible());

    CCatList read;
    ReadBack(read);
    ASSERT_GT(read.Size(), 0u);
    EXPECT_EQ(std::string(read.At(0).AgentName()), "Doe Jr, John");
}

}  // namespace
