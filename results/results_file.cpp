/*
 * Turns the rings' sheets into rows, and the rows into a line file and a CSV file.
 * WriteResultsFiles opens the judged rings one after another on a single desk, gathers their rows
 * through ResultRows, and builds both texts from that one list before it writes the first file.
 * ResultRows asks GrandPoints for the two title awards; other rows keep points at -1, which both
 * texts leave blank.
 */
#include "results/results_file.h"

#include "app/document.h"
#include "day/day_event.h"
#include "day/day_of_show.h"
#include "model/cat.h"
#include "model/show.h"
#include "persistence/line_writer.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "platform/whole_file.h"
#include "results/show_results.h"

namespace {

// A field of a "|" line: the separator and line ends cannot be in it.
std::string Field(const std::string& text) {
    // A separator or line end becomes one space, so "A|B" gives "A B"; an empty text gives one
    // space, so that the field is not zero characters wide.
    std::string field = text;
    for (char& c : field)
        if (c == '|' || c == '\n' || c == '\r') c = ' ';
    return field.empty() ? " " : field;
}

std::string StampText(const CRoskDoc& document, const CClock& clock) {
    const CDayStamp& stamp = document.DayState().stamp;
    return stamp.lastEvent == 0 ? std::string("none") : DayTimeText(stamp.time, clock);
}

std::string ShowDateText(const CRoskDoc& document) {
    return Format("%.2d-%.2d-%.2d", document.ShowMonth(), document.ShowDay(), document.ShowYear() % 100);
}

}  // namespace

int GrandPoints(const CResultSheet& sheet, const CAwardRef& ref, int winner) {
    const CBookIndex& index = sheet.Index();
    // Any award but BestChampion is counted as Premier, so callers must pass one of the two title
    // awards, as ResultRows does.
    const EClass title = ref.award == EBookAward::BestChampion ? EClass::Champion : EClass::Premier;
    // One present mark anywhere in the ring's book switches the count to marked entries, and an
    // entry without that mark is then left out. With no such mark at all, Competes decides
    // instead.
    bool checkedIn = false;
    for (const CBookSection& section : index.Book().sections)
        for (const CAwardGroup& group : section.groups)
            for (const CBookEntry& entry : group.entries)
                if (entry.mark == EDayMark::kPresent) checkedIn = true;
    int defeated = 0;
    // The entries are counted in the class groups, reached from the title box's group through its
    // color groups. With five present champions, the winner among them, the result is 4.
    for (int color : index.ColorGroupsOf(ref.section, ref.group))
        for (int g : index.ClassGroupsOf(ref.section, color)) {
            const CAwardGroup& group = index.GroupOf({ref.section, g, EBookAward::Place, 0});
            for (const CBookEntry& entry : group.entries) {
                const bool present = checkedIn ? entry.mark == EDayMark::kPresent : entry.Competes();
                if (present && entry.catalogNumber != winner && entry.entry->EffectiveClass() == title) ++defeated;
            }
        }
    return defeated;
}

