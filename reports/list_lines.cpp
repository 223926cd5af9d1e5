/*
 * Composes a person's list entry as text without printing it: ListLines leaves the result in the
 * frame's work and second lines and returns the height in lines, so the caller can check for room
 * first. Between calls the work line serves as the memory of the previous person's initial.
 */
#include "reports/list_lines.h"

#include <string>

#include "model/cat.h"
#include "model/person.h"
#include "platform/format.h"
#include "reports/exhibitor_of.h"
#include "reports/report_frame.h"
#include "reports/report_units.h"

namespace {
constexpr int kListSize = 10;
constexpr int kListLineHeight = 99;  // 1/720 inch

char FirstOf(const std::string& text) { return text.empty() ? '\0' : text.front(); }

// Dots up to the column where the numbers end the line at `width`.
void AppendNumbers(std::string& line, const std::string& numbers, int width) {
    // The padding stops where the numbers must begin, so they end flush at width.
    PadText(line, width - static_cast<int>(numbers.size()), '.');
    line += numbers;
}
}  // namespace

void UseListSize(CReportFrame& frame) {
    frame.SetLineSize(kListSize);
    frame.UseFont(0);
    // The height is scaled to the device: at 1200 dpi, 99/720 inch is 165 units.
    frame.SetLineHeight(MulDiv(kListLineHeight, frame.DpiY(), 720));
}

int ListLines(CReportFrame& frame, CExhibitorGroups& groups, CPerson& person, bool mark, EListVariant variant) {
    // The mark is tested first, so a person already listed never reaches ExhibitorOf and its
    // possible warning.
    if (person.ReportMark() != 0 || !groups.ExhibitorOf(frame, person, mark)) return 0;

    std::string numbers;
    for (const CCat* entry : groups.EntriesOf(groups.NumberOf(person))) {
        // The first number gets a leading blank to part it from the dots: 12 and 15 give " 12,
        // 15".
        numbers += Format(numbers.empty() ? " %d" : ", %d", entry->CatalogNumber());
        if (mark) groups.MarkOwner(*entry);
    }
    // Returning before the frame is touched keeps the previous person's work line for the next
    // comparison.
    if (numbers.empty()) return 0;

    const int numbersLength = static_cast<int>(numbers.size());
    const char* name = person.Name().c_str();
    // A new initial letter is set off by a blank line.
    const int lines = FirstOf(person.Name()) == FirstOf(frame.WorkLine()) ? 1 : 2;
    frame.SetSecondLine(std::string());

    if (variant == EListVariant::Addresses) {
        std::string line = Format("%s (%d) %s, %s, %s  %s ", name, person.Region(), person.Street().c_str(),
                                  person.City().c_str(), person.State().c_str(), person.PostalCode().c_str());
        // Strictly less leaves room for at least one dot. At width 90, a text of 70 with numbers
        // of 19 stays on one line, while numbers of 20 force a second.
        if (static_cast<int>(line.size()) + numbersLength < kAddressListWidth) {
            AppendNumbers(line, numbers, kAddressListWidth);
            frame.SetWorkLine(line);
            return lines;
        }
        frame.SetWorkLine(Format("%s (%d) %s, ", name, person.Region(), person.Street().c_str()));
        std::string second =
            Format("     %s, %s  %s ", person.City().c_str(), person.State().c_str(), person.PostalCode().c_str());
        AppendNumbers(second, numbers, kAddressListWidth);
        frame.SetSecondLine(second);
        return lines + 1;
    }

    std::string line = Format("%s (%d) %s ", name, person.Region(), person.State().c_str());
    // The same test as for addresses, against the narrower width; when it fails, the numbers alone
    // move to the second line.
    if (static_cast<int>(line.size()) + numbersLength < kExhibitorListWidth) {
        AppendNumbers(line, numbers, kExhibitorListWidth);
        frame.SetWorkLine(line);
        return lines;
    }
    frame.SetWorkLine(line);
    std::string second(6, ' ');
    AppendNumbers(second, numbers, kExhibitorListWidth);
    frame.SetSecondLine(second);
    return lines + 1;
}
