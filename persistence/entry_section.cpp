#include "persistence/entry_section.h"

#include <algorithm>
#include <ctime>
#include <memory>

#include "model/cat.h"
#include "persistence/entry_lines.h"
#include "persistence/line_reader.h"
#include "persistence/line_writer.h"
#include "persistence/master_entry.h"
#include "persistence/people_section.h"
#include "persistence/text_log.h"
#include "platform/clock.h"
#include "platform/format.h"

void StoreEntries(CLineWriter& out, CCatList& list, const CClock& clock) {
    out.StartFileCheck();
    for (CCat* cat : list) {
        if (list.IsShowFormat()) {
            StoreEntry(out, *cat);
        } else if (list.MasterSkip() && cat->RegistrationSerial() == 0) {
            continue;
        } else if (cat->ClassCode() == 0) {
            // A code of 0 is how a reader knows the section has ended: the
            // entry and every one after it would be lost.
            Log("Entry '%s' (%ld) left out of the master format: its color class code is 0\n", cat->Name().c_str(),
                static_cast<long>(cat->RegistrationSerial()));
        } else {
            StoreMasterEntry(out, *cat);
        }
    }
    out.WriteClosingLine("-1");
    // The time of writing, "%m-%d-%y %H:%M:%S".
    std::tm now = clock.Local(clock.Now());
    out.WriteTrailer(Format("#$%8.8lX | %02d-%02d-%02d %02d:%02d:%02d", static_cast<unsigned long>(out.FileCheck()),
                            now.tm_mon + 1, now.tm_mday, now.tm_year % 100, now.tm_hour, now.tm_min, now.tm_sec));
    list.SetFileChecks(out.FileCheck(), out.FileCheck());
}

void LoadEntries(CLineReader& in, CCatList& list, const CClock& clock) {
    in.StartFileCheck();
    const bool showFormat = list.IsShowFormat();
    int highest = 0;
    // Each entry is read into a fresh record, so that a line that does not
    // read in full cannot carry the previous entry's values over. The
    // scratch record is reset from a fresh one (making one dates it), keeps
    // the room of its texts from entry to entry, and the list keeps a copy
    // in its own room.
    const CCat fresh(clock);
    CCat scratch;
    CEntryReadRoom room;
    for (;;) {
        scratch = fresh;
        int status = showFormat ? LoadEntry(in, scratch, room) : LoadMasterEntry(in, scratch);
        if (status < 0) break;
        if (showFormat) highest = std::max(highest, scratch.ExhibitorNumber());
        list.AppendCopy(scratch);
    }
    std::uint32_t computed = in.FileCheck();
    in.ScramblerOff();
    list.SetFileChecks(computed, ReadTrailer(in));
    if (showFormat) list.SetHighestExhibitorNumber(highest);
}
