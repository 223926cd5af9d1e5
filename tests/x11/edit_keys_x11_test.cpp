// The keys of every edit box, sent as real X keys, and a real click into
// Paid: what the field shows and what the entry keeps.
#include <QClipboard>
#include <QGuiApplication>
#include <string>

#include "app/document.h"
#include "model/money.h"
#include "x11/x11_window.h"

namespace {
using namespace x11;
using EditKeysX11 = WindowX11;

std::string Clipboard() { return QGuiApplication::clipboard()->text().toStdString(); }

TEST_F(EditKeysX11, SelectAllShiftEndShiftHomeAndUndo) {
    CRoskView& view = View();
    XdoTool({"key", "Tab"});
    ASSERT_EQ(view.CurrentField(), 1);
    Type("felix the cat");
    // Ctrl+A selects the name: "unknown char" no more, and typing replaces it.
    XdoTool({"key", "ctrl+a"});
    EXPECT_EQ(m_window->StatusText().toStdString().find("unknown char"), std::string::npos);
    XdoTool({"key", "ctrl+c"});
    EXPECT_EQ(Clipboard(), "FELIX THE CAT");
    Type("tom");
    EXPECT_EQ(view.Field(1).Text(), "TOM");
    // Ctrl+Z takes the typing back, selection and all; again brings it back.
    XdoTool({"key", "ctrl+z"});
    EXPECT_EQ(view.Field(1).Text(), "FELIX THE CAT");
    XdoTool({"key", "ctrl+z"});
    EXPECT_EQ(view.Field(1).Text(), "TOM");
    // Esc's wipe is an edit like any other.
    XdoTool({"key", "Escape"});
    EXPECT_EQ(view.Field(1).Text(), "");
    XdoTool({"key", "ctrl+z"});
    EXPECT_EQ(view.Field(1).Text(), "TOM");
    // Shift+Home from the end selects it all, Shift+End from the start too.
    XdoTool({"key", "ctrl+a", "Left", "Right", "shift+End", "ctrl+c"});
    EXPECT_EQ(Clipboard(), "OM");
    XdoTool({"key", "End", "Left", "shift+Home", "ctrl+c"});
    EXPECT_EQ(Clipboard(), "TO");
    XdoTool({"key", "Tab"});
    EXPECT_EQ(std::string(view.WorkingEntry().Name()), "TOM");
}

// A real click into Paid selects "$0.00", so 30 typed is $30.00.
TEST_F(EditKeysX11, AClickIntoPaidSelectsItsText) {
    CRoskView& view = View();
    const CRect& paid = view.Field(102).TextRect();
    const QPoint at = m_window->Form().mapToGlobal(QPoint(paid.left + 3, (paid.top + paid.bottom) / 2));
    XdoTool({"mousemove", QString::number(at.x()), QString::number(at.y())});
    XdoTool({"click", "1"});
    ASSERT_EQ(view.CurrentField(), 102);
    Type("30");
    XdoTool({"key", "Tab"});
    EXPECT_EQ(view.Field(102).Text(), "$30.00");
    EXPECT_EQ(view.WorkingEntry().Paid(), CMoney::FromCents(3000));
}

}  // namespace
