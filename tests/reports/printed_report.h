#pragma once
// A job that prints one page routine (benching, check-in) on the recording
// device and gives the drawn lines of each page; the shows come from
// support/show_builder.h.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "fake_report.h"
#include "headless/recording_device.h"
#include "headless/scripted_host.h"
#include "page_lines.h"
#include "platform/paper.h"
#include "reports/print_ui.h"
#include "reports/report_job.h"
#include "reports/report_kind.h"

namespace benching_test {

// Pages are read as the catalog's tests read them: CDrawnLine, DrawnLines.

inline CDeviceCaps LabelCaps(int dpi = 600) { return PaperCaps(EPaper::Fanfold12, dpi); }
inline CDeviceCaps SheetCaps(int dpi = 600) { return PaperCaps(EPaper::Letter, dpi); }

// One print job of a page routine; the lines drawn on each printed page and
// the messages shown while each page was drawn.
struct CPrintedReport {
    std::vector<std::vector<CDrawnLine>> pages;
    std::vector<std::vector<std::string>> pageMessages;
    int warnings = 0;
    std::vector<std::string> record;  // the device's drawing record

    std::vector<std::string> Texts(std::size_t page) const {
        std::vector<std::string> texts;
        for (const CDrawnLine& line : pages.at(page)) texts.push_back(line.text);
        return texts;
    }
};

inline CPrintedReport PrintReport(CReportPage& routine, EReportKind kind, CScriptedHost& host, const CDeviceCaps& caps,
                                  std::optional<CPageRange> range = std::nullopt, int rings = 4) {
    CRecordingDevice device(caps);
    CFixedPrintUi ui(&device);
    CFakeSource source;
    source.m_default = &routine;
    source.m_rings = rings;
    CReportFrame frame;
    CReportRequest request;
    request.kind = kind;

    CPrintedReport printed;
    CReportJob job(frame, source, ui, host);
    if (!job.Begin(request)) return printed;
    std::size_t seen = host.Messages().size();
    auto collect = [&] {
        printed.pageMessages.emplace_back();
        for (std::size_t i = seen; i < host.Messages().size(); ++i)
            printed.pageMessages.back().push_back(host.Messages()[i].text);
        seen = host.Messages().size();
    };
    job.Print(range, [&](int) {
        if (device.PageCount() > 0) collect();
        return true;
    });
    if (device.PageCount() > 0) collect();
    printed.warnings = frame.WarningCount();
    job.End();
    for (int page = 1; page <= device.PageCount(); ++page) printed.pages.push_back(DrawnLines(device, page));
    printed.record = device.Lines();
    return printed;
}

// The font in use when text was drawn, as the record names it.
inline std::string FontOfText(const CPrintedReport& printed, const std::string& text) {
    std::string font;
    for (const std::string& line : printed.record) {
        if (line.rfind("font ", 0) == 0) font = line;
        if (line.rfind("text ", 0) == 0 && line.size() >= text.size() &&
            line.compare(line.size() - text.size(), text.size(), text) == 0)
            return font;
    }
    return std::string();
}

inline std::vector<int> ReportMarks(const CPeople& people) {
    std::vector<int> marks;
    for (const auto& person : people) marks.push_back(person->ReportMark());
    return marks;
}

}  // namespace benching_test
