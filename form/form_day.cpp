// The form's part in the show day: the open show's day, read whenever
// another show comes under the form, with the clerk who makes its events.
#include "app/app_settings.h"
#include "app/document.h"
#include "app/rosk_app.h"
#include "day/day_of_show.h"
#include "form/form_view.h"
#include "platform/host.h"
#include "platform/settings_store.h"

CDayOfShow& CRoskView::DayOfShow() {
    if (!m_dayOfShow) m_dayOfShow = std::make_unique<CDayOfShow>(Document());
    return *m_dayOfShow;
}

void CRoskView::LoadDayOfShow() {
    CDayOfShow& day = DayOfShow();
    day.SetClerkName(m_app.Settings().Store().GetText(kSettingsSection, kClerkNameKey, ""));
    const std::string problem = day.Load(m_app.HoldsInstanceLock());
    if (!problem.empty()) m_host.MessageBox(problem, EButtons::Ok, EIcon::Exclamation);
}

void CRoskView::DayOfShowOnFirstUpdate() {
    if (!m_dayOfShow || !m_dayOfShow->IsForDocumentShow()) LoadDayOfShow();
}
