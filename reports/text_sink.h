#pragma once
// Where the line operations write while a mail is being composed: the text
// goes into the mail line by line instead of onto a page. The mail composer
// implements it; the frame counts characters meanwhile (advance 1, left
// margin 0) so that tab stops give the same columns as on paper.
#include <string>

class CTextSink {
public:
    virtual ~CTextSink() = default;
    // Appends text to the current line.
    virtual void AppendText(const std::string& text) = 0;
    // Ends the current line (the mail sends it).
    virtual void EndLine() = 0;
};
