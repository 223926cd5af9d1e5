#pragma once
// What a staged row is in the show and the master data file. The indexes
// are built once for an import, in one pass over each list, so a row is
// matched without a walk of the master's 200,000 cats or 100,000 people.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "import/staging.h"

class CCat;
class CCatList;
class CPeople;
class CPerson;

// How alike the normalised names must be for "probably entry #N": the
// cat's name and the owner's name each by NameSimilarity.
inline constexpr double kProbableCatName = 0.8;
inline constexpr double kProbableOwnerName = 0.7;

class CMatchIndex {
public:
    // The master lists stay alive and unchanged while the index is used
    // (they are read once a run); the master entry list finds cats by its
    // own registration index.
    CMatchIndex(const CCatList& masterEntries, const CPeople& masterPeople);
    // The show's lists, indexed anew whenever they may have changed; they
    // stay alive and unchanged until the next call.
    void IndexShow(const CCatList& showEntries, const CPeople& showPeople);

    // Sets the row's match and owner from its values.
    void Match(CStagedRow& row) const;

    // The show entry of a number (1 up), nullptr when none.
    const CCat* ShowEntry(int number) const;
    const CCat* MasterCat(std::uint16_t prefix, std::int32_t serial) const;

private:
    struct COwnerHit {
        EOwnerKind kind = EOwnerKind::None;
        const CPerson* person = nullptr;
    };
    COwnerHit FindOwner(const CStagedRow& row) const;
    int ProbableEntry(const std::string& catKey, const std::string& ownerKey) const;
    struct COwnerMaps {
        // E-mail (lower case), phone digits, name key + postal code -> the
        // first person with it.
        std::unordered_map<std::string, COwnerHit> byEmail;
        std::unordered_map<std::string, COwnerHit> byPhone;
        std::unordered_map<std::string, COwnerHit> byNamePostal;
        void Index(const CPeople& people, EOwnerKind kind);
        COwnerHit Find(const std::string& email, const std::string& phone, const std::string& namePostal) const;
    };

    const CCatList* m_showEntries = nullptr;
    const CCatList& m_masterEntries;
    // Serial -> show entry numbers carrying it.
    std::unordered_map<std::int32_t, std::vector<int>> m_showBySerial;
    // Letter pair of a normalised cat name -> show entry numbers.
    std::unordered_map<std::uint16_t, std::vector<int>> m_showByPair;
    std::vector<std::string> m_showCatKeys;
    std::vector<std::string> m_showOwnerKeys;
    std::vector<std::size_t> m_showPairCounts;
    // The show's people are asked before the master's.
    COwnerMaps m_showOwners;
    COwnerMaps m_masterOwners;
};
