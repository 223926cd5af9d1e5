#pragma once
// The people list: the people of a list that a mode admits, sorted by their
// stored names ignoring case, with the address of the selected person below
// the list and the buttons of the mode. It gives back the person chosen
// (none after Cancel) and whether "&Exhib." closed it. It is also the
// people chooser of the form's owner look-ups (ChoosePerson).
#include <cstdint>
#include <string>
#include <vector>

#include "dialogs/dialog_scale.h"
#include "dialogs/modal_dialog.h"
#include "model/people.h"

class CHost;

enum class EPeopleListMode { Exhibitors = 503, People = 504, Owners = 505 };

enum class EPeopleButton { Cancel, Select, Edit, New, Exhib };

struct CPeopleButton {
    EPeopleButton id;
    const char* caption;  // with "&" before the shortcut letter
    CRect rect;
};

// Sizes in pixels, from the scale: line height L, list width W, button
// width B and margin M.
struct CPeopleListLayout {
    int lineHeight = 0;
    int listWidth = 0;
    int buttonWidth = 0;
    int margin = 0;
    int rows = 0;
    CRect list;
    CRect details;
    std::vector<CPeopleButton> buttons;  // right to left
    int clientWidth = 0;
    int clientHeight = 0;
};

class CPeopleListDlg : public CModalDialog {
public:
    // people may be the master list (no "&Edit" or "&New" there); New adds
    // to people. An empty title takes the mode's.
    CPeopleListDlg(CHost& host, CPeople& people, EPeopleListMode mode, const CDialogScale& scale,
                   bool masterList = false, std::string title = {});
    // A plain list of people that other lists own: only "&Select" and
    // "&Cancel", as there is no list to add to.
    CPeopleListDlg(CHost& host, const CPersonRefs& people, EPeopleListMode mode, const CDialogScale& scale,
                   std::string title = {});

    std::string Title() const override;
    EPeopleListMode Mode() const { return m_mode; }
    const CDialogScale& Scale() const { return m_scale; }
    const CPeopleListLayout& Layout() const { return m_layout; }

    // The rows in display order; Revision() changes when they are refilled.
    const std::vector<CPerson*>& Rows() const { return m_rows; }
    int Revision() const { return m_revision; }
    int Selection() const { return m_selection; }  // -1 for none
    bool HasButton(EPeopleButton button) const;

    // The list's selection moved (mouse or keys); -1 or a row outside the
    // list selects nobody. A selected person's street abbreviation is
    // written out.
    void Select(int row);
    // A double click on a row chooses it and closes.
    void DoubleClick(int row);
    void Press(EPeopleButton button);
    void OnOk() override { Press(EPeopleButton::Select); }
    void OnCancel() override { Press(EPeopleButton::Cancel); }
    bool ApplyAnswer(const CDialogAnswer& answer, EDialogResult& result) override;

    // Only the people whose name, phone number or city holds text (any
    // case); empty text shows every row again. The selection goes.
    void Search(const std::string& text);
    const std::string& SearchText() const { return m_search; }

    // One row of the list in rect (the name, the phone number and the
    // city); the whole details panel (client width).
    void DrawRow(CCanvas& canvas, const CRect& rect, int row, bool selected) const;
    void DrawDetails(CCanvas& canvas) const;

    // After closing: the person chosen (nullptr for none) and its id (0).
    CPerson* Chosen() const { return m_chosen; }
    std::int32_t ChosenId() const { return m_chosen ? m_chosen->Id() : 0; }
    bool Exhibitor() const { return m_exhibitor; }

private:
    void Fill();
    bool Admits(const CPerson& person) const;
    bool Found(const CPerson& person) const;
    void MakeLayout();
    void NewPerson();
    void EditPerson();

    CHost& m_host;
    CPeople* m_people = nullptr;
    CPersonRefs m_refs;
    EPeopleListMode m_mode;
    CDialogScale m_scale;
    bool m_master = false;
    std::string m_title;
    std::vector<CPerson*> m_rows;
    std::string m_search;
    int m_revision = 0;
    int m_selection = -1;
    CPerson* m_chosen = nullptr;
    bool m_exhibitor = false;
    CPeopleListLayout m_layout;
};

// The people chooser: opens the list in People mode on people and gives
// the person chosen, or nullptr.
CPerson* ChoosePerson(CHost& host, const CPersonRefs& people, const CDialogScale& scale, const std::string& title = {});
