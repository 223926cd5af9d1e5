#pragma once
// What every dialog of the program shares: it is open until OK or Cancel
// closes it, and then tells how it was closed. The widget in ui/ calls
// OnOk and OnCancel for the buttons and for Enter and Esc.
#include "platform/dialog.h"

class CModalDialog : public CDialog {
public:
    bool IsOpen() const override { return m_open; }
    EDialogResult Result() const { return m_result; }

    // Enter or the accepting button.
    virtual void OnOk() = 0;
    // Esc or the cancelling button.
    virtual void OnCancel() { Close(EDialogResult::Cancel); }

protected:
    void Close(EDialogResult result) {
        m_open = false;
        m_result = result;
    }
    // Ok and Cancel as answers of a script; false for any other kind.
    bool ApplyOkOrCancel(const CDialogAnswer& answer, EDialogResult& result);

private:
    bool m_open = true;
    EDialogResult m_result = EDialogResult::Cancel;
};
