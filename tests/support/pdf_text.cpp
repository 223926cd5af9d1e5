/*
 * Turns printed output into strings a test can compare. The PDF readers run a command-line tool
 * and parse its standard output; the tool's error text is discarded, so a failed run shows up as
 * empty text or a zero page count.
 */
#include "support/pdf_text.h"

#include <stdio.h>

#include <sstream>

namespace {
std::string Output(const std::string& command) {
    std::string text;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return text;
    char buffer[4096];
    while (size_t read = fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, read);
    pclose(pipe);
    return text;
}
}  // namespace

std::string PdfText(const std::string& pdfPath) { return Output("pdftotext -layout '" + pdfPath + "' - 2>/dev/null"); }

CPdfPages PdfPages(const std::string& pdfPath) {
    CPdfPages pages;
    std::istringstream in(Output("pdfinfo '" + pdfPath + "' 2>/dev/null"));
    std::string line;
    while (std::getline(in, line)) {
        // rfind with position 0 tests only the start of the line. A blank in the sscanf format
        // matches a run of blanks of any length, so the tool's column padding does not matter.
        if (line.rfind("Pages:", 0) == 0) sscanf(line.c_str(), "Pages: %d", &pages.count);
        if (line.rfind("Page size:", 0) == 0)
            sscanf(line.c_str(), "Page size: %lf x %lf", &pages.widthPt, &pages.heightPt);
    }
    return pages;
}

std::vector<std::string> WordLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        // Extraction with >> also skips form feeds, so "\f  A   12 " becomes "A 12" and a line
        // with nothing but a page break is dropped.
        std::string word, joined;
        while (words >> word) joined += (joined.empty() ? "" : " ") + word;
        if (!joined.empty()) lines.push_back(joined);
    }
    return lines;
}

std::string PreformattedBody(const std::string& html) {
    const std::string open = "<pre><center>\n";
    const size_t from = html.find(open);
    const size_t to = html.find("</pre>");
    // The failure text carries the whole page, so a failed comparison shows what was there
    // instead.
    if (from == std::string::npos || to == std::string::npos || to < from) return "(no <pre> in " + html + ")";
    return html.substr(from + open.size(), to - from - open.size());
}
