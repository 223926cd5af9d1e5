/*
 * Passes a scripted Ok or Cancel to the virtual handlers, then reads back the result they left.
 */
#include "dialogs/modal_dialog.h"

bool CModalDialog::ApplyOkOrCancel(const CDialogAnswer& answer, EDialogResult& result) {
    if (answer.kind == CDialogAnswer::EKind::Ok)
        OnOk();
    else if (answer.kind == CDialogAnswer::EKind::Cancel)
        OnCancel();
    else
        return false;
    result = Result();
    return true;
}
