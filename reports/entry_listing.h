#pragma once
// What the reports that list entries the way the catalog prints them (the
// catalog, the printed and the e-mailed confirmations) share between their
// lines: the frame they write through, the owners, the show day for ages,
// and the running state that decides which headings an entry needs.
#include <cstdint>
#include <string>
#include "model/competitive_class.h"

#include "model/catalog_order.h"

class CCat;
class CHost;
class CPeople;
class CPerson;
class CReportFrame;

// The entries of the breed being listed, for its award lines.
struct CGroupCounters {
    int entries = 0;
    int champions = 0;  // classes 6 and 7
    int premiers = 0;   // classes 9 and 10

    void Count(EClass competitiveClass);
};

// The heading state. A confirmation resets the class and code on every
// page; the catalog carries them from page to page.
struct CListingState {
    int breed = 0;
    std::uint16_t code = 0;
    EClass competitiveClass = EClass::None;
    // Nothing printed since the last heading or page top.
    bool fresh = false;
    CGroupCounters group;
};

// The breed and default color of a color class code, from the breed table.
struct CClassOf {
    int breed = 0;
    std::int32_t defaultColor = 0;
};
CClassOf ClassOf(std::uint16_t code);

// The size of the lines that stand out (headings, the name and data lines):
// one size up on a high-resolution printer whose base size is not 12, else
// the base size (0).
int EmphasisSize(const CReportFrame& frame);

// From this many rings on the ring columns are one character narrower and
// follow each other without a blank in the headings.
inline constexpr int kNarrowRings = 7;
// The underscores on which a ring's award is written.
inline const char* RingBlank(int rings) { return rings < kNarrowRings ? "____" : "___"; }
// A ring's cell with what a marked catalog writes into it, the rest of the
// blank after it. Never cut: a catalog number too wide for the cell is
// better out of line than wrong.
inline std::string RingCell(int rings, const std::string& text) {
    const std::string blank = RingBlank(rings);
    return text.size() >= blank.size() ? text : text + blank.substr(text.size());
}

// Classes 6, 7, 8 and 15 share one class heading, as do 9, 10 and 11.
bool InSameClassGroup(EClass competitiveClass, EClass otherClass);

class CCatalogMarks;

class CEntryListing {
public:
    CEntryListing(CReportFrame& frame, CHost& host, const CPeople& owners, const CShowDate& showDate)
        : m_frame(frame), m_host(host), m_owners(owners), m_showDate(showDate) {}

    CReportFrame& Frame() const { return m_frame; }
    CHost& Host() const { return m_host; }
    const CShowDate& ShowDate() const { return m_showDate; }
    // The owner of an entry; nullptr when the id is nobody's.
    const CPerson* OwnerOf(const CCat& entry) const;

    CListingState& State() { return m_state; }
    const CListingState& State() const { return m_state; }
    // A marked catalog's results (not owned); nullptr prints blanks.
    const CCatalogMarks* Marks() const { return m_marks; }
    void SetMarks(const CCatalogMarks* marks) { m_marks = marks; }
    // The next entry gets its class heading.
    void ResetClass() {
        m_state.code = 0;
        m_state.competitiveClass = EClass::None;
    }

private:
    CReportFrame& m_frame;
    CHost& m_host;
    const CPeople& m_owners;
    CShowDate m_showDate;
    CListingState m_state;
    const CCatalogMarks* m_marks = nullptr;
};
