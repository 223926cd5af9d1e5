#pragma once
// Finding an exhibitor's or a person's entries: the look-up list, and the
// window that shows it (the entry list or the exhibitor information).
// What the form does with the answer (the modified question, loading the
// entry, the confirm list) stays with the form.
#include <cstdint>
#include <functional>
#include <vector>

#include "dialogs/dialog_scale.h"

class CCat;
class CCatList;
class CConfirmList;
class CHost;
class CPeople;
class CRoskDoc;

enum class EEntriesForChoice { EntryList, ExhibitorInfo };

// In list order, deleted entries included: the entries carrying the
// exhibitor number when it is not 0, else the entries the person owns.
std::vector<CCat*> EntriesFor(CCatList& entries, std::int32_t person, int exhibitorNumber);

struct CEntriesForAnswer {
    CCat* chosen = nullptr;  // the entry to load, nullptr for none
    bool all = false;        // the exhibitor information's "&All"
    bool opened = false;     // a window was shown (false: no exhibitor, or the one-entry shortcut)
};

// Shows lookUp for person. The entry list is titled "Entries for " and the
// person's name first-name-first; with the form unchanged a single entry is
// the answer without a window. save writes the show data file as File Save
// does (for a payment).
CEntriesForAnswer ShowEntriesFor(CHost& host, CRoskDoc& document, const CDialogScale& scale,
                                 const std::vector<CCat*>& lookUp, std::int32_t person, EEntriesForChoice choice,
                                 bool formModified, std::function<bool()> save = {});

// Before the Exhibitors list opens: every person's list number becomes
// the exhibitor number of their entries, numbering owners that have none in
// three passes over the live entries of owners in the people list: first
// entries, then household pet and special entries, then the rest. Persons
// without live entries keep list number 0. Gives whether an entry's number
// changed (the show then needs saving).
bool NumberExhibitors(CCatList& entries, CPeople& people);

inline constexpr const char* kConfirmListNotEmpty = "Entries in Confirm list. Please Clear or Group them first.";

// "&All" of the exhibitor information: an empty confirm list takes every
// entry of lookUp (true; the form then asks its question and clears
// itself); a list that already holds entries is left alone and the clerk
// is told (false).
bool PutAllInConfirmList(CHost& host, CConfirmList& confirmList, const std::vector<CCat*>& lookUp);
