/*
 * Turns the show record into lines of fields closed by '|' and back. Texts, rings, fees and
 * settings must be read in the order they are written, since a line is known mainly by its place.
 * The line after the rings is the exception: its first character tells the present two-line layout
 * from the older single line, which is tried in three shapes. The line readers return false to end
 * the section, and the show's load error says where it failed.
 */
#include "persistence/show_section.h"

#include <array>
#include <cstdint>
#include <string>

#include "persistence/field_format.h"
#include "persistence/field_scanner.h"
#include "persistence/line_check.h"
#include "persistence/line_reader.h"
#include "persistence/line_writer.h"
#include "persistence/text_log.h"
#include "platform/format.h"

namespace {

constexpr int kTypesOnLine = kTypedSlots;  // judging types written per ring
constexpr int kJudgesOnLine = 10;          // the second special slot is not written
// The fee schedule of the oldest layout: the entry fees, then fax fee to
// collection fee (no club, early bird or e-mail fee yet).
constexpr int kOldestFees[] = {kFeeFirstEntry,   kFeeSecondEntry,   kFeeAdditionalEntry, kFeeHhpEntry,
                               kFeeSpecialEntry, kFeeFax,           kFeeSubstitution,    kFeeDoubleCage,
                               kFeeSalesCage,    kFeeGroomingSpace, kFeeEndOfRow,        kFeeCollection};

#define SHOW_FEES12 "$%f|$%f|$%f|$%f|$%f|$%f|$%f|$%f|$%f|$%f|$%f|$%f|"
#define SHOW_FEES15 SHOW_FEES12 "$%f|$%f|$%f|"

void Fail(CShow& show, int error, bool clearRings) {
    if (clearRings) show.LoadNumberOfRings(0);
    show.SetLoadError(error);
}

// The check is cut off by position, as the last three characters, so the text itself may hold a
// '|'. "Rex|4F" gives the text "Rex" and the check 0x4F. A shorter line, or one without a readable
// check, keeps 511 and fails.
bool ReadTextLine(CLineReader& in, CShow& show, int index) {
    std::string_view line;
    in.ReadLine(line);
    std::uint32_t check = 511;  // never matches
    std::string_view text = line;
    if (line.size() >= 3) {
        text = line.substr(0, line.size() - 3);
        if (ScanFields(line.substr(line.size() - 3), "|%X", check) != 1) check = 511;
    }
    // A stored check of 0 accepts the text unchecked. Index 0 reports error 1, because 0 means no
    // error.
    if (check != 0 && check != LineCheck(text)) {
        Fail(show, index + 1, true);
        return false;
    }
    std::string stored;
    ReadGuardedText(stored, text, ELeadGuard::Comment);
    show.SetText(index, stored);
    return true;
}

bool ReadRingLine(CLineReader& in, CShow& show, int index) {
    std::string_view line;
    in.ReadLine(line);
    std::array<std::int16_t, kTypesOnLine> types{};
    std::array<std::int32_t, kJudgesOnLine> judges{};
    std::uint16_t check = 0;
    int count = ScanFields(line, "%hd|%hd|%hd|%hd|%hd|%hd|%ld|%ld|%ld|%ld|%ld|%ld|%ld|%ld|%ld|%ld|%hX", types[0],
                           types[1], types[2], types[3], types[4], types[5], judges[0], judges[1], judges[2], judges[3],
                           judges[4], judges[5], judges[6], judges[7], judges[8], judges[9], check);
    // The whole field must be 0 to turn the test off; otherwise only its low byte is compared, so
    // 1A7 is matched as A7.
    bool checkPasses = check == 0 || (check & 0xFF) == LineCheck(CheckedPart(line));
    // Six types, ten judges and the check make 17 fields. A first type of 0 fails as well, so a
    // line of zeros is not taken for a ring. Ring index 2 reports 42, the number the fee line also
    // uses.
    if (count < 17 || types[0] == 0 || !checkPasses) {
        Fail(show, kRingLineError + index, false);
        return false;
    }
    CRing& ring = *show.Ring(index + 1);
    for (int slot = 0; slot < kRingSlots; ++slot) ring.SetJudgingType(slot, slot < kTypesOnLine ? types[slot] : 0);
    // Setting the first special slot sets its twin as well.
    for (int slot = 0; slot < kJudgesOnLine; ++slot) ring.SetJudge(slot, judges[slot]);
    return true;
}

// What one scan of the settings and fees fills. The defaults matter for layouts with fewer fields:
// a line without a first page keeps 5, and fees it lacks stay 0.
struct CSettings {
    std::int16_t rings = 0;
    std::int32_t clerk = 0;
    std::int16_t month = 0;
    std::int16_t day = 0;
    std::int16_t year = 0;
    std::int16_t reserved = 0;
    std::int16_t firstPage = 5;
    std::array<float, kFeeCount> fees{};
    std::uint32_t check = 0;
};

void StoreSettings(CShow& show, const CSettings& settings) {
    show.LoadNumberOfRings(settings.rings);
    show.SetEntryClerk(settings.clerk);
    show.SetShowMonth(settings.month);
    show.SetShowDay(settings.day);
    show.SetShowYear(settings.year);
    show.SetReservedNumber(settings.reserved);
    // A page of 5000 becomes 999 and -3 becomes 0; the log gives both the number read and the one
    // used.
    int firstPage = settings.firstPage;
    if (firstPage < 0 || firstPage > kMaxFirstCatalogPage) {
        firstPage = firstPage < 0 ? 0 : kMaxFirstCatalogPage;
        Log("First catalog page %d read as %d\n", settings.firstPage, firstPage);
    }
    show.SetFirstCatalogPage(firstPage);
}

void StoreFees(CShow& show, const std::array<float, kFeeCount>& fees) {
    for (int fee = 0; fee < kFeeCount; ++fee)
        show.SetFee(fee, AmountAsRead(fees[static_cast<std::size_t>(fee)], Format("fee %d", fee + 1), "the show"));
}

// The four marks; missing ones count as blank, and a blank digit leaves the
// minimum BB wins as they are.
void DecodeShowMarks(CShow& show, std::string marks) {
    // The padding makes indexes 0 to 3 valid however short the field is. "C L3" turns on the cover
    // sheet and the lock, leaves the entries off the cover and sets three wins.
    marks.append(10, ' ');
    show.SetCoverSheet(marks[0] != ' ');
    show.SetEntriesOnCover(marks[1] != ' ');
    show.SetLocked(marks[2] != ' ');
    if (marks[3] >= '0' && marks[3] <= '9') show.SetMinimumBBWins(marks[3] - '0');
}

bool ReadFeeAndSettingsLines(CLineReader& in, CShow& show, std::string_view feeLine) {
    CSettings s;
    auto& f = s.fees;
    int count = ScanFields(feeLine, SHOW_FEES15 "%X", f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], f[10],
                           f[11], f[12], f[13], f[14], s.check);
    if (count != 16 || !AmountsInBounds(f, feeLine)) {
        Fail(show, kFeeLineError, false);
        return false;
    }
    StoreFees(show, s.fees);
    if (!RecordCheckPasses(feeLine, s.check)) Fail(show, kFeeLineError, true);

