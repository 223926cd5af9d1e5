#include "reports/entry_listing.h"

#include "model/breeds.h"
#include "model/cat.h"
#include "model/people.h"
#include "reports/report_frame.h"

void CGroupCounters::Count(int competitiveClass) {
    ++entries;
    if (competitiveClass == kClassOpenChamp || competitiveClass == kClassChampion) ++champions;
    if (competitiveClass == kClassOpenPrem || competitiveClass == kClassPremier) ++premiers;
}

CClassOf ClassOf(std::uint16_t code) {
    const CClassPlace place = Breeds().ClassRowOf(code);
    return {place.breed, place.color};
}

int EmphasisSize(const CReportFrame& frame) {
    return !frame.IsLowResolution() && frame.BaseSize() != 12 ? frame.BaseSize() + 1 : 0;
}

namespace {
int ClassGroupOf(int competitiveClass) {
    switch (competitiveClass) {
        case kClassOpenChamp:
        case kClassChampion:
        case kClassGrandChampion:
        case kClassNoviceChamp: return kClassOpenChamp;
        case kClassOpenPrem:
        case kClassPremier:
        case kClassGrandPremier: return kClassOpenPrem;
        default: return competitiveClass;
    }
}
}  // namespace

bool InSameClassGroup(int competitiveClass, int otherClass) {
    return ClassGroupOf(competitiveClass) == ClassGroupOf(otherClass);
}

const CPerson* CEntryListing::OwnerOf(const CCat& entry) const {
    return entry.Owner() == 0 ? nullptr : m_owners.FindById(entry.Owner());
}
