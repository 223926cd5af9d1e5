/*
 * Looks a text or number up by its key in the "Texts" section, handing the store the built-in
 * value as fallback.
 */
#include "app/implementer_texts.h"

#include "platform/settings_store.h"

std::string ImplementerText(const CSettingsStore& settings, const CImplementerText& text) {
    return settings.GetText(kImplementerTextsSection, text.key, text.builtIn);
}

int ImplementerNumber(const CSettingsStore& settings, const CImplementerNumber& number) {
    return settings.GetInt(kImplementerTextsSection, number.key, number.builtIn);
}
