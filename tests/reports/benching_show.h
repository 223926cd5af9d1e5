#pragma once
// A show for the benching and check-in reports: exhibitors, entries with
// the fields these reports read, and a job that prints one of them on the
// recording device and gives the drawn lines of each page.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "catalog_show.h"
#include "fake_report.h"
#include "model/breeds.h"
#include "model/cat.h"
#include "model/cat_list.h"
#include "model/people.h"
#include "platform/paper.h"
#include "platform/recording_device.h"
#include "platform/scripted_host.h"
#include "reports/print_ui.h"
#include "reports/report_job.h"
#include "reports/report_kind.h"

namespace benching_test {

struct CBenchEntry {
    std::int32_t owner = 1;
    EFeeKind feeKind = EFeeKind::First;
    int exhibitorNumber = 0;  // 0: given out when a report starts
    std::string benchWith{};
    std::string agent{};
    std::string note{};
    float paid = 0;
    float due = 0;
    bool doubleCage = false;
    bool salesCage = false;
    bool grooming = false;
    std::string name{};  // empty: "CAT <n>"
};

class CBenchingShow {
public:
    CPerson& AddPerson(const std::string& name, std::int32_t id) {
        CPersonFields fields;
        fields.name = name;
        fields.city = "Tampa";
        fields.state = "FL";
        fields.postalCode = "33601";
        fields.id = id;
        return people.Add(std::make_unique<CPerson>(fields));
    }

    // Entries keep the order they were added in catalog order: each is a
    // day older than the one before, all of one class.
    CCat& Add(const CBenchEntry& spec) {
        auto cat = std::make_unique<CCat>();
        const int n = static_cast<int>(entries.Size()) + 1;
        cat->SetName(spec.name.empty() ? "CAT " + std::to_string(n) : spec.name);
        const std::uint16_t code = CCat::ParseClassCode("0180");
        cat->SetClassCode(code);
        cat->SetBreed(Breeds().ClassRowOf(code).breed);
        cat->SetCompetitiveClass(EClass::OpenChamp);
        cat->SetOwner(spec.owner);
        cat->SetFeeKind(spec.feeKind);
        cat->SetExhibitorNumber(spec.exhibitorNumber);
        cat->SetBenchWith(spec.benchWith);
        cat->SetAgentName(spec.agent);
        cat->SetNote(spec.note);
        cat->SetPaid(spec.paid);
        cat->SetDue(spec.due);
        cat->SetDoubleCage(spec.doubleCage);
        cat->SetSalesCage(spec.salesCage);
        cat->SetGroomingSpace(spec.grooming);
        const int daysOld = n;
        cat->SetBirthYear(2020 - daysOld / 336);
        cat->SetBirthMonth(12 - daysOld / 28 % 12);
        cat->SetBirthDay(28 - daysOld % 28);
        return entries.Append(std::move(cat));
    }

    // count entries of the owner, the first of them the owner's first entry.
    void AddEntries(std::int32_t owner, int count, CBenchEntry spec = {}) {
        spec.owner = owner;
        for (int i = 0; i < count; ++i) {
            Add(spec);
            if (spec.feeKind == EFeeKind::First) spec.feeKind = EFeeKind::Second;
        }
    }

    void Number() { entries.NumberCatalog(catalog, CShowDate{3, 7, 2026}); }

    CScriptedHost host;
    CPeople people;
    CCatList entries;
    CCatList catalog{EOwnership::Referring};
};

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
