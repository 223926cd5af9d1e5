#pragma once
// The commands of the "Show &Day" menu, run the same way by the window and
// by a keystroke script: each checks, asks what it must through the host,
// and tells the clerk how it went (the status bar when done, a message box
// when refused).
#include <string>

class CCat;
class CHost;
class CDayOfShow;
class CSettingsStore;

enum class EDayCommand { Freeze, Unfreeze, CheckIn, ClerkName };

struct CDayCommandInfo {
    EDayCommand command;
    const char* text;  // the menu text, "&" before the mnemonic
    const char* statusText;
};

inline constexpr const char* kShowDayMenu = "Show &Day";
inline constexpr CDayCommandInfo kDayCommands[] = {
    {EDayCommand::Freeze, "&Freeze Catalog Numbers",
     "Keeps every entry's catalog number from now on; new entries are late entries"},
    {EDayCommand::Unfreeze, "&Unfreeze Catalog Numbers...",
     "Lets the next catalog number the entries afresh (asks first)"},
    {EDayCommand::CheckIn, "&Check-In...", "Marks the entries present or absent at the check-in desk"},
    {EDayCommand::ClerkName, "Clerk &Name...",
     "Sets the clerk's name that the show day's journal keeps with each event"},
};

inline constexpr const char* kUnfreezeQuestion =
    "Unfreeze the catalog numbers? The next catalog then numbers every entry afresh, and the show day's marks, "
    "transfers and late entries so far no longer count.";
inline constexpr const char* kTransferReasonPrompt = "Reason for the transfer:";
inline constexpr const char* kCorrectionReasonPrompt = "Reason for the correction:";
inline constexpr const char* kReasonTitle = "Show Day";
inline constexpr const char* kClerkNamePrompt = "Clerk name for the show day's events:";
inline constexpr const char* kClerkNameTitle = "Clerk Name";

// Runs a command; false when it was refused or cancelled. settings: the
// program's settings, where the clerk's name is kept.
bool RunDayCommand(CDayOfShow& day, CHost& host, EDayCommand command, CSettingsStore& settings);

// Save Entry's word with the show day, between its checks and the writing
// of the entry: while the catalog is frozen a changed class or color asks
// its reason and is journaled as a transfer or correction, and a new entry
// gets the next catalog number as a late entry. False when the save must
// stop (no reason given, the journal could not be written), the clerk told.
bool JournalEntrySave(CDayOfShow& day, CHost& host, const CCat* saved, CCat& entry);
