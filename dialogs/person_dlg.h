#pragma once
// One person's address data. "Person" makes a new person, with the name
// typed first-name-first; "EPerson" edits a person in place and shows the
// name without letting it change.
#include <array>
#include <cstddef>
#include <string>

#include "dialogs/modal_dialog.h"

class CPerson;

enum class EPersonTemplate { Person, EPerson };

// The boxes in tab order. The phone is an area code box and a number box.
enum class EPersonBox { Name, Street, City, State, Zip, AreaCode, Phone, Region, Email, Count };
inline constexpr std::size_t kPersonBoxes = static_cast<std::size_t>(EPersonBox::Count);

// The label of a box as the clerk sees it ("Name", "ZIP", "EMail"); a
// script names boxes by it.
const char* PersonBoxLabel(EPersonBox box);
// The most a box takes, in characters.
std::size_t PersonBoxLimit(EPersonBox box);

class CPersonDlg : public CModalDialog {
public:
    CPersonDlg(CPerson& person, EPersonTemplate which);

    std::string Title() const override { return m_template == EPersonTemplate::Person ? "Person" : "EPerson"; }
    EPersonTemplate Template() const { return m_template; }
    bool NameEditable() const { return m_template == EPersonTemplate::Person; }

    const std::string& Box(EPersonBox box) const { return m_boxes[static_cast<std::size_t>(box)]; }
    void SetBox(EPersonBox box, const std::string& text);

    void OnOk() override;
    bool ApplyAnswer(const CDialogAnswer& answer, EDialogResult& result) override;

    // Whether OK changed the person (or found it changed); false after Cancel.
    bool Changed() const { return m_changed; }

private:
    CPerson& m_person;
    EPersonTemplate m_template;
    std::array<std::string, kPersonBoxes> m_boxes;
    bool m_changed = false;
};
