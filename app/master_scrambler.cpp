/*
 * Builds the line scrambler from the key text and addend that the settings or built-in values
 * give.
 */
#include "app/master_scrambler.h"

#include "app/implementer_texts.h"

// The addend is cut to one byte: a setting of 300 becomes 44.
CLineScrambler MasterScrambler(const CSettingsStore& settings) {
    return CLineScrambler(ImplementerText(settings, kScramblerKeyText),
                          static_cast<std::uint8_t>(ImplementerNumber(settings, kScramblerAddend)));
}
