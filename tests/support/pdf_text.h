#pragma once
// Reading printed output back as text: a PDF through pdftotext, and lines
// compared word by word (pdftotext places words by their position on the
// page, not by the blanks the program printed).
#include <string>
#include <vector>

// The text of a PDF file laid out as on its pages, a form feed after each
// page; empty when the file cannot be read.
std::string PdfText(const std::string& pdfPath);
// The page count and the first page's size in points, from pdfinfo; a
// count of 0 when the file cannot be read.
struct CPdfPages {
    int count = 0;
    double widthPt = 0;
    double heightPt = 0;
};
CPdfPages PdfPages(const std::string& pdfPath);
// The non-empty lines of text with every run of blanks made one blank.
std::vector<std::string> WordLines(const std::string& text);
// What an HTML page holds between "<pre><center>\n" and "</pre>".
std::string PreformattedBody(const std::string& html);
