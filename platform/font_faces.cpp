/*
 * Turns an asked face name into a carried one through a fixed table, ignoring case; the font's
 * pitch decides when no row matches.
 */
#include "platform/font_faces.h"

#include <strings.h>

namespace {
struct CFaceAlias {
    const char* asked;
    const char* carried;
};

constexpr CFaceAlias kAliases[] = {
    {"DejaVu Sans Mono", kFaceFormFixed},  {"DejaVu Sans", kFaceFormVariable}, {"Liberation Mono", kFaceReport},
    {"Liberation Sans", kFacePrintedForm}, {"Courier New", kFaceReport},       {"Courier", kFaceReport},
    {"Courier 10cpi", kFaceReport},        {"Courier 17cpi", kFaceReport},     {"Elite", kFaceReport},
    {"Arial", kFacePrintedForm},           {"Helvetica", kFacePrintedForm},
};
}  // namespace

const char* CarriedFace(const CFontSpec& font) {
    for (const auto& alias : kAliases)
        if (strcasecmp(font.face.c_str(), alias.asked) == 0) return alias.carried;
    // Only unlisted names get here; for listed ones such as "Arial" fixedPitch is not looked at.
    return font.fixedPitch ? kFaceReport : kFacePrintedForm;
}
