/*
 * Turns a comma-separated text of positions into entries appended to a confirm list. Each item is
 * checked and appended before the next is looked at, so after a failure the list still holds the
 * entries named ahead of the bad item.
 */
#include "cli/cli_confirm_list.h"

#include <cstdlib>

#include "app/confirm_list.h"
#include "app/document.h"

bool FillConfirmList(const std::string& positions, CRoskDoc& document, CConfirmList& list, std::string& error) {
    CCatList& entries = document.Entries();
    size_t start = 0;
    for (;;) {
        const size_t comma = positions.find(',', start);
        const std::string item =
            positions.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        // Nine digits give at most 999,999,999, which fits a 32-bit long. An item that is empty,
        // too long or not all digits becomes 0 and fails the range check below.
        bool digits = !item.empty() && item.size() <= 9;
        for (char c : item) digits = digits && c >= '0' && c <= '9';
        const long position = digits ? std::atol(item.c_str()) : 0;
        if (position < 1 || static_cast<size_t>(position) > entries.Size()) {
            error =
                "--entries: '" + item + "' is not an entry of the file (1 to " + std::to_string(entries.Size()) + ")";
            return false;
        }
        list.Append(entries.At(static_cast<size_t>(position - 1)));
        if (comma == std::string::npos) return true;
        start = comma + 1;
    }
}
