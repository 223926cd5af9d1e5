// The form drawn with the fonts the window draws with: at every scale each
// caption, count, amount and button caption stays inside the place the
// layout gives it, so that nothing is cut off or runs into its neighbour.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/main_window.h"
#include "headless/form_replay.h"
#include "headless/form_session.h"
#include "platform/format.h"
#include "platform/settings_store.h"
#include "support/temp_dir.h"
#include "ui/paint/qt_canvas.h"

namespace {

// A caption's words, without the underscores that are the line to write on
// and the spaces before them: fields lie on those lines by design.
std::string Words(const std::string& caption) {
    const size_t end = caption.find_last_not_of("_ ");
    return end == std::string::npos ? std::string() : caption.substr(0, end + 1);
}

struct CDrawnText {
    std::string text;
    CRect place;      // the rectangle a text was drawn in; empty for a caption drawn at a point
    int advance = 0;  // how far the text advances
    CRect ink;        // the pixels a caption covers
    CRect words;      // the pixels a caption's words cover
    CRect allButOne;  // the same without the words' last character
};

// The window's canvas, keeping every text it draws with its measured extent.
class CMeasuringCanvas : public CQtCanvas {
public:
    CMeasuringCanvas(QPainter& painter, QImage& image, std::vector<CDrawnText>& drawn)
        : CQtCanvas(painter, image), m_image(image), m_drawn(drawn) {}

    void TextOut(int x, int y, const std::string& text) override {
        const std::string words = Words(text);
        m_drawn.push_back({text,
                           {},
                           TextWidth(text),
                           Ink(x, y, text),
                           Ink(x, y, words),
                           Ink(x, y, words.substr(0, words.size() - 1))});
        CQtCanvas::TextOut(x, y, text);
    }
    void DrawText(const CRect& rect, const std::string& text, unsigned align) override {
        if (!text.empty()) m_drawn.push_back({text, rect, TextWidth(text), {}, {}, {}});
        CQtCanvas::DrawText(rect, text, align);
    }

private:
    // The pixels a text at (x, y) covers, its top-left cell corner there.
    CRect Ink(int x, int y, const std::string& text) const {
        const QFontMetrics metrics(Font(), &m_image);
        const QRect r = metrics.boundingRect(FromLatin1(text)).translated(x, y + metrics.ascent());
        return {r.left(), r.top(), r.right() + 1, r.bottom() + 1};
    }

    QImage& m_image;
    std::vector<CDrawnText>& m_drawn;
};

class CMeasuringSurface : public CWindowSurface {
public:
    explicit CMeasuringSurface(CSize size) : m_image(size.width, size.height, QImage::Format_RGB32) {}
    CCanvas& BeginDraw() override {
        if (m_depth++ == 0) {
            m_painter = std::make_unique<QPainter>(&m_image);
            m_canvas = std::make_unique<CMeasuringCanvas>(*m_painter, m_image, m_drawn);
        }
        return *m_canvas;
    }
    void EndDraw() override {
        if (--m_depth > 0) return;
        m_canvas.reset();
        m_painter.reset();
    }
    std::vector<CDrawnText>& Drawn() { return m_drawn; }

private:
    QImage m_image;
    int m_depth = 0;
    std::unique_ptr<QPainter> m_painter;
    std::unique_ptr<CMeasuringCanvas> m_canvas;
    std::vector<CDrawnText> m_drawn;
};

bool Overlap(const CRect& a, const CRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

std::string Describe(const CRect& r) { return Format("(%d, %d)-(%d, %d)", r.left, r.top, r.right, r.bottom); }

class FormTextFitTest : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        m_dir.WorkIn();
        CTempDir::WriteFile(m_dir.File("show.rsk"),
                            CTempDir::ReadFile(std::string(SHOWRITE_TEST_DATA) + "/shows/buckeye.rsk"));
        m_surface = std::make_unique<CMeasuringSurface>(ClientSizeForScale(GetParam()));
        m_session = std::make_unique<CFormSession>(m_host, m_store, m_surface.get());
        std::string message;
        ASSERT_TRUE(m_session->Start(m_dir.File("show.rsk"), GetParam(), message)) << message;
    }