    std::string_view line;
    in.ReadLine(line);
    std::string marks;
    count = ScanFields(line, "%hd|%ld|%hd/%hd/%hd|%hd|%hd|%[^|]|%X", s.rings, s.clerk, s.month, s.day, s.year,
                       s.reserved, s.firstPage, marks, s.check);
    if (count != 9) {
        Fail(show, kSettingsLineError, false);
        return false;
    }
    StoreSettings(show, s);
    DecodeShowMarks(show, marks);
    // The settings are already stored, so a mismatch keeps them but takes the rings to zero. The
    // result is still true, because both lines were read.
    if (!RecordCheckPasses(line, s.check)) Fail(show, kSettingsLineError, true);
    return true;
}

// Files from before the fee line had the settings and the fees on one line,
// in three generations.
bool ReadCombinedLine(CShow& show, std::string_view line) {
    CSettings s;
    auto& f = s.fees;
    // The newest shape is tried first: 7 settings, 15 fees and the check are 23 fields. The next
    // has no first page (22), and the oldest has only 12 fees besides (19). The '$' before each
    // amount keeps a fee from being read as the first page.
    if (ScanFields(line, "%hd|%ld|%hd/%hd/%hd|%hd|%hd|" SHOW_FEES15 "%X", s.rings, s.clerk, s.month, s.day, s.year,
                   s.reserved, s.firstPage, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], f[10], f[11],
                   f[12], f[13], f[14], s.check) != 23) {
        // A failed scan may have filled some fields, so each retry starts from the defaults. f
        // still refers to s.fees, as the assignment replaces the values in place.
        s = CSettings();
        if (ScanFields(line, "%hd|%ld|%hd/%hd/%hd|%hd|" SHOW_FEES15 "%X", s.rings, s.clerk, s.month, s.day, s.year,
                       s.reserved, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], f[10], f[11], f[12],
                       f[13], f[14], s.check) != 22) {
            s = CSettings();
            std::array<float, 12> o{};
            if (ScanFields(line, "%hd|%ld|%hd/%hd/%hd|%hd|" SHOW_FEES12 "%X", s.rings, s.clerk, s.month, s.day, s.year,
                           s.reserved, o[0], o[1], o[2], o[3], o[4], o[5], o[6], o[7], o[8], o[9], o[10], o[11],
                           s.check) != 19) {
                // Whatever the line began with, a show without its fees
                // must not open as if it were whole.
                Fail(show, kFeeLineError, true);
                return false;
            }
            // kOldestFees gives the slot for each column: the sixth amount, o[5], goes to kFeeFax.
            // The three fees this layout lacks stay 0.
            for (std::size_t i = 0; i < o.size(); ++i) f[static_cast<std::size_t>(kOldestFees[i])] = o[i];
        }
    }
    if (!AmountsInBounds(f, line)) {
        Fail(show, kFeeLineError, true);
        return false;
    }
    StoreSettings(show, s);
    StoreFees(show, s.fees);
    if (!RecordCheckPasses(line, s.check)) Fail(show, kFeeLineError, true);
    return true;
}

}  // namespace

