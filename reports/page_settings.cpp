/*
 * Reads the page adjustments; the fallbacks passed here repeat CPageSettings' own initial values,
 * so change both together.
 */
#include "reports/page_settings.h"

#include "platform/settings_store.h"

CPageSettings ReadPageSettings(const CSettingsStore& settings) {
    CPageSettings page;
    page.extra = settings.GetInt("Settings", "Extra", 0);
    page.bottom = settings.GetInt("Settings", "Bottom", 300);
    page.left = settings.GetInt("Settings", "Left", 0);
    return page;
}
