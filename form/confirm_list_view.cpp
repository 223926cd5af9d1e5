// The confirm list's commands on the form: what is on the form is
// confirmed first, so that the clerk's last entry is never left out.
#include "app/confirm_commands.h"
#include "app/document.h"
#include "form/form_view.h"

bool CRoskView::CanRunCommand(EFormCommand command) const {
    if (command == EFormCommand::PrintConfirmed || command == EFormCommand::EmailConfirmed)
        return static_cast<bool>(m_confirmOutput);
    return true;
}

void CRoskView::RunConfirmListCommand(EFormCommand command) {
    if (command != EFormCommand::ClearConfirmed) {
        ConfirmEntry();
        // An entry that did not save would otherwise be missing from the
        // confirmation without the clerk noticing.
        if (m_form.modified) return;
    }
    HideCaret();
    switch (command) {
        case EFormCommand::ClearConfirmed: ClearConfirmList(m_confirmList, m_host); break;
        case EFormCommand::GroupEntries: GroupEntries(Document(), m_confirmList, m_host); break;
        case EFormCommand::UngroupEntries: UngroupEntries(Document(), m_confirmList, m_host); break;
        case EFormCommand::PrintConfirmed:
        case EFormCommand::EmailConfirmed:
            if (m_confirmOutput) m_confirmOutput(command);
            break;
        default: break;
    }
    UpdateConfirmTotals(m_binding.entry.Paid(), m_binding.entry.Due(), nullptr);
    CountsChanged();
    PlaceCaret();
}
