#pragma once
// Reading what a report printed: a text sink that collects lines, the ring
// blanks, and the lines of a recorded page. The shows come from
// support/show_builder.h.
#include <sstream>
#include <string>
#include <vector>

#include "headless/recording_device.h"
#include "reports/text_sink.h"
#include "support/show_builder.h"

// Lines as a mail would receive them: the frame counts one column a character.
class CLineSink : public CTextSink {
public:
    void AppendText(const std::string& text) override { m_current += text; }
    void EndLine() override {
        m_lines.push_back(m_current);
        m_current.clear();
    }
    const std::vector<std::string>& Lines() const { return m_lines; }
    void Clear() {
        m_lines.clear();
        m_current.clear();
    }

private:
    std::vector<std::string> m_lines;
    std::string m_current;
};

// The ring columns of a name line or award line: a blank and the
// underscores per ring.
inline std::string RingBlanks(int rings) {
    std::string blanks;
    for (int ring = 0; ring < rings; ++ring) blanks += rings < 7 ? " ____" : " ___";
    return blanks;
}

// One line of a recorded page: the texts drawn at one y, joined in drawing
// order (the frame draws a line's texts left to right, tabs as blanks). A
// blank text with a rule drawn under it reads as underscores, as the ring
// blanks do on paper.
struct CDrawnLine {
    int x = 0;  // where the line's first text starts
    int y = 0;
    std::string text;
};

inline std::vector<CDrawnLine> DrawnLines(const CRecordingDevice& device, int page) {
    std::vector<CDrawnLine> lines;
    int current = 0;
    std::string last;  // the last text drawn, and where
    int lastX = 0;
    for (const std::string& record : device.Lines()) {
        if (record.rfind("page ", 0) == 0) {
            ++current;
            continue;
        }
        if (current != page) continue;
        if (record.rfind("fill ", 0) == 0 && !lines.empty() && !last.empty()) {
            std::istringstream fields(record.substr(5));
            int left = 0;
            fields >> left;
            if (left == lastX && last.find_first_not_of(' ') == std::string::npos)
                lines.back().text.replace(lines.back().text.size() - last.size(), last.size(), last.size(), '_');
            last.clear();
            continue;
        }
        if (record.rfind("text ", 0) != 0) continue;
        std::istringstream fields(record.substr(5));
        int x = 0, y = 0;
        fields >> x >> y;
        const std::size_t start = record.find(' ', record.find(' ', 5) + 1) + 1;
        const std::string text = record.substr(start);
        if (lines.empty() || lines.back().y != y)
            lines.push_back({x, y, text});
        else
            lines.back().text += text;
        last = text;
        lastX = x;
    }
    return lines;
}

inline std::vector<std::string> PageTexts(const CRecordingDevice& device, int page) {
    std::vector<std::string> texts;
    for (const CDrawnLine& line : DrawnLines(device, page)) texts.push_back(line.text);
    return texts;
}

inline bool HasLine(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& line : lines)
        if (line == text) return true;
    return false;
}

inline bool HasLineStarting(const std::vector<std::string>& lines, const std::string& start) {
    for (const std::string& line : lines)
        if (line.rfind(start, 0) == 0) return true;
    return false;
}
