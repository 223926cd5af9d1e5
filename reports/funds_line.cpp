/*
 * Builds the fixed-column text of one entry by appending each value and padding to the next
 * column. Building a line also adds the entry's amounts to the frame's totals, so the caller
 * should ask for it once per entry in a layout.
 */
#include "reports/funds_line.h"

#include "model/cat.h"
#include "model/people.h"
#include "platform/format.h"
#include "platform/host.h"
#include "reports/report_frame.h"

namespace {
constexpr std::size_t kOwnerLength = 34;
// The columns the owner, the entry's name and the date received end at.
constexpr int kOwnerEnd = 35;
constexpr int kEntryEnd = 71;
constexpr int kReceivedEnd = 81;
// Month and day of a "%m-%d-%y" date.
constexpr std::size_t kMonthDayLength = 5;
}  // namespace

// The result has eleven characters, since an unset flag leaves a blank: fee kind 1 with a double
// cage gives "1", a blank, "D" and eight blanks. The first one is a digit only for fee kinds 0 to
// 9.
std::string FundsFlags(const CCat& entry) {
    std::string flags(1, static_cast<char>('0' + static_cast<int>(entry.FeeKind())));
    const struct {
        bool set;
        char letter;
    } marks[] = {
        {entry.Medical(), 'M'},  {entry.DoubleCage(), 'D'},   {entry.SalesCage(), 'S'}, {entry.GroomingSpace(), 'G'},
        {entry.EndOfRow(), 'E'}, {entry.Club(), 'C'},         {entry.EarlyBird(), 'B'}, {entry.Email(), 'e'},
        {entry.Faxed(), 'F'},    {entry.Substitution(), 'U'},
    };
    for (const auto& mark : marks) flags += mark.set ? mark.letter : ' ';
    return flags;
}

std::string FundsLine(CReportFrame& frame, const CCat& entry, const CPeople& people, CHost& host) {
    std::string line;
    // Owner id 0 is not looked up and ends in the same warning as an unknown id.
    if (const CPerson* owner = entry.Owner() == 0 ? nullptr : people.FindById(entry.Owner()))
        line = owner->Name().substr(0, kOwnerLength);
    else if (frame.IsDrawing())
        host.MessageBox(Format("Warning: No Owner for '%s'", entry.Name().c_str()), EButtons::Ok, EIcon::Exclamation);
    PadText(line, kOwnerEnd, ' ');
    line += entry.Name();
    PadText(line, kEntryEnd, ' ');
    line += entry.DateReceived();
    PadText(line, kReceivedEnd, ' ');
    line += entry.DateChanged().substr(0, kMonthDayLength);
    line += ' ';
    line += Format("$%6.2f  $%6.2f ", entry.Paid().Dollars(), entry.Due().Dollars());
    line += FundsFlags(entry);

    CReportTotals& totals = frame.Totals();
    totals.paid += entry.Paid();
    totals.due += entry.Due();
    return line;
}