std::vector<CResultRow> ResultRows(const CResultSheet& sheet) {
    const CBookIndex& index = sheet.Index();
    std::vector<CResultRow> rows;
    for (const CFilledBox& box : sheet.Filled()) {
        CResultRow row;
        row.ring = index.Ring();
        row.key = index.KeyOf(box.ref);
        row.award = index.LabelOf(box.ref);
        row.catalogNumber = box.number;
        // A number that the index has no entry for still gets its row, with registration and name
        // empty.
        if (const CBookEntry* entry = index.EntryOf(box.number)) {
            row.registration = entry->entry->RegistrationNumberText();
            row.name = std::string(entry->entry->Name());
        }
        if (box.ref.award == EBookAward::BestChampion || box.ref.award == EBookAward::BestPremier)
            row.points = GrandPoints(sheet, box.ref, box.number);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string ResultsText(const CRoskDoc& document, const std::vector<CResultRow>& rows, const CClock& clock) {
    std::string out;
    CLineWriter writer(out);
    const CShow& show = document.Show();
    out += Format("// Showrite results: %s   %s\n", Field(show.Text(0)).c_str(), ShowDateText(document).c_str());
    writer.StartFileCheck();
    writer.WriteRecord(Format("S|%s|%s|%d|%s|%d|", Field(show.CatalogListing()).c_str(), ShowDateText(document).c_str(),
                              document.DayState().stamp.lastEvent, StampText(document, clock).c_str(),
                              static_cast<int>(rows.size())));
    // The strings behind these c_str() pointers are temporaries that live until the whole
    // WriteRecord call is done; keeping such a pointer in a variable beforehand would leave it
    // dangling.
    for (const CResultRow& row : rows)
        writer.WriteRecord(Format("R|%d|%s|%s|%d|%s|%s|%s|", row.ring, Field(row.key).c_str(), Field(row.award).c_str(),
                                  row.catalogNumber, Field(row.registration).c_str(), Field(row.name).c_str(),
                                  row.points < 0 ? " " : std::to_string(row.points).c_str()));
    writer.WriteClosingLine("-1");
    const std::tm now = clock.Local(clock.Now());
    // FileCheck is read here, after the records and the closing line have gone through the writer,
    // so keep this order.
    writer.WriteTrailer(Format("#$%8.8X | %.2d-%.2d-%.2d %.2d:%.2d:%.2d", writer.FileCheck(), now.tm_mon + 1,
                               now.tm_mday, now.tm_year % 100, now.tm_hour, now.tm_min, now.tm_sec));
    return out;
}

std::string CsvCell(const std::string& text) {
    std::string cell = "\"";
    // Looks at the first character alone: =A1 is written as "'=A1", while A=1 just gets its
    // quotes.
    if (!text.empty() &&
        (text[0] == '=' || text[0] == '+' || text[0] == '-' || text[0] == '@' || text[0] == '\t' || text[0] == '\r'))
        cell += '\'';
    for (char c : text) {
        if (c == '"') cell += '"';
        cell += c;
    }
    return cell + "\"";
}

std::string ResultsCsv(const CRoskDoc& document, const std::vector<CResultRow>& rows, const CClock& clock) {
    const std::string stamp = Format("%d", document.DayState().stamp.lastEvent);
    const std::string time = StampText(document, clock);
    std::string out =
        "\"Ring\",\"Award key\",\"Award\",\"Catalog number\",\"Registration number\",\"Name\",\"Grand points\","
        "\"Journal event\",\"Journal time\"\r\n";
    for (const CResultRow& row : rows) {
        out += std::to_string(row.ring) + "," + CsvCell(row.key) + "," + CsvCell(row.award) + "," +
               std::to_string(row.catalogNumber) + "," + CsvCell(row.registration) + "," + CsvCell(row.name) + "," +
               (row.points < 0 ? std::string() : std::to_string(row.points)) + "," + stamp + "," + CsvCell(time) +
               "\r\n";
    }
    return out;
}

bool WriteResultsFiles(CDayOfShow& day, const std::string& folder, std::vector<std::string>& paths, int& count,
                       std::string& message) {
    if (!day.IsFrozen()) {
        message = kResultsBeforeFreeze;
        return false;
    }
    CShowResultsDesk desk(day);
    std::vector<CResultRow> rows;
    const CRoskDoc& document = day.Document();
    for (int ring = 1; ring <= document.Show().NumberOfRings(); ++ring) {
        std::string refused;
        if (!RingIsJudged(document.Show(), ring) || !desk.OpenRing(ring, refused)) continue;
        // The desk holds one ring at a time, so its rows are copied into the common list before
        // the next ring is opened.
        const std::vector<CResultRow> ringRows = ResultRows(desk.Sheet());
        rows.insert(rows.end(), ringRows.begin(), ringRows.end());
    }
    const std::string text = ResultsText(document, rows, document.Clock());
    const std::string csv = ResultsCsv(document, rows, document.Clock());
    // An empty folder stays empty, which makes the names relative to the working directory; "out"
    // and "out/" both give "out/".
    const std::string base = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    // The text file goes first. If the CSV then fails, results.txt is already replaced and listed
    // in paths, and count keeps the caller's value; paths is appended to and not cleared here.
    for (const auto& [name, bytes] : {std::pair{kResultsTextName, &text}, std::pair{kResultsCsvName, &csv}}) {
        std::string reason;
        if (!ReplaceFileContents(base + name, *bytes, reason, EFlush::FileAndFolder, ELinkTarget::Refuse)) {
            message = Format("%s%s was not written: %s.", base.c_str(), name, reason.c_str());
            return false;
        }
        paths.push_back(base + name);
    }
    count = static_cast<int>(rows.size());
    return true;
}
