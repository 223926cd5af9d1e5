// A text of plain characters in a face without layout tables goes onto a
// PDF page as its glyphs, without Qt's shaping: the page must come out as
// Qt's own drawing of the same texts writes it, byte for byte once
// inflated, whatever the text holds (the characters that are not plain
// fall back to the shaping).
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <random>
#include <string>
#include <vector>

#include "app/form_fonts.h"
#include "support/temp_dir.h"
#include "ui/paint/qt_canvas.h"

namespace {

// One text to draw; x and y are the upper left corner in device units, not the baseline.
struct CText {
    CFontSpec font;
    int x = 0;
    int y = 0;
    std::string text;
};

CFontSpec ReportFont(int height, int width, int weight = 400, bool italic = false, bool underline = false) {
    CFontSpec font{"Courier New", height, width, weight};
    font.fixedPitch = true;
    font.italic = italic;
    font.underline = underline;
    return font;
}

// Both drawings go through this before their painter starts, so they share one coordinate system:
// 1200 units to the inch, with the origin at the sheet's corner. Letter paper is then 10200 by
// 13200 units.
void SetUpWriter(QPdfWriter& writer) {
    writer.setResolution(1200);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
}

// Through the canvas, as the reports draw.
void DrawThroughCanvas(const std::string& path, const std::vector<CText>& texts) {
    // The writer is declared before the painter, so the painter is destroyed first and ends the
    // page while its device still exists. The PDF is complete only once the function has returned.
    QPdfWriter writer(QString::fromStdString(path));
    SetUpWriter(writer);
    QPainter painter(&writer);
    CQtCanvas canvas(painter, writer);
    for (const CText& text : texts) {
        canvas.SelectFont(text.font);
        canvas.TextOut(text.x, text.y, text.text);
    }
}

// Through Qt's own shaping of each text, nothing else between.
void DrawShapedByQt(const std::string& path, const std::vector<CText>& texts) {
    QPdfWriter writer(QString::fromStdString(path));
    SetUpWriter(writer);
    QPainter painter(&writer);
    for (const CText& text : texts) {
        // An empty text draws nothing here, so the comparison also requires the canvas to leave no
        // trace of one.
        if (text.text.empty()) continue;
        const QFont font = QFontOf(text.font, writer);
        painter.setFont(font);
        painter.setPen(QColor(Qt::black));
        // drawText takes the baseline, while CText gives the top, so the ascent is added. It is
        // measured for the writer, since metrics for the screen would be in another resolution.
        painter.drawText(QPoint(text.x, text.y + QFontMetrics(font, &writer).ascent()), FromLatin1(text.text));
    }
}

// Every stream of the PDF, inflated where it is compressed.
std::vector<QByteArray> Streams(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray pdf = file.readAll();
    std::vector<QByteArray> streams;
    // Finds streams by searching for the keyword rather than by parsing objects. The search also
    // hits the tail of "endstream", which the next line skips; the at >= 3 test keeps it from
    // looking before the start of the file.
    for (qsizetype at = pdf.indexOf("stream\n"); at >= 0; at = pdf.indexOf("stream\n", at + 1)) {
        if (at >= 3 && pdf.mid(at - 3, 3) == "end") continue;
        const qsizetype begin = at + 7;
        const qsizetype end = pdf.indexOf("endstream", begin);
        if (end < 0) break;
        QByteArray data = pdf.mid(begin, end - begin);
        // The newline before "endstream" separates the keyword from the data and is not part of
        // it.
        if (data.endsWith('\n')) data.chop(1);
        // qUncompress takes the size first; a guess it grows from.
        const quint32 guess = static_cast<quint32>(data.size()) * 8 + 64;
        QByteArray sized(4, '\0');
        // The size goes in front as four bytes, highest first. For 100 bytes of data the guess is
        // 864, or 0x360, written as 00 00 03 60.
        for (int i = 0; i < 4; ++i) sized[i] = static_cast<char>((guess >> (24 - 8 * i)) & 0xFF);
        const QByteArray inflated = qUncompress(sized + data);
        // Data that does not inflate comes back empty and is kept as stored, so uncompressed
        // streams are compared too.
        streams.push_back(inflated.isEmpty() ? data : inflated);
    }
    return streams;
}

// Draws the same texts both ways and compares the files stream by stream. Whatever lies outside
// the streams, such as a creation date in the document information, is not compared.
void ExpectSamePages(const std::vector<CText>& texts) {
    CTempDir dir;
    const std::string plain = dir.File("plain.pdf"), shaped = dir.File("shaped.pdf");
    DrawThroughCanvas(plain, texts);
    DrawShapedByQt(shaped, texts);
    const std::vector<QByteArray> a = Streams(plain), b = Streams(shaped);
    // Two unreadable files would both give no streams and pass as equal; this stops that.
    ASSERT_FALSE(a.empty());
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] == b[i]) continue;
        qsizetype at = 0;
        while (at < a[i].size() && at < b[i].size() && a[i][at] == b[i][at]) ++at;
        // Shows up to 400 bytes of each stream, starting 200 before the first difference, so that
        // the drawing commands leading to it can be read.
        ADD_FAILURE() << "stream " << i << " differs at byte " << at << ":\n"
                      << a[i].mid(std::max<qsizetype>(0, at - 200), 400).toStdString() << "\n---- Qt's shaping:\n"
                      << b[i].mid(std::max<qsizetype>(0, at - 200), 400).toStdString();
    }
}

