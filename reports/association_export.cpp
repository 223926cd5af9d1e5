#include "reports/association_export.h"

#include <unordered_map>

#include "app/document.h"
#include "app/implementer_texts.h"
#include "model/cat.h"
#include "model/cat_list.h"
#include "model/class_code.h"
#include "model/name_order.h"
#include "model/people.h"
#include "model/show.h"
#include "persistence/entry_section.h"
#include "persistence/line_writer.h"
#include "persistence/people_section.h"
#include "platform/format.h"
#include "platform/host.h"
#include "platform/settings_store.h"
#include "platform/whole_file.h"

namespace {
// The association's class letters by effective class 0 to 15.
constexpr char kClassLetters[] = " AJCDKDEFGHIGDAN";

// The class number is the index into the letters, so class 1 gives A and class 2 gives J; a new
// class needs its letter at the same position. Several classes share a letter, so the class cannot
// be read back from it. Numbers out of range give a blank.
char ClassLetter(EClass effectiveClass) {
    const int number = static_cast<int>(effectiveClass);
    return number >= 0 && number < kClassCount ? kClassLetters[number] : ' ';
}

std::string Cut(const std::string& text, std::size_t width) { return text.substr(0, width); }

// The letter comes from the entry's class code when there is no prefix, while the number is taken
// from the prefix in either case. A serial of 1234 is padded to 001234; without a serial the text
// ends at the hyphen.
std::string RegistrationText(const CCat& entry) {
    const std::uint16_t prefix = entry.RegistrationPrefix();
    const char* letter = ClassLetterText(prefix != 0 ? prefix : entry.ClassCode());
    if (entry.RegistrationSerial() != 0)
        return Format("%4.4u%s-%.6ld", ClassNumber(prefix), letter, static_cast<long>(entry.RegistrationSerial()));
    return Format("%4.4u%s-", ClassNumber(prefix), letter);
}

// The owner of the first live first entry with the exhibitor number, in
// document order. An entry without an exhibitor number has no exhibitor
// but its own owner: matching on 0 would give it a stranger's address.
class CExhibitors {
public:
    explicit CExhibitors(const CCatList& entries) {
        for (const CCat* entry : entries) {
            if (entry->Deleted() || entry->FeeKind() != EFeeKind::First || entry->ExhibitorNumber() == 0) continue;
            // emplace leaves an existing key alone, so the first entry wins: if number 7 comes
            // with owner 12 and later with owner 30, the table keeps 12.
            m_owners.emplace(entry->ExhibitorNumber(), entry->Owner());
        }
    }
    std::int32_t Of(const CCat& entry) const {
        auto found = m_owners.find(entry.ExhibitorNumber());
        return found != m_owners.end() && entry.ExhibitorNumber() != 0 ? found->second : entry.Owner();
    }

private:
    std::unordered_map<int, std::int32_t> m_owners;
};

// The position of a line is its meaning to the reader of the record, so a missing value still
// pushes an empty line and the order must stay as it is. The cuts are the widths of the fields.
std::vector<std::string> RecordLines(const CCat& entry, const CExhibitors& exhibitors, const CPeople& people) {
    const CPerson* owner = people.FindById(entry.Owner());
    // An unknown owner leaves the owner's and the exhibitor's fields empty.
    const CPerson* exhibitor = owner ? people.FindById(exhibitors.Of(entry)) : nullptr;
    const std::string ownerName = owner ? ToFirstLast(owner->Name()) : std::string();
    const CExhibitorName split = exhibitor ? SplitExhibitorName(exhibitor->Name()) : CExhibitorName{};
    const EClass effectiveClass = entry.EffectiveClass();

    std::vector<std::string> lines;
    lines.reserve(21);
    lines.push_back(Format("%d", entry.CatalogNumber()));
    lines.push_back(entry.Name());
    lines.push_back(RegistrationText(entry));
    // Month, day and two-digit year: March 5, 2004 becomes 03-05-04.
    lines.push_back(Format("%.2d-%.2d-%.2d", entry.BirthMonth(), entry.BirthDay(), entry.BirthYear() % 100));
    lines.push_back(Format("%4.4u%s%s", ClassNumber(entry.ClassCode()), ClassLetterText(entry.ClassCode()),
                           entry.ClassKindLetter()));
    lines.push_back(std::string(1, ClassLetter(effectiveClass)));
    lines.push_back(Cut(entry.ColorName(false), 26));
    lines.push_back(entry.Sire());
    lines.push_back(entry.Dam());
    // An entry without a breeder names its owner here, cut to 40 characters, though the owner's
    // own line below is not cut.
    lines.push_back(Cut(entry.Breeder().empty() ? ownerName : ToFirstLast(entry.Breeder()), 40));
    lines.push_back(ownerName);
    lines.push_back(Format("%d", entry.Region()));
    lines.push_back(Cut(split.first, 21));
    lines.push_back(Cut(split.last, 17));
    lines.push_back(exhibitor ? Cut(exhibitor->Street(), 36) : std::string());
    lines.push_back(exhibitor ? Cut(exhibitor->City(), 24) : std::string());
    lines.push_back(exhibitor ? Cut(exhibitor->State(), 18) : std::string());
    lines.push_back(exhibitor ? Cut(exhibitor->PostalCode(), 12) : std::string());
    // A negative area code means there is none, and the phone stands alone. Area code 212 with
    // phone 555-0100 gives 212-555-0100.
    if (!owner) {
        lines.emplace_back();
    } else if (owner->AreaCode() >= 0) {
        lines.push_back(Format("%d-%s", owner->AreaCode(), owner->Phone().c_str()));
    } else {
        lines.push_back(owner->Phone());
    }
    lines.emplace_back();
    lines.emplace_back("*");
    return lines;
}

void AddLine(std::string& out, const std::string& line) {
    out += line;
    out += "\r\n";
}

std::string FolderFile(const std::string& folder, const char* name) {
    // An empty folder gives the bare name, which is relative to the current directory. A folder
    // with or without a final slash gives the same path.
    if (folder.empty()) return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

// One flush per file, after its last byte: the export is made again from
// the show whenever it is needed, so its folder need not be flushed too. A
// link in the file's place is refused: the export writes only its own files.
bool WriteFile(const std::string& path, const std::string& bytes, std::string& reason) {
    return ReplaceFileContents(path, bytes, reason, EFlush::FileOnly, ELinkTarget::Refuse);
}
}  // namespace

// For "Smith, Mary/Jones, Ann" the comma is at 5, so the last name is "Smith"; the rest starts at
// 7 and is cut at the slash, leaving "Mary". Without a comma, "Smith/Jones" gives the last name
// "Smith" and no first name.
CExhibitorName SplitExhibitorName(std::string_view name) {
    CExhibitorName split;
    const std::size_t comma = name.find(',');
    if (comma == std::string_view::npos) {
        split.last = std::string(name.substr(0, name.find('/')));
        return split;
    }
    split.last = std::string(name.substr(0, comma));
    // substr throws when it starts past the end. "Smith," has 6 characters and the rest would
    // start at 7, so the first name stays empty.
    if (comma + 2 <= name.size()) {
        std::string_view rest = name.substr(comma + 2);
        split.first = std::string(rest.substr(0, rest.find('/')));
    }
    return split;
}

// Builds the exhibitor table anew on each call; OsrText shares one table among all its records.
std::vector<std::string> OsrRecordLines(const CCat& entry, const CCatList& entries, const CPeople& people) {
    return RecordLines(entry, CExhibitors(entries), people);
}

std::string OsrText(const CShow& show, const CPeople& people, const CCatList& entries, CCatList& catalog,
                    const std::string& forwardingNote) {
    const CExhibitors exhibitors(entries);
    std::string out;
    // The catalog decides which entries are written and in what order; the entries list serves
    // only to find exhibitors.
    for (CCat* entry : catalog)
        for (const std::string& line : RecordLines(*entry, exhibitors, people)) AddLine(out, line);
    AddLine(out, "9999");
    AddLine(out, "END OF FILE");
    AddLine(out, Format("Produced by Showrite for %s - %d/%d/%d", show.ClubName().c_str(), show.ShowMonth(),
                        show.ShowDay(), show.ShowYear()));
    AddLine(out, forwardingNote);
    return out;
}

std::string ShowriteText(const CShow& show, CPeople& people, CCatList& catalog, const CClock& clock) {
    std::string bytes = Format("// %s   %.2d-%.2d-%.2d\n", show.ClubName().c_str(), show.ShowMonth(), show.ShowDay(),
                               show.ShowYear() % 100);
    CLineWriter out(bytes);
    StorePeople(out, people);
    catalog.SetFormat(ECatFormat::Master);
    StoreEntries(out, catalog, clock);
    return bytes;
}

bool WriteAssociationFiles(CRoskDoc& doc, const std::string& showriteFolder, const std::string& osrFolder,
                           const std::string& forwardingNote, std::string& reason) {
    CCatList catalog(EOwnership::Referring);
    doc.Entries().NumberCatalog(catalog, doc.ShowDate());
    // A pair: a stopped run must not leave a new file beside an old one.
    const std::string showrite = ShowriteText(doc.Show(), doc.People(), catalog, doc.Clock());
    return ReplaceFilePair(FolderFile(showriteFolder, kShowriteTxtName), showrite, FolderFile(osrFolder, kOsrTxtName),
                           OsrText(doc.Show(), doc.People(), doc.Entries(), catalog, forwardingNote), reason);
}

bool WriteAssociationFiles(CRoskDoc& doc, const std::string& showriteFolder, const std::string& osrFolder,
                           const std::string& forwardingNote) {
    std::string reason;
    return WriteAssociationFiles(doc, showriteFolder, osrFolder, forwardingNote, reason);
}

std::string SaveAssociationDisk(CRoskDoc& doc, CSettingsStore& settings, CHost& host) {
    const bool second = host.IsShiftDown();
    CCatList catalog(EOwnership::Referring);
    doc.Entries().NumberCatalog(catalog, doc.ShowDate());
    // Both files are made now but written only once the clerk has answered,
    // as a pair: a program stopped at the question or in the folder choice
    // leaves the old pair, never a new "showrite.txt" beside an old "OSR.txt".
    const std::string showrite = ShowriteText(doc.Show(), doc.People(), catalog, doc.Clock());
    std::string reason;
    // Without an "OSR.txt" the copy is still wanted, or skipped silently.
    const auto showriteAlone = [&] {
        WriteFile(kShowriteTxtName, showrite, reason);
        return std::string();
    };

    const char* question = second ? "Preparing to write data files, insert formatted disk into drive B:"
                                  : "Preparing to write data files, insert formatted disk into drive A:";
    if (host.MessageBox(question, EButtons::OkCancel, EIcon::Stop) == EAnswer::Cancel) return showriteAlone();

    const char* key = second ? kSecondOsrFolderKey : kOsrFolderKey;
    const std::string folder = host.ChooseFolder(second ? "Second folder for OSR.txt" : "Folder for OSR.txt",
                                                 settings.GetText(kExportSection, key, std::string()));
    if (folder.empty()) return showriteAlone();
    settings.SetText(kExportSection, key, folder);
    const std::string osr = FolderFile(folder, kOsrTxtName);
    const std::string records =
        OsrText(doc.Show(), doc.People(), doc.Entries(), catalog, ImplementerText(settings, kForwardingNote));
    if (ReplaceFilePair(kShowriteTxtName, showrite, osr, records, reason)) return folder;
    // The pair could not be written, and each file is then as before: the
    // one that can be written is, as when they were written one by one. A
    // folder that cannot be written ends quietly, as a missing diskette
    // did; a link planted in the file's place is refused aloud.
    const auto tellLink = [&] {
        host.MessageBox(Format("Could not write %s: %s.", osr.c_str(), kLinkRefusedReason), EButtons::Ok, EIcon::Stop);
    };
    if (reason.rfind(osr + ": ", 0) == 0) {
        const bool link = reason.ends_with(kLinkRefusedReason);
        showriteAlone();
        if (link) tellLink();
        return std::string();
    }
    if (WriteFile(osr, records, reason)) return folder;
    if (reason == kLinkRefusedReason) tellLink();
    return std::string();
}
