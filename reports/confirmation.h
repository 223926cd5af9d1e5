#pragma once
// The printed confirmation (report kind 1): for the entries of the confirm
// list, an optional cover sheet for a window envelope (the show's cover
// message, the club's return address in care of the entry clerk, the
// addressee), every entry as the catalog prints it with its flags and
// money lines, a total line, and the show's confirmation message. Later
// pages start with a header block: the catalog listing, the clerk's
// address and the cover message.
//
// Page 1's part is laid out on every layout, drawn or not, so that a print
// that starts after page 1 breaks its pages exactly as a full one does.
// Grouping the list and the warnings belong to a drawn page 1.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "model/money.h"
#include "reports/entry_listing.h"
#include "reports/report_page.h"

class CConfirmList;
class CPerson;
class CReportData;
class CRoskDoc;
class CShow;

inline constexpr const char* kNoClerkMessage = "No entry clerk selected. Please see Show Info in Settings menu.";
inline constexpr const char* kEntriesContinue = "***** Entries continue on next page. *****";

// "12.50", exact to the cent.
std::string CentsText(const CMoney& amount);
// ">>> 3 entries (listed), total paid: $..., total due: $... <<<".
std::string ConfirmTotalLine(int entries, const CMoney& paid, const CMoney& due);
// The number of the confirmation message's lines up to its last one that
// is not empty.
int ConfirmationMessageLength(const CShow& show);

class CConfirmationPage : public CReportPage {
public:
    CConfirmationPage(CRoskDoc& document, CConfirmList& list, CHost& host);

    void Reset(CReportFrame& frame) override;
    bool LayOutPage(CReportFrame& frame, int page) override;

private:
    void StartLayout(CReportFrame& frame);
    void LayOutCover(CReportFrame& frame);
    void PrintAddress(CReportFrame& frame, const CCat& entry);
    void PageHeader(CReportFrame& frame);
    bool Walk(CReportFrame& frame, int page);
    bool Passes(const CReportFrame& frame, int lines) const;

    CRoskDoc& m_document;
    CConfirmList& m_list;
    CHost& m_host;

    std::optional<CEntryListing> m_listing;
    bool m_started = false;
    std::size_t m_cursor = 0;
    int m_confirmBottom = 0;
    bool m_entriesOnCover = false;
    bool m_totalDone = false;
    CMoney m_paid;
    CMoney m_due;
    const CPerson* m_clerk = nullptr;
};

std::unique_ptr<CReportPage> MakeConfirmationPage(CReportData& data);
