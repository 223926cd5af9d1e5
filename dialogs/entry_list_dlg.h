#pragma once
// The entry list: the given entries in one list filling a small window,
// sorted by cat name. Selecting a row chooses its entry and closes the
// window at once; Cancel closes it with no choice.
#include <string>
#include <vector>

#include "dialogs/dialog_scale.h"
#include "dialogs/entry_list_box.h"
#include "dialogs/modal_dialog.h"

class CCat;
class CPeople;

class CEntryListDlg : public CModalDialog {
public:
    CEntryListDlg(std::string title, const std::vector<CCat*>& entries, const CDialogScale& scale);
    // The list of the show's cats: each row with its registration number,
    // catalog number and owner (from people), twice as wide, and a search
    // the clerk types into.
    CEntryListDlg(std::string title, const std::vector<CCat*>& entries, const CDialogScale& scale,
                  const CPeople& people);

    bool HasSearch() const { return m_list.ShowsDetails(); }
    // The rows shown are those the text finds (Filter).
    void Search(const std::string& text) { m_list.Filter(text); }

    std::string Title() const override { return m_title; }
    const CDialogScale& Scale() const { return m_scale; }
    const CEntryListBox& List() const { return m_list; }
    // The list's rectangle; the client area is the same size.
    CRect ListRect() const { return m_listRect; }

    void Select(int row);
    void OnOk() override { Close(m_chosen ? EDialogResult::Ok : EDialogResult::Cancel); }
    void OnCancel() override;
    bool ApplyAnswer(const CDialogAnswer& answer, EDialogResult& result) override;

    // After closing: the entry chosen, nullptr for none.
    CCat* Chosen() const { return m_chosen; }

private:
    std::string m_title;
    CDialogScale m_scale;
    CEntryListBox m_list;
    CRect m_listRect;
    CCat* m_chosen = nullptr;
};