// Leaves out 0x7F to 0x9F, the control codes, and keeps 191 characters. The no-break space 0xA0
// and the soft hyphen 0xAD are among them, so one text mixes plain characters with one left to the
// shaping.
std::string AllPrintableLatin1() {
    std::string text;
    for (int code = 0x20; code < 0x100; ++code)
        if (code < 0x7F || code >= 0xA0) text += static_cast<char>(code);
    return text;
}

// Upright and italic report faces in several weights stand beside an underlined one, the form
// fonts and Arial, so both ways of drawing are met. The random test picks by index: adding or
// reordering fonts changes what its seed produces.
const std::vector<CFontSpec>& Fonts() {
    static const std::vector<CFontSpec> fonts = {ReportFont(100, 60, 500),
                                                 ReportFont(84, 50, 500),
                                                 ReportFont(167, 100),
                                                 ReportFont(167, 100, 800),
                                                 ReportFont(120, 72, 700),
                                                 ReportFont(84, 50, 400, true),
                                                 ReportFont(100, 60, 400, false, true),
                                                 FormFont(1),
                                                 FormFont(5),
                                                 CFontSpec{"Arial", 140, 0, 700}};
    return fonts;
}

}  // namespace

TEST(PdfPlainText, TheReportFaceIsDrawnPlainAndFacesWithLayoutTablesAreShaped) {
    // The writer serves only as the device the fonts are resolved for; nothing is painted on it.
    QPdfWriter writer(QStringLiteral("/dev/null"));
    SetUpWriter(writer);
    const auto report = PlainGlyphsOf(ReportFont(84, 50, 500), writer);
    ASSERT_TRUE(report);
    EXPECT_TRUE(report->raw.isValid());
    // Glyph 0 marks a character that is not drawn plain, so 'A' must have a glyph while the tab
    // and the soft hyphen must not.
    EXPECT_NE(report->glyph['A'], 0u);
    EXPECT_EQ(report->glyph['\t'], 0u);
    EXPECT_EQ(report->glyph[0xAD], 0u);                         // the soft hyphen is left to the shaping
    EXPECT_EQ(report->advance64['i'], report->advance64['W']);  // fixed pitch
    EXPECT_GT(report->advance64['i'], 0);
    // Underlined, and faces with kerning or substitutions: always shaped.
    EXPECT_FALSE(PlainGlyphsOf(ReportFont(100, 60, 400, false, true), writer)->raw.isValid());
    // A face that must be shaped still gives a result that can be dereferenced; its invalid raw
    // font is what says so.
    EXPECT_FALSE(PlainGlyphsOf(CFontSpec{"Arial", 140, 0, 700}, writer)->raw.isValid());
    EXPECT_FALSE(PlainGlyphsOf(FormFont(1), writer)->raw.isValid());
}

TEST(PdfPlainText, PagesAreWhatQtsShapingWrites) {
    const std::string all = AllPrintableLatin1();
    struct Case {
        const char* name;
        std::vector<std::string> texts;
    };
    // The reversed text sets each character beside its neighbours in the other order, which
    // matters wherever a pair could be shaped together. In the "nbsp" text the literal is split
    // because the 'e' of "end" would otherwise be read as a further hex digit of \xa0.
    const Case cases[] = {
        {"every printable Latin-1 character", {all, std::string(all.rbegin(), all.rend())}},
        {"report lines",
         {"Smith, Jane (4) IL ....................... 1, 3, 4, 6", "   12  Caf\xe9 M\xfcller  $25.50  ", " ", "x"}},
        {"characters left to the shaping",
         {"tab\there", "soft\xadhyphen", "control\x01\x1f", "\x7f\x80\x9f",
          "nbsp\xa0\xa0"
          "end",
          "\xad"}},
        {"empty", {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<CText> texts;
        int y = 200;
        for (const CFontSpec& font : Fonts())
            for (const std::string& text : c.texts) {
                texts.push_back({font, 150, y, text});
                // Each text goes 180 units below the last. The longest case has 60 texts and ends
                // at y = 10820; with more, y would wrap and stay below 12180, still on the
                // 13200-unit sheet.
                y = y % 12000 + 180;
            }
        ExpectSamePages(texts);
    }
}

TEST(PdfPlainText, RandomTextsInRandomFontsAtRandomPlaces) {
    // The fixed seed makes a failing round repeat with the same standard library; another
    // library's distributions may draw other texts from it.
    std::mt19937 random(34);
    std::uniform_int_distribution<int> length(0, 140), place(0, 9000), byte(0, 255), plain(0x20, 0x7E), pick(0, 9);
    std::uniform_int_distribution<size_t> font(0, Fonts().size() - 1);
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        std::vector<CText> texts;
        for (int i = 0; i < 250; ++i) {
            std::string text(static_cast<size_t>(length(random)), ' ');
            // Mostly plain, as reports are; one byte in ten anything at all.
            for (char& c : text) c = static_cast<char>(pick(random) == 0 ? byte(random) : plain(random));
            // Braced initialisers are evaluated from left to right, so font, x and y are drawn in
            // a fixed order. A text may be empty or run past the right edge; both drawings get the
            // same one.
            texts.push_back({Fonts()[font(random)], place(random), place(random), text});
        }
        ExpectSamePages(texts);
    }
}
