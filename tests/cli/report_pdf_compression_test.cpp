// showrite-cli report --pdf: the pages' drawing is compressed at one of
// zlib's quick levels (the drawing tool's own start of zlib's streams) and still
// reads back as the text printed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "support/pdf_text.h"
#include "support/run_cli.h"
#include "support/temp_dir.h"

namespace {

const std::string kShow = std::string(SHOWRITE_TEST_DATA) + "/shows/buckeye.rsk";

// The two header bytes of every zlib stream of the PDF: the first says
// deflate with a 32 KB window, the second the level class (0x01 for
// level 1, 0x5E for 2 to 5, 0x9C for zlib's default, 0xDA for 7 to 9).
std::vector<std::string> ZlibHeaders(const std::string& pdf) {
    std::vector<std::string> headers;
    const std::string marker = "stream\n";
    for (size_t at = pdf.find(marker); at != std::string::npos; at = pdf.find(marker, at + 1)) {
        if (at >= 3 && pdf.compare(at - 3, 3, "end") == 0) continue;
        const size_t data = at + marker.size();
        if (data + 2 <= pdf.size() && static_cast<unsigned char>(pdf[data]) == 0x78) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "78%02X", static_cast<unsigned char>(pdf[data + 1]));
            headers.emplace_back(hex);
        }
    }
    return headers;
}

TEST(CliReportPdfCompression, PagesAreCompressedFastAndReadBackAsPrinted) {
    for (const char* kind : {"summary", "exhibitor-list"}) {
        SCOPED_TRACE(kind);
        CTempDir dir;
        const std::string pdf = dir.File("out.pdf");
        const std::string text = dir.File("out.txt");
        const CCliRun run =
            RunShowriteCli({"-C", dir.Path().string(), "report", kind, kShow, "--pdf", pdf, "--text", text});
        ASSERT_EQ(run.exitCode, 0) << run.err;

        const std::vector<std::string> headers = ZlibHeaders(CTempDir::ReadFile(pdf));
        ASSERT_FALSE(headers.empty()) << "no compressed stream in the PDF";
        for (const std::string& header : headers) EXPECT_EQ(header, "785E");

        const std::string pdfText = PdfText(pdf);
        ASSERT_FALSE(pdfText.empty());
        if (std::string(kind) == "summary") {
            EXPECT_EQ(WordLines(pdfText), WordLines(PreformattedBody(CTempDir::ReadFile(text))));
        } else {
            // Every line of the text copy is on the pages, word for word.
            const std::vector<std::string> pages = WordLines(pdfText);
            const std::vector<std::string> copy = WordLines(CTempDir::ReadFile(text));
            ASSERT_FALSE(copy.empty());
            for (const std::string& line : copy)
                EXPECT_NE(std::find(pages.begin(), pages.end(), line), pages.end()) << line;
        }
    }
}

}  // namespace
