// showrite-cli make-master OUT.cdm SOURCE...: builds a master data file from
// past shows. Each source is a show data file, a "showrite.txt" export or a
// master data file; their people (by id) and cats (by registration number)
// are merged, a later source replacing what an earlier one gave, and
// written scrambled in the master format.
#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <ostream>
#include <unordered_map>

#include "app/master_data.h"
#include "app/master_scrambler.h"
#include "cli/cli_show.h"
#include "cli/command.h"
#include "model/cat.h"
#include "model/name_text.h"
#include "persistence/entry_section.h"
#include "persistence/line_reader.h"
#include "persistence/master_file.h"
#include "persistence/people_section.h"
#include "persistence/show_file.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "platform/settings_store.h"
#include "platform/whole_file.h"

namespace {

class CMerged {
public:
    void AddPeople(const CPeople& people) {
        for (const auto& person : people) m_people[person->Id()] = person->Fields();
    }
    // Withdrawn entries and cats without a registration serial (which the
    // master format cannot hold) are left out.
    void AddCats(const CCatList& cats) {
        for (const CCat* cat : cats) {
            if (cat->Deleted() || cat->RegistrationSerial() == 0) continue;
            const std::uint64_t key = (std::uint64_t{cat->RegistrationPrefix()} << 32) |
                                      static_cast<std::uint32_t>(cat->RegistrationSerial());
            auto [at, added] = m_catIndex.emplace(key, m_cats.size());
            if (added) {
                m_cats.push_back(std::make_unique<CCat>(*cat));
            } else {
                *m_cats[at->second] = *cat;
            }
        }
    }

    std::string Store(CLineScrambler& scrambler, long& peopleWritten, long& catsWritten) {
        std::vector<CPersonFields> fields;
        fields.reserve(m_people.size());
        for (auto& [id, person] : m_people) fields.push_back(person);
        // Sorted first, so that every person goes in at the end of the list.
        std::stable_sort(fields.begin(), fields.end(), [](const CPersonFields& a, const CPersonFields& b) {
            return CompareNoCase(a.name, b.name) < 0;
        });
        CPeople people;
        for (const CPersonFields& person : fields) people.Add(CPerson::AsRead(person)).MarkUsed();
        CCatList cats;
        for (auto& cat : m_cats) cats.Append(std::move(cat));
        m_cats.clear();
        m_catIndex.clear();
        std::string bytes = StoreMasterFile(people, cats, &scrambler, SystemClock());
        peopleWritten = static_cast<long>(people.Size());
        // Entries without a color class code are left out (and logged) by
        // the writer; the codes are those after the master format's conversion.
        catsWritten = static_cast<long>(
            std::count_if(cats.begin(), cats.end(), [](const CCat* cat) { return cat->ClassCode() != 0; }));
        return bytes;
    }

private:
    std::map<std::int32_t, CPersonFields> m_people;
    std::vector<std::unique_ptr<CCat>> m_cats;
    std::unordered_map<std::uint64_t, std::size_t> m_catIndex;
};

bool EndsWith(const std::string& text, const char* end) {
    const std::string tail(end);
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

class CMakeMasterCommand : public CCliCommand {
public:
    const char* Name() const override { return "make-master"; }
    const char* Usage() const override { return "OUT.cdm SOURCE..."; }
    const char* Summary() const override { return "merge show data files and exports into a master data file"; }

    int Run(const std::vector<std::string>& args, CCliContext& context) override {
        if (args.size() < 2) return UsageError(context, "make-master needs an output file and at least one source");
        CMemorySettingsStore settings;
        CMerged merged;
        for (std::size_t i = 1; i < args.size(); ++i) {
            if (const int status = AddSource(args[i], settings, merged, context); status != kExitOk) return status;
        }
        long people = 0, cats = 0;
        CLineScrambler scrambler = MasterScrambler(settings);
        const std::string bytes = merged.Store(scrambler, people, cats);
        if (const std::string fault = ReadBackFault(bytes, settings, people, cats); !fault.empty())
            return Refuse(context, "the master data file was not written, it would not read back: " + fault);
        std::string reason;
        if (!ReplaceFileContents(args[0], bytes, reason, EFlush::FileAndFolder, ELinkTarget::Refuse))
            return Refuse(context, "the master data file " + args[0] + " was not written: " + reason);
        PrintValue(context.out, "people", people);
        PrintValue(context.out, "entries", cats);
        return kExitOk;
    }

private:
    // What keeps the bytes from reading back as the lists written, or
    // nothing: a file the program refuses is never reported as made.
    static std::string ReadBackFault(const std::string& bytes, const CSettingsStore& settings, long people, long cats) {
        CLineReader in(bytes);
        CLineScrambler scrambler = MasterScrambler(settings);
        CPeople readPeople;
        CCatList readCats;
        const CMasterLoad load = LoadMasterFile(in, scrambler, false, readPeople, readCats);
        if (load.error != EMasterError::None) return load.logText;
        if (static_cast<long>(readPeople.Size()) != people)
            return Format("%ld people written, %ld read", people, static_cast<long>(readPeople.Size()));
        if (static_cast<long>(readCats.Size()) != cats)
            return Format("%ld entries written, %ld read", cats, static_cast<long>(readCats.Size()));
        return std::string();
    }

    static int AddSource(const std::string& path, const CSettingsStore& settings, CMerged& merged,
                         CCliContext& context) {
        if (EndsWith(path, ".cdm")) return AddMasterFile(path, settings, merged, context);
        std::string bytes, reason;
        if (!ReadWholeFile(path, bytes, reason)) return UsageError(context, path + ": " + reason);
        // The export begins with its comment line; a show data file with its
        // club name, which its writer never lets begin with "//".
        if (bytes.starts_with("//")) return AddExport(path, bytes, merged, context);
        CCliShow show(context);
        if (const int status = show.Open(path); status != kExitOk) return status;
        merged.AddPeople(show.Document().People());
        merged.AddCats(show.Document().Entries());
        return kExitOk;
    }

    static int AddExport(const std::string& path, const std::string& bytes, CMerged& merged, CCliContext& context) {
        CLineReader in(bytes);
        CPeople people;
        CCatList cats;
        LoadPeople(in, people);
        cats.SetFormat(ECatFormat::Master);
        LoadEntries(in, cats, SystemClock());
        if (!SectionChecksAgree(people.ComputedCheck(), people.StoredCheck()))
            return Refuse(context, Format("Error reading names in '%s'", path.c_str()));
        if (!SectionChecksAgree(cats.ComputedCheck(), cats.StoredCheck()))
            return Refuse(context, Format("Error reading entries in '%s'", path.c_str()));
        merged.AddPeople(people);
        merged.AddCats(cats);
        return kExitOk;
    }

    static int AddMasterFile(const std::string& path, const CSettingsStore& settings, CMerged& merged,
                             CCliContext& context) {
        CPeople people;
        CCatList cats;
        const auto load = ReadMasterDataFile(path, settings, false, people, cats);
        if (!load) return UsageError(context, "cannot open " + path);
        if (load->error != EMasterError::None) return Refuse(context, load->logText);
        merged.AddPeople(people);
        merged.AddCats(cats);
        return kExitOk;
    }
};

}  // namespace

CCliCommand& CliMakeMasterCommand() {
    static CMakeMasterCommand command;
    return command;
}
