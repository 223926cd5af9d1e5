#pragma once
// One exhibitor at a glance: name, address and phone, the totals paid and
// due over all of the exhibitor's entries, the entries in fee-kind order
// and the details of the one selected. "&Pay" records a payment spread
// over the entries and saves the show at once; "&Select" (Enter) or a
// double click gives back an entry, "&All" asks for all of them, "&Done"
// (Esc) gives back nothing.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/dialog_scale.h"
#include "dialogs/entry_list_box.h"
#include "dialogs/modal_dialog.h"

class CCat;
class CHost;
class CPeople;
class CPerson;
class CRoskDoc;

enum class EExhibitorButton { Pay, Done, Select, All };

struct CExhibitorButton {
    EExhibitorButton id;
    const char* caption;
    CRect rect;
};

// Pixels from the scale: line height L, margin M, list width W, button width B.
struct CExhibitorInfoLayout {
    int lineHeight = 0;
    int margin = 0;
    int listWidth = 0;
    int buttonWidth = 0;
    CRect list;
    CRect entryBlock;  // repainted when the selection moves
    std::vector<CExhibitorButton> buttons;
    int clientWidth = 0;
    int clientHeight = 0;
};

class CExhibitorInfoDlg : public CModalDialog {
public:
    static constexpr const char* kNotFound = "Exhibitor not found";

    // entries in the order of the show's entry list. save writes the show
    // data file as File Save does; without one the document saves to its
    // own path. When no exhibitor is found the status bar says so and the
    // dialog is closed before it opens (Found() is false).
    CExhibitorInfoDlg(CHost& host, const std::vector<CCat*>& entries, const CPeople& people, CRoskDoc& document,
                      const CDialogScale& scale, std::function<bool()> save = {});

    std::string Title() const override { return "Exhibitor Information"; }
    bool Found() const { return m_exhibitor != nullptr; }
    const CPerson* Exhibitor() const { return m_exhibitor; }
    const CDialogScale& Scale() const { return m_scale; }
    const CExhibitorInfoLayout& Layout() const { return m_layout; }
    const CEntryListBox& List() const { return m_list; }

    // Sums over every entry shown, deleted ones included, in whole cents.
    std::int64_t TotalPaidCents() const;
    std::int64_t TotalDueCents() const;

    void Select(int row);
    int Selection() const { return m_selection; }
    CCat* Current() const { return m_list.At(m_selection); }
    void DoubleClick(int row);
    void Press(EExhibitorButton button);
    void OnOk() override { Press(EExhibitorButton::Select); }
    void OnCancel() override { Press(EExhibitorButton::Done); }
    bool ApplyAnswer(const CDialogAnswer& answer, EDialogResult& result) override;

    // One text of the drawing: its top-left corner and the room it may
    // take (0: it is short by nature), beyond which it ends in "...".
    struct CPlacedText {
        int x = 0;
        int y = 0;
        std::string text;
        int room = 0;
    };
    // The exhibitor block, then the selected entry's block.
    std::vector<CPlacedText> Texts() const;
    void Draw(CCanvas& canvas) const;

    // After closing.
    CCat* Chosen() const { return m_chosen; }
    bool AllChosen() const { return m_all; }

private:
    void MakeLayout();
    void Pay();
    std::string OwnerLine(CCat& entry, const char* lead) const;

    CHost& m_host;
    std::vector<CCat*> m_entries;
    const CPeople& m_people;
    CRoskDoc& m_document;
    CDialogScale m_scale;
    std::function<bool()> m_save;
    const CPerson* m_exhibitor = nullptr;
    CExhibitorInfoLayout m_layout;
    CEntryListBox m_list;
    int m_selection = -1;
    CCat* m_chosen = nullptr;
    bool m_all = false;
};
