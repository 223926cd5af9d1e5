#include "support/pdf_text.h"

#include <stdio.h>

#include <sstream>

std::string PdfText(const std::string& pdfPath) {
    std::string text;
    FILE* pipe = popen(("pdftotext -layout '" + pdfPath + "' - 2>/dev/null").c_str(), "r");
    if (!pipe) return text;
    char buffer[4096];
    while (size_t read = fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, read);
    pclose(pipe);
    return text;
}

std::vector<std::string> WordLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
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
    if (from == std::string::npos || to == std::string::npos || to < from) return "(no <pre> in " + html + ")";
    return html.substr(from + open.size(), to - from - open.size());
}