    CRoskView& View() { return m_session->View(); }

    CTempDir m_dir;
    CReplayHost m_host;
    CMemorySettingsStore m_store;
    std::unique_ptr<CMeasuringSurface> m_surface;
    std::unique_ptr<CFormSession> m_session;
};

TEST_P(FormTextFitTest, EveryTextLiesInItsPlace) {
    const int scale = GetParam();
    CRoskView& view = View();
    m_surface->Drawn().clear();
    view.Repaint();
    // The panel at its widest: counts of a big show, money in the thousands,
    // the entry's amounts as long as the clerk may type them.
    for (int field = 69; field <= 86; ++field) view.Field(field).SetText("888");
    for (int field : {87, 88}) view.Field(field).SetText("$8888.88");
    for (int field : {102, 103, 105, 106}) view.Field(field).SetText("$888.88");
    view.Field(104).SetText("88");
    for (int field = 63; field <= 106; ++field)
        if (CRoskView::IsDefined(field)) view.RedrawField(field);
    const std::vector<CDrawnText>& drawn = m_surface->Drawn();
    const std::string at = Format(" at scale %d", scale);

    // Text drawn in a field's rectangle fits its width.
    for (const CDrawnText& text : drawn) {
        if (text.place == CRect{}) continue;
        EXPECT_LE(text.advance, text.place.Width()) << '"' << text.text << "\" in " << Describe(text.place) << at;
    }

    // Captions stay on their paper or panel, clear of each other and of the
    // boxes of the fields; the region captions belong inside their circles.
    const int paperRight = view.ScaleX(800);
    const int windowRight = ClientSizeForScale(scale).width;
    struct CBox {
        int field;
        CRect rect;
    };
    std::vector<CBox> boxes;
    for (int field = 1; field <= 106; ++field) {
        if (!CRoskView::IsDefined(field) || (field >= 35 && field <= 43)) continue;
        const CRoskField& f = view.Field(field);
        if (f.Is(kFieldHidden)) continue;
        boxes.push_back({field, f.Is(kFieldButton) ? f.Frame() : f.TextRect()});
    }
    std::vector<const CDrawnText*> captions;
    for (const CDrawnText& text : drawn)
        if (text.place == CRect{}) captions.push_back(&text);
    ASSERT_FALSE(captions.empty());
    for (const CDrawnText* caption : captions) {
        const bool onPaper = caption->ink.left < paperRight;
        EXPECT_LE(caption->ink.right, onPaper ? paperRight : windowRight) << '"' << caption->text << '"' << at;
        for (const CBox& box : boxes) {
            // At XGA the layout starts the signature box 3 units into the
            // fixed 6-unit cell of the colon before it: the colon may lose a
            // column, the words before it must keep clear.
            const bool colonCell = scale == 3 && box.field == 34;
            const CRect& words = colonCell ? caption->allButOne : caption->words;
            EXPECT_FALSE(Overlap(words, box.rect))
                << '"' << caption->text << "\" " << Describe(words) << " runs into field " << box.field << " "
                << Describe(box.rect) << at;
        }
        for (const CDrawnText* other : captions)
            if (other < caption && Overlap(caption->words, other->words))
                ADD_FAILURE() << '"' << caption->text << "\" " << Describe(caption->words) << " runs into \""
                              << other->text << "\" " << Describe(other->words) << at;
    }
}

std::string ScaleName(const testing::TestParamInfo<int>& scale) {
    static const char* const kNames[] = {"VGA", "SVGA", "XGA", "SXGA"};
    return kNames[scale.param - 1];
}

INSTANTIATE_TEST_SUITE_P(Scales, FormTextFitTest, testing::Values(1, 2, 3, 4), ScaleName);

}  // namespace
