#pragma once
// The "Check-In" dialog: the check-in desk in a window. It stays open from
// cat to cat until the clerk closes it; a script types the number into the
// "Catalog Number" box and presses "Present", "Absent", "Withdrawn" or
// "Correct" as the keys P, A, W and F2 do.
#include <string>

#include "day/check_in_desk.h"
#include "dialogs/modal_dialog.h"

class CHost;
class CDayOfShow;

class CCheckInDlg : public CModalDialog {
public:
    static constexpr const char* kTitle = "Check-In";
    static constexpr const char* kNumberLabel = "Catalog Number";

    // Each key's outcome also goes to host's status bar.
    CCheckInDlg(CDayOfShow& day, CHost& host) : m_desk(day), m_host(host) {}

    std::string Title() const override { return kTitle; }
    CCheckInDesk& Desk() { return m_desk; }
    const CCheckInDesk& Desk() const { return m_desk; }

    // The keys of the desk: P, A, W, Enter, F2; true when the key was one.
    enum class EKey { Present, Absent, Withdrawn, Enter, Correct };
    bool Press(EKey key);

    // Enter is a mark, not the end of the dialog: only Close and Esc end it.
    void OnOk() override;
    void OnCancel() override { Close(EDialogResult::Ok); }
    bool ApplyAnswer(const CDialogAnswer& answer, EDialogResult& result) override;

private:
    CCheckInDesk m_desk;
    CHost& m_host;
};
