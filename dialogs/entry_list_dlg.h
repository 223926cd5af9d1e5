#pragma once
// The entry list: the given entries in one list filling a small window,
// sorted by cat name. The arrow keys, Page Up and Page Down, Home, End and
// typing the start of a name move the cursor row without choosing; Enter
// (or a double click) chooses the cursor row, a click chooses its row at
// once, and either closes the window; Cancel closes it with no choice.
#include <string>
#include <vector>

#include "dialogs/dialog_scale.h"
#include "dialogs/entry_list_box.h"
#include "dialogs/modal_dialog.h"
#include "platform/window_client.h"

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
    // The rows shown are those the text finds (Filter); the cursor goes
    // to the first of them.
    void Search(const std::string& text) {
        m_list.Filter(text);
        m_cursor = m_list.Count() > 0 ? 0 : -1;
        m_typed.clear();
    }

    std::string Title() const override { return m_title; }
    const CDialogScale& Scale() const { return m_scale; }
    const CEntryListBox& List() const { return m_list; }
    // The list's rectangle; the client area is the same size.
    CRect ListRect() const { return m_listRect; }

    // Chooses the entry of a row and closes (a click on the row).
    void Select(int row);

    // The row the keys move; -1 in an empty list.
    int CursorRow() const { return m_cursor; }
    // A browsing key (Up, Down, Page Up, Page Down, Home, End) moves the
    // cursor; Enter chooses the cursor row. False for any other key.
    bool KeyDown(const CKeyPress& key);
    // A typed character: the cursor goes to the first row whose name starts
    // with what was typed since the last ResetTypeAhead, ignoring case (or,
    // when none does, with this character alone). False when no row does.
    bool TypeAhead(int character);
    void ResetTypeAhead() { m_typed.clear(); }
    static constexpr int kPageRows = 10;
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
    int m_cursor = -1;
    std::string m_typed;
};
