#pragma once
// A show for the tests of the exhibitor, address and funds lists: a
// document in a fresh work folder with people and entries made as
// support/show_builder.h makes them, a fixed today, and jobs run as the
// report commands run them.
#include <algorithm>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/doc_settings.h"
#include "app/document.h"
#include "headless/recording_device.h"
#include "headless/scripted_host.h"
#include "model/cat.h"
#include "model/people.h"
#include "persistence/text_log.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "platform/settings_store.h"
#include "reports/print_ui.h"
#include "reports/report_command.h"
#include "reports/report_frame.h"
#include "reports/report_job.h"
#include "reports/report_registry.h"
#include "support/show_builder.h"
#include "support/temp_dir.h"

// 2026-03-01 at noon: "03-01-26".
inline std::time_t ListToday() {
    std::tm day{};
    day.tm_year = 126;
    day.tm_mon = 2;
    day.tm_mday = 1;
    day.tm_hour = 12;
    day.tm_isdst = -1;
    return std::mktime(&day);
}

class CListShow {
public:
    CListShow() : m_docSettings(m_store, "BACKUP00.rsk"), m_doc(m_host, m_docSettings, m_clock) {
        m_dir.WorkIn();
        LogResetName();
        m_doc.New();
        m_doc.Show().SetClubName("Harbor Cat Club");
        m_doc.Show().SetShowMonth(4);
        m_doc.Show().SetShowDay(18);
        m_doc.Show().SetShowYear(2026);
    }
    ~CListShow() { LogResetName(); }

    CPerson& AddPerson(const CPersonSpec& spec) { return m_doc.People().Add(MakePerson(spec)); }
    CCat& AddEntry(const CEntrySpec& spec) { return m_doc.Entries().Append(MakeEntry(spec)); }

    // `count` exhibitors with one first entry each, in name order with a
    // new initial every `perInitial` of them, ids from `firstId` on and
    // exhibitor numbers from 1.
    void AddExhibitors(int count, int perInitial = 5, std::int32_t firstId = 100) {
        for (int i = 0; i < count; ++i) {
            const std::int32_t id = firstId + i;
            const char initial = static_cast<char>('A' + i / perInitial % 26);
            AddPerson({Format("%cxhibitor%04d, Pat", initial, i), id});
            AddEntry({.owner = id,
                      .exhibitorNumber = i + 1,
                      .paid = 40.0f + static_cast<float>(i % 3),
                      .due = i % 4 == 0 ? 5.0f : 0.0f,
                      .name = Format("CAT %04d", i),
                      .birthDay = 1 + i % 28});
        }
        CCatList& entries = m_doc.Entries();
        entries.SetHighestExhibitorNumber(std::max(entries.HighestExhibitorNumber(), count));
    }

    CDocumentReportSource& Source() {
        if (!m_source) m_source = std::make_unique<CDocumentReportSource>(m_doc, m_host, m_store);
        return *m_source;
    }

    // Prints the command's report (within `pages` when given) on device.
    bool Print(CRecordingDevice& device, EReportCommand command, CReportFrame& frame,
               std::optional<CPageRange> pages = std::nullopt) {
        CFixedPrintUi ui(&device);
        CReportRequest request = ReportRequestFor(command, false, false);
        request.preview = false;
        return RunReportJob(frame, Source(), ui, m_host, request, pages);
    }

    CTempDir m_dir;
    CFixedClock m_clock{ListToday()};
    CMemorySettingsStore m_store;
    CStoreDocSettings m_docSettings;
    CScriptedHost m_host;
    CRoskDoc m_doc;
    std::unique_ptr<CDocumentReportSource> m_source;
};

// The drawing records of one printed page, without its page markers.
inline std::vector<std::string> PageRecord(const CRecordingDevice& device, int page) {
    std::vector<std::string> records;
    int current = 0;
    for (const std::string& record : device.Lines()) {
        if (record.rfind("page ", 0) == 0) {
            ++current;
            continue;
        }
        if (current == page && record != "endpage") records.push_back(record);
    }
    return records;
}
