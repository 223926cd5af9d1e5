// The show data file as the document opens it: show section, people section
// and entry section, in the current and the older layouts. A file that loads
// without complaint must store, load again without complaint and store to the
// same bytes; its live entries must go through the catalog order. The
// sections read with the line checks on a thread and the later entries
// parsed on another, from a share of the bytes taken from the first byte,
// must give what one thread gives, notes for the log included.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "app/doc_settings.h"
#include "app/document.h"
#include "headless/scripted_host.h"
#include "model/cat_list.h"
#include "model/person.h"
#include "model/show.h"
#include "persistence/entry_section.h"
#include "persistence/line_reader.h"
#include "persistence/line_writer.h"
#include "persistence/people_section.h"
#include "persistence/show_file.h"
#include "persistence/show_section.h"
#include "persistence/text_log.h"
#include "platform/clock.h"
#include "platform/settings_store.h"

namespace {

struct CFuzzWorld {
    CFixedClock clock{1018300000};
    CScriptedHost host;
    CMemorySettingsStore store;
    CStoreDocSettings settings{store, "/nonexistent/BACKUP00.rsk"};
};

// The sections as read, stored again, with the notes logged on the way.
std::string ReadSections(std::string_view bytes, const CClock& clock, const std::vector<int>& laterPercents) {
    SetLaterEntriesPercents(laterPercents);
    CShow show("Default Club");
    CPeople people;
    CCatList entries;
    entries.SetFormat(ECatFormat::Show);
    std::string seen;
    {
        const CLogCapture capture(seen);
        CLineReader in(bytes);
        if (!laterPercents.empty()) in.ChecksOnThread(0);
        LoadShow(in, show);
        if (show.LoadError() == 0) {
            LoadPeople(in, people);
            LoadEntries(in, entries, clock);
            std::string_view line;
            if (in.ReadLine(line)) seen.append("next: ").append(line);
        }
    }
    SetLaterEntriesPercentsAsShipped();
    seen += "|" + std::to_string(show.LoadError()) + "|" + std::to_string(people.Size()) + "|" +
            std::to_string(entries.Size()) + "|" + std::to_string(entries.StoredCheck()) + "|" +
            std::to_string(entries.ComputedCheck()) + "|" + std::to_string(entries.HighestExhibitorNumber()) + "|";
    for (CPerson* person : people) person->MarkUsed();
    CLineWriter out(seen);
    StoreShowFile(out, show, people, entries, clock);
    return seen;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static CFuzzWorld world;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (size > 0) {
        // One to three parts after the caller's, from the first byte.
        std::vector<int> percents{1 + data[0] % 98};
        if (data[0] & 0x80) percents.push_back(percents.back() + (100 - percents.back()) / 2);
        if (data[0] & 0x40) percents.push_back(percents.back() + (100 - percents.back()) / 2);
        if (ReadSections(bytes, world.clock, {}) != ReadSections(bytes, world.clock, percents))
            std::abort();  // the threads read what one thread reads
    }
    CRoskDoc doc(world.host, world.settings, world.clock);
    doc.Load(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!doc.LoadMessage().empty()) return 0;

    // Open keeps the people the entries use; here every person is kept, so
    // the people section goes round as well.
    for (CPerson* person : doc.People()) person->MarkUsed();
    CCatList catalog(EOwnership::Referring);
    doc.Entries().NumberCatalog(catalog, doc.ShowDate());

    const std::string stored = doc.Store();
    CRoskDoc again(world.host, world.settings, world.clock);
    again.Load(stored);
    if (!again.LoadMessage().empty()) std::abort();  // what we wrote, we must read
    for (CPerson* person : again.People()) person->MarkUsed();
    if (again.Store() != stored) std::abort();  // and it must come back unchanged
    return 0;
}
