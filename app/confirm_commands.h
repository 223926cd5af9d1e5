#pragma once
// The commands that work on the confirm list: grouping its entries under
// one exhibitor number, ungrouping them, clearing the list, and the end of
// a printed confirmation. The form view runs Confirm Entry for whatever is
// on the form first and calls these only when that save went through.
#include <string>

class CConfirmList;
class CHost;
class CRoskDoc;

inline constexpr const char* kNoEntriesWaiting = "No entries waiting to be printed.";
inline constexpr const char* kNoFirstEntryWarning = "Warning: No entries marked as 1st Entry!";

// Gives every entry of the list, and every live entry of their owners, the
// exhibitor number of the first entry's owner, then warns when not exactly
// one of them is a first entry. Gives the number of entries seen.
int GroupConfirmList(CRoskDoc& document, CConfirmList& list, CHost& host);

// Empties the list and says so on the status line. The form recomputes
// its confirm totals afterwards.
void ClearConfirmList(CConfirmList& list, CHost& host);

// "1 Entry Grouped." or "%d Entries Grouped." and the like.
std::string EntriesDoneText(int count, const char* done);

// Group Entries: nothing for an empty list; else groups, clears, reports
// and saves the show. True when the grouping reached the show data file.
bool GroupEntries(CRoskDoc& document, CConfirmList& list, CHost& host);
// Ungroup Entries: the listed entries (only they) lose their exhibitor
// number; clears, reports and saves the show.
void UngroupEntries(CRoskDoc& document, CConfirmList& list, CHost& host);

// Saves the show to its own file as File Save does (rotating backup, safe
// replace). A show without a file yet stays modified, so that the question
// at exit still offers to save it.
bool SaveShow(CRoskDoc& document);
