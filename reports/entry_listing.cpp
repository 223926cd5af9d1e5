/*
 * Small rules the listing reports share: tallying a breed's entries, sizing the lines that stand
 * out, and telling whether two classes belong under one heading.
 */
#include "reports/entry_listing.h"

#include "model/breeds.h"
#include "model/cat.h"
#include "model/people.h"
#include "reports/report_frame.h"

void CGroupCounters::Count(EClass competitiveClass) {
    ++entries;
    // A GrandChampion or NoviceChamp raises entries alone, although it shares the champions'
    // heading.
    if (competitiveClass == EClass::OpenChamp || competitiveClass == EClass::Champion) ++champions;
    if (competitiveClass == EClass::OpenPrem || competitiveClass == EClass::Premier) ++premiers;
}

CClassOf ClassOf(std::uint16_t code) {
    const CClassPlace place = Breeds().ClassRowOf(code);
    return {place.breed, place.color};
}

int EmphasisSize(const CReportFrame& frame) {
    // Base size 10 on a high-resolution printer gives 11; 12 gives 0.
    return !frame.IsLowResolution() && frame.BaseSize() != 12 ? frame.BaseSize() + 1 : 0;
}

namespace {
// The open class stands for its group; a class outside both groups stands for itself and so
// matches only itself.
EClass ClassGroupOf(EClass competitiveClass) {
    switch (competitiveClass) {
        case EClass::OpenChamp:
        case EClass::Champion:
        case EClass::GrandChampion:
        case EClass::NoviceChamp: return EClass::OpenChamp;
        case EClass::OpenPrem:
        case EClass::Premier:
        case EClass::GrandPremier: return EClass::OpenPrem;
        default: return competitiveClass;
    }
}
}  // namespace

bool InSameClassGroup(EClass competitiveClass, EClass otherClass) {
    return ClassGroupOf(competitiveClass) == ClassGroupOf(otherClass);
}

const CPerson* CEntryListing::OwnerOf(const CCat& entry) const {
    return entry.Owner() == 0 ? nullptr : m_owners.FindById(entry.Owner());
}
