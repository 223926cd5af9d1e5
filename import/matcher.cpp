/*
 * Decides what a staged row is by looking its normalised values up in hash maps built beforehand.
 * The master's owners are indexed once in the constructor; the show's entries and owners are
 * indexed by IndexShow, which must run again after the show changes because the maps hold entry
 * numbers and pointers into its lists. Match finds the owner first, then tries the registration in
 * the show, the registration in the master, and last the likeness of names in the show.
 */
#include "import/matcher.h"

#include <cctype>

#include "model/cat.h"
#include "model/cat_list.h"
#include "model/name_order.h"
#include "model/people.h"

namespace {
// Lower case without trailing blanks, used for e-mails on both the indexed and the searched side
// so that the keys agree.
std::string Lower(std::string_view text) {
    std::string out;
    for (const char c : text) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// Keeps letters and digits alone, in upper case: "k1a 0b1" and "K1A-0B1" both give K1A0B1.
std::string PostalKey(std::string_view postal) {
    std::string key;
    for (const char c : postal)
        if (std::isalnum(static_cast<unsigned char>(c)))
            key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return key;
}
}  // namespace

CMatchIndex::CMatchIndex(const CCatList& masterEntries, const CPeople& masterPeople) : m_masterEntries(masterEntries) {
    m_masterOwners.Index(masterPeople, EOwnerKind::MasterPerson);
}

void CMatchIndex::IndexShow(const CCatList& showEntries, const CPeople& showPeople) {
    m_showEntries = &showEntries;
    m_showBySerial.clear();
    m_showByPair.clear();
    m_showCatKeys.clear();
    m_showOwnerKeys.clear();
    m_showPairCounts.clear();
    // Drops the old hits, whose pointers belong to the people indexed before.
    m_showOwners = COwnerMaps();
    m_showCatKeys.reserve(showEntries.Size());
    for (std::size_t i = 0; i < showEntries.Size(); ++i) {
        const CCat& entry = showEntries.At(i);
        const int number = static_cast<int>(i) + 1;
        if (entry.RegistrationSerial() != 0) m_showBySerial[entry.RegistrationSerial()].push_back(number);
        // The three vectors get one element for every entry, deleted or not, so that entry number
        // n is found at index n - 1. That is why the check for a deleted entry comes after the
        // pushes and keeps it out of the letter pairs alone.
        m_showCatKeys.push_back(NameKey(entry.Name(), false));
        const CPerson* owner = showPeople.FindById(entry.Owner());
        m_showOwnerKeys.push_back(owner ? NameKey(owner->Name(), true) : std::string());
        const std::vector<std::uint16_t> pairs = Bigrams(m_showCatKeys.back());
        m_showPairCounts.push_back(pairs.size());
        if (entry.Deleted()) continue;
        for (const std::uint16_t pair : pairs) m_showByPair[pair].push_back(number);
    }
    m_showOwners.Index(showPeople, EOwnerKind::ShowPerson);
}

void CMatchIndex::COwnerMaps::Index(const CPeople& people, EOwnerKind kind) {
    byEmail.reserve(people.Size());
    byPhone.reserve(people.Size());
    byNamePostal.reserve(people.Size());
    for (const CPerson* person : people) {
        if (person->Id() <= 0) continue;  // judges are not owners
        const COwnerHit hit{kind, person};
        // emplace does not replace, so of two people sharing a key the earlier in the list is
        // found. Empty values are left out, or people lacking one would all meet under the same
        // key.
        if (!person->Email().empty()) byEmail.emplace(Lower(person->Email()), hit);
        if (!person->Phone().empty()) byPhone.emplace(PhoneKey(person->AreaCode(), person->Phone()), hit);
        if (!person->PostalCode().empty())
            byNamePostal.emplace(NameKey(person->Name(), true) + "|" + PostalKey(person->PostalCode()), hit);
    }
}

CMatchIndex::COwnerHit CMatchIndex::COwnerMaps::Find(const std::string& email, const std::string& phone,
                                                     const std::string& namePostal) const {
    // The keys are tried from e-mail through phone to name with postal code, and the first hit
    // decides even if a later key would name someone else.
    if (!email.empty())
        if (auto at = byEmail.find(email); at != byEmail.end()) return at->second;
    if (!phone.empty())
        if (auto at = byPhone.find(phone); at != byPhone.end()) return at->second;
    if (!namePostal.empty())
        if (auto at = byNamePostal.find(namePostal); at != byNamePostal.end()) return at->second;
    return {};
}

const CCat* CMatchIndex::ShowEntry(int number) const {
    if (!m_showEntries || number < 1 || static_cast<std::size_t>(number) > m_showEntries->Size()) return nullptr;
    return &m_showEntries->At(static_cast<std::size_t>(number) - 1);
}

const CCat* CMatchIndex::MasterCat(std::uint16_t prefix, std::int32_t serial) const {
    return m_masterEntries.FindByRegistration(prefix, serial);
}

CMatchIndex::COwnerHit CMatchIndex::FindOwner(const CStagedRow& row) const {
    const std::string email = Lower(row.Value(EImportField::Email));
    const CPhone phone = ParsePhone(row.Value(EImportField::Phone));
    const std::string phoneKey = phone.ok ? PhoneKey(phone.areaCode, phone.number) : std::string();
    const std::string name = NameKey(row.Value(EImportField::Owner), true);
    const std::string postal = PostalKey(row.Value(EImportField::PostalCode));
    // Both parts are needed: a name without a postal code gives an empty key, which Find passes
    // over.
    const std::string namePostal = !name.empty() && !postal.empty() ? name + "|" + postal : std::string();
    const COwnerHit inShow = m_showOwners.Find(email, phoneKey, namePostal);
    // The show is asked with all three keys before the master, so a show person found by name and
    // postal code wins over a master person with the same e-mail.
    return inShow.person ? inShow : m_masterOwners.Find(email, phoneKey, namePostal);
}

// Returns the number of the show entry most like the row in both cat and owner name, or 0 when
// none reaches both thresholds. Entries sharing no letter pair with the cat's name are never
// looked at.
int CMatchIndex::ProbableEntry(const std::string& catKey, const std::string& ownerKey) const {
    const std::vector<std::uint16_t> pairs = Bigrams(catKey);
    if (pairs.empty()) return 0;
    // Shared letter pairs per show entry, from the pairs' lists alone.
    std::unordered_map<int, std::size_t> shared;
    for (const std::uint16_t pair : pairs) {
        const auto at = m_showByPair.find(pair);
        if (at == m_showByPair.end()) continue;
        for (const int number : at->second) ++shared[number];
    }
    int best = 0;
    double bestScore = 0;
    for (const auto& [number, count] : shared) {
        const std::size_t index = static_cast<std::size_t>(number) - 1;
        // Twice the shared pairs over the pairs of both names. With 5 pairs each, 4 shared give 8
        // / 10 = 0.8, which just passes, and 3 shared give 0.6, which does not.
        const double cat =
            2.0 * static_cast<double>(count) / static_cast<double>(pairs.size() + m_showPairCounts[index]);
        if (cat < kProbableCatName) continue;
        const double owner = NameSimilarity(ownerKey, m_showOwnerKeys[index]);
        if (owner < kProbableOwnerName) continue;
        const double score = cat + owner;
        // The map's order is not fixed, so on equal scores the lower entry number wins and the
        // same row gets the same answer each time.
        if (score > bestScore || (score == bestScore && number < best)) {
            best = number;
            bestScore = score;
        }
    }
    return best;
}

// Resets the earlier result first, so a row can be matched again. The owner is set whatever the
// cat turns out to be, and matchRef stays 0 unless a show entry is found.
void CMatchIndex::Match(CStagedRow& row) const {
    row.match = EMatchKind::NewCat;
    row.matchRef = 0;
    const COwnerHit owner = FindOwner(row);
    row.ownerKind = owner.kind;
    row.ownerId = owner.person ? owner.person->Id() : 0;

    const CRegistration reg = ParseRegistrationText(row.Value(EImportField::Registration));
    if (reg.ok && reg.serial >= 2) {
        if (auto at = m_showBySerial.find(reg.serial); at != m_showBySerial.end()) {
            for (const int number : at->second) {
                // The numbers come from IndexShow, so ShowEntry is not null here as long as the
                // show's list is unchanged since.
                const CCat& entry = *ShowEntry(number);
                // The letter is spelled many ways; the number and serial decide.
                if ((entry.RegistrationPrefix() & 0x3FFF) == (reg.prefix & 0x3FFF) || reg.serial > 50000) {
                    row.match = EMatchKind::ShowEntry;
                    row.matchRef = number;
                    return;
                }
            }
        }
        if (MasterCat(reg.prefix, reg.serial)) {
            row.match = EMatchKind::MasterCat;
            return;
        }
    }
    const std::string ownerKey = NameKey(row.Value(EImportField::Owner), true);
    if (const int probable = ProbableEntry(NameKey(row.Value(EImportField::CatName), false), ownerKey)) {
        row.match = EMatchKind::ProbablyEntry;
        row.matchRef = probable;
        return;
    }
    if (owner.kind != EOwnerKind::None) row.match = EMatchKind::OwnerKnown;
}
