/*
 * Answers the dialog from scripted values, recording the offered range even when cancelling.
 */
#include "reports/print_ui.h"

std::optional<CPageRange> CFixedPrintUi::ShowPrintDialog(const CPageRange& offered) {
    m_offered = offered;
    if (m_cancel) return std::nullopt;
    return m_chosen.value_or(offered);
}
