#pragma once
// The catalog, full (report kind 3, variant 1) and master clerk (kind 4,
// variant 0): every live entry in catalog order under its section, breed
// and class headings, with a column per ring, and the award lines after
// each breed. The full catalog leaves its front pages empty but for the
// footer and prints the show summary on its first catalog page; the master
// clerk's copy keeps each breed, or at least each color class, on one page
// when it fits. A catalog leaves the page number offset at its last page
// plus 2, where the lists go on.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/cat_list.h"
#include "reports/entry_block.h"
#include "reports/entry_listing.h"
#include "reports/report_page.h"

class CCatalogMarks;
struct CDayState;
class CPeople;
class CReportData;
class CShow;

class CCatalogPage : public CReportPage {
public:
    // Prints the show summary's lines at the frame's cursor.
    using CSummaryPrinter = std::function<void(CReportFrame&)>;

    // catalog: the live entries in catalog order, numbered. Judges are
    // looked up among people, then masterPeople (which may be absent).
    // day (may be absent): what the show day made of the entries, marked
    // beside them; its late entries follow the last breed.
    CCatalogPage(const CCatList& catalog, const CShow& show, const CPeople& people, const CPeople* masterPeople,
                 CHost& host, CSummaryPrinter summary, const CDayState* day = nullptr);

    // A marked catalog: each ring's results in its columns and its finals
    // after the last breed (not owned; nullptr for the blanks).
    void SetMarks(const CCatalogMarks* marks) { m_marks = marks; }

    void Reset(CReportFrame& frame) override;
    bool LayOutPage(CReportFrame& frame, int page) override;

private:
    // Where the walk stopped: a page break that returned is finished on the
    // next call before the step it interrupted goes on.
    enum class EStep { Breed, AwardsBreak, Entry, EntryBreak, Finals, FinalsBreak };

    bool IsFull(const CReportFrame& frame) const;
    int FirstCatalogPage(const CReportFrame& frame) const;
    void StartLayout(CReportFrame& frame);
    void PrintSummaryPage(CReportFrame& frame, int page);
    bool Walk(CReportFrame& frame, int page);
    void PlaceAwardLines(CReportFrame& frame, int page, int lines);
    void StartSection(CReportFrame& frame, const CCat& entry, int breed);
    int LinesToKeep(CReportFrame& frame, const CCat& entry, int breed);
    void PlaceEntry(CReportFrame& frame, int page, const CCat& entry);
    // True when the page asked for is finished and the call must return.
    bool PageBreak(CReportFrame& frame, int page);
    void CatalogNewPage(CReportFrame& frame, int page);
    bool Passes(const CReportFrame& frame, int lines) const;
    // Sets the entries apart that the day took in late; true when there are any.
    bool SplitLateEntries();
    void StartLateEntries(CReportFrame& frame);
    CEntryDayText DayText(const CCat& entry) const;
    // The marked catalog's finals, line by line; false when the page asked
    // for is finished first.
    bool PlaceFinals(CReportFrame& frame, int page);

    const CCatList& m_catalog;
    const CShow& m_show;
    const CPeople& m_people;
    const CPeople* m_masterPeople;
    CHost& m_host;
    CSummaryPrinter m_summary;
    const CDayState* m_day;
    // The list being walked: the catalog, or without its late entries,
    // then the late entries by number.
    const CCatList* m_walk = nullptr;
    CCatList m_inPlace{EOwnership::Referring};
    CCatList m_late{EOwnership::Referring};
    bool m_inLateEntries = false;
    const CCatalogMarks* m_marks = nullptr;
    std::vector<std::string> m_finals;
    std::size_t m_finalsLine = 0;
    bool m_inFinals = false;

    std::optional<CEntryListing> m_listing;
    bool m_started = false;
    std::size_t m_cursor = 0;
    EStep m_step = EStep::Breed;
    int m_linesPerPage = 0;
};

// The page routine of both catalog kinds over an open show.
std::unique_ptr<CReportPage> MakeCatalogPage(CReportData& data);

// The catalog's size: 12 on a low-resolution printer, else 10, with lines
// of 99/720 inch.
void UseCatalogSize(CReportFrame& frame);
// The left margin of a catalog page, device units: the wide margin on odd
// pages, for binding.
int CatalogMargin(const CReportFrame& frame, int page, bool fullCatalog);
