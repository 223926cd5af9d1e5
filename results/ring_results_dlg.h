#pragma once
// The "Ring Results" dialog: a ring's results keyed from its judge's book
// as a fast clerk keys them. The boxes come in the book's order; the clerk
// types the catalog number written in the box and presses Enter, and the
// next box is ready. An error is told and the box stays; a warning is
// asked, and the result is kept only when the clerk says so. Enter on an
// empty box passes it by; a number 0 empties it. A script types into the
// "Ring" and "Catalog Number" boxes and presses "Enter", "Previous",
// "Next" and "Close".
#include <string>
#include <vector>

#include "dialogs/modal_dialog.h"
#include "results/show_results.h"

class CHost;
class CDayOfShow;

inline constexpr const char* kRingResultsCaption = "Ring &Results...";
inline constexpr const char* kRingResultsPrompt = "Keys a ring's results from its judge's book, box by box";

class CRingResultsDlg : public CModalDialog {
public:
    static constexpr const char* kTitle = "Ring Results";
    static constexpr const char* kRingLabel = "Ring";
    static constexpr const char* kNumberLabel = "Catalog Number";

    // Messages and questions go through host; the outcome of each box to
    // its status bar.
    CRingResultsDlg(CDayOfShow& day, CHost& host);

    std::string Title() const override { return kTitle; }

    // Takes up a ring (its book as the day stands now); false, the clerk
    // told, when the ring cannot have results.
    bool SetRing(int ring);
    int Ring() const { return m_ring; }
    bool HasRing() const { return m_ring != 0; }
    void SetNumber(const std::string& text) { m_typed = text; }
    const std::string& Number() const { return m_typed; }

    // The key of the box: the number typed into the current box, then the
    // next box. False when the box was refused or not kept.
    bool Enter();
    void Previous();
    void Next();

    // The boxes of the book in order, and where the clerk is.
    const std::vector<CAwardRef>& Boxes() const { return m_boxes; }
    std::size_t At() const { return m_at; }
    bool AtEnd() const { return m_at >= m_boxes.size(); }
    // The current box's award ("CLASS 0180/0181 - ..., Open Male, 1st"),
    // its name, the number it holds and the cats that compete for it.
    std::string AwardText() const;
    std::string KeyText() const;
    int NumberInBox() const;
    std::string ContendersText() const;
    // The line of a box in the list: award, then its number.
    std::string BoxLine(std::size_t index) const;
    const std::string& Message() const { return m_message; }
    const CShowResultsDesk& Desk() const { return m_desk; }

    void OnOk() override { Enter(); }
    void OnCancel() override { Close(EDialogResult::Ok); }
    bool ApplyAnswer(const CDialogAnswer& answer, EDialogResult& result) override;

private:
    CDayOfShow& m_day;
    CHost& m_host;
    CShowResultsDesk m_desk;
    int m_ring = 0;
    std::vector<CAwardRef> m_boxes;
    std::size_t m_at = 0;
    std::string m_typed;
    std::string m_message;
};

// "Ring Results..." of the "Show Day" menu: refused, the clerk told, before
// the freeze or on a read-only show day; otherwise the dialog, the status
// bar saying how it ended. False when refused.
bool RunRingResults(CDayOfShow& day, CHost& host);

// A number as the clerk types it into a box: one to six digits, nothing else.
bool ReadCatalogNumber(const std::string& text, int& number);