void StoreShow(CLineWriter& out, const CShow& show) {
    for (int index = 0; index < kShowTexts; ++index) out.WriteTextLine(TextLineText(show.Text(index)));

    std::string line;
    for (int number = 1; number <= kMaxRings; ++number) {
        const CRing& ring = *show.Ring(number);
        line.clear();
        for (int slot = 0; slot < kTypesOnLine; ++slot) line += Format("%d|", ring.JudgingType(slot));
        for (int slot = 0; slot < kJudgesOnLine; ++slot) line += Format("%ld|", static_cast<long>(ring.Judge(slot)));
        out.WriteRecord(line);
    }

    line.clear();
    for (int fee = 0; fee < kFeeCount; ++fee) {
        // LoadShow knows this layout by the '$' that opens the line, so it must stay the first
        // character.
        line += '$';
        AppendMoney(line, show.Fee(fee));
        line += '|';
    }
    out.WriteRecord(line);

    int wins = show.StoredMinimumBBWins();
    // The mark has room for one digit, so 12 wins are written as '9'.
    char digit = static_cast<char>('0' + (wins > 9 ? 9 : wins));
    out.WriteRecord(Format("%d|%ld|%d/%d/%d|%d|%d|%c%c%c%c|", show.NumberOfRings(),
                           static_cast<long>(show.EntryClerk()), show.ShowMonth(), show.ShowDay(), show.ShowYear(),
                           show.ReservedNumber(), show.FirstCatalogPage(), show.CoverSheet() ? 'C' : ' ',
                           show.EntriesOnCover() ? 'E' : ' ', show.Locked() ? 'L' : ' ', digit));
}

void LoadShow(CLineReader& in, CShow& show) {
    show.SetLoadError(0);
    for (int index = 0; index < kShowTexts; ++index)
        if (!ReadTextLine(in, show, index)) return;
    for (int index = 0; index < kMaxRings; ++index)
        if (!ReadRingLine(in, show, index)) return;

    std::string_view line;
    in.ReadLine(line);
    bool read = line.starts_with('$') ? ReadFeeAndSettingsLines(in, show, line) : ReadCombinedLine(show, line);
    // This also runs after a failed check, since the lines were still read; a line that did not
    // scan skips it.
    if (read) show.ApplyCatalogListingDefault();
}
