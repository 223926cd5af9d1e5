#include "persistence/master_file.h"

#include <algorithm>
#include <cstdint>

#include "model/cat.h"
#include "persistence/entry_section.h"
#include "persistence/line_reader.h"
#include "persistence/line_writer.h"
#include "persistence/people_section.h"
#include "persistence/read_limits.h"
#include "persistence/scrambler.h"
#include "persistence/show_file.h"
#include "platform/clock.h"
#include "platform/format.h"

namespace {
// The file's bytes for each person and each entry when reserving room: a
// person line takes about 100 bytes and an entry's two lines about 140, and
// a master file holds about two entries a person. Short of that by a margin,
// so that a file richer in either one still seldom grows the lists.
constexpr std::size_t kBytesPerPerson = 256;
constexpr std::size_t kBytesPerEntry = 160;

CMasterLoad CheckSections(const CPeople& people, const CCatList& cats) {
    CMasterLoad load;
    if (!SectionChecksAgree(people.ComputedCheck(), people.StoredCheck())) {
        load.error = EMasterError::Names;
        if (people.IsEmpty()) {
            load.logText = "Error in 'rosk.cdm' before (or on) first name record.";
        } else {
            // The last person in name order, which is not always the last one read.
            const CPerson& last = people.At(people.Size() - 1);
            load.logText = Format("Error in 'rosk.cdm' after name '%s' (record %d, id %d).", last.Name().c_str(),
                                  static_cast<int>(people.Size()), static_cast<int>(last.Id()));
        }
        load.message = "Error reading name in 'rosk.cdm'. See 'trace.txt' for details.";
    } else if (!SectionChecksAgree(cats.ComputedCheck(), cats.StoredCheck())) {
        load.error = EMasterError::Entries;
        if (cats.IsEmpty()) {
            load.logText = "Error in 'rosk.cdm' before (or on) first entry record.";
        } else {
            load.logText = Format("Error in 'rosk.cdm' after entry '%s' (record %d).", cats.Last()->Name().c_str(),
                                  static_cast<int>(cats.Size()));
        }
        load.message = "Error reading entry in 'rosk.cdm'. See 'trace.txt' for details.";
    }
    return load;
}
}  // namespace

CMasterLoad LoadMasterFile(CLineReader& in, CLineScrambler& scrambler, bool plain, CPeople& people, CCatList& cats) {
    in.SetScrambler(&scrambler);
    scrambler.SetUp(!plain);
    LoadPeople(in, people);
    // The entry section's key starts afresh, as it was written.
    scrambler.SetUp(!plain);
    cats.SetFormat(ECatFormat::Master);
    // The master lists are the program's own: the machine's clock dates
    // whatever changes them (a class converted as they are written).
    LoadEntries(in, cats, SystemClock());
    scrambler.SetUp(false);
    in.SetScrambler(nullptr);
    return CheckSections(people, cats);
}

CMasterLoad LoadMasterFile(std::FILE* file, CLineScrambler& scrambler, bool plain, CPeople& people, CCatList& cats) {
    // Room for the records from the bytes there are, so that the lists and
    // the id index are not rebuilt again and again as they grow. A file that
    // cannot tell its size reads without it.
    const long start = std::ftell(file);
    long end = -1;
    if (start >= 0 && std::fseek(file, 0, SEEK_END) == 0) {
        end = std::ftell(file);
        if (std::fseek(file, start, SEEK_SET) != 0) end = -1;
    }
    if (end >= start) {
        // The size is only what the file system reports: a folder or a
        // sparse file reports anything. Room goes no further than the most
        // the reader below takes in.
        const auto bytes = static_cast<std::size_t>(std::min<std::uint64_t>(end - start, kMaxMasterFileBytes));
        people.Reserve(people.Size() + bytes / kBytesPerPerson);
        cats.Reserve(cats.Size() + bytes / kBytesPerEntry);
    }
    CLineReader in(file, kMaxMasterFileBytes);
    return LoadMasterFile(in, scrambler, plain, people, cats);
}

std::string StoreMasterFile(CPeople& people, CCatList& cats, CLineScrambler* scrambler, const CClock& clock) {
    std::string bytes;
    CLineWriter out(bytes);
    out.SetScrambler(scrambler);
    if (scrambler) scrambler->SetUp(true);
    StorePeople(out, people);
    if (scrambler) scrambler->SetUp(true);
    cats.SetFormat(ECatFormat::Master);
    StoreEntries(out, cats, clock);
    if (scrambler) scrambler->SetUp(false);
    return bytes;
}
