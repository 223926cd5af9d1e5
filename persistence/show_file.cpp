#include "persistence/show_file.h"

#include "persistence/entry_section.h"
#include "persistence/people_section.h"
#include "persistence/show_section.h"

void StoreShowFile(CLineWriter& out, const CShow& show, CPeople& people, CCatList& entries, const CClock& clock) {
    StoreShow(out, show);
    StorePeople(out, people);
    entries.SetFormat(ECatFormat::Show);
    StoreEntries(out, entries, clock);
}

void LoadShowFile(CLineReader& in, CShow& show, CPeople& people, CCatList& entries, const CClock& clock) {
    entries.SetFormat(ECatFormat::Show);
    LoadShow(in, show);
    if (show.LoadError() != 0) return;
    LoadPeople(in, people);
    if (!SectionChecksAgree(people.ComputedCheck(), people.StoredCheck())) return;
    LoadEntries(in, entries, clock);
}
