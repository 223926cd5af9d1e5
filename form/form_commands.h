/*
 * Describes the form's menus as data: a constant table ties each command value to a menu path, a
 * caption, its keys and a status line. Commands that act on a box of the form share a few command
 * values, and the field number from form_field.h tells them apart, so it takes command and field
 * together to identify a row. The two functions declared at the end take captions and key lists
 * apart. Nothing here carries a command out or holds state that changes.
 */
#pragma once
// The commands of the form's own menus: where each stands, its menu text
// (with "&" before the shortcut letter and the first accelerator after a
// tab), further accelerators, and its status text.
#include <string>
#include <vector>

#include "form/form_field.h"

// The values do not index kFormCommands: Mark, Class, Region and Sex have many rows each, and the
// order differs, as Exhibitors comes last of the look-ups here but before EntriesOfOwner and
// EntriesOfPerson in the table. A row has to be searched for by its command member.
enum class EFormCommand {
    Undo,
    Cut,
    Copy,
    Paste,
    PasteEntryData,
    Help,
    ClearForm,
    ClearOwner,
    ClearAgent,
    SaveEntry,
    ConfirmEntry,
    DeleteEntry,
    // Color and Breed are also fields of the form, but their rows are commands in their own right,
    // not marks, and leave the field number at 0.
    Color,
    Breed,
    // The name gives the amount that is filled: by the status texts BalanceDue carries Paid over
    // to Due, and BalancePaid carries Due over to Paid.
    BalanceDue,
    BalancePaid,
    // Finding stored entries again.
    ExhibitorInfo,
    // Captions and names part ways among these look-ups: EntriesInShow appears as Cats,
    // EntriesOfOwner as Owners and EntriesOfPerson as People.
    EntriesInShow,
    ConfirmedEntries,
    EntriesOfPerson,
    EntriesOfOwner,
    Exhibitors,
    // The confirm list's commands.
    ClearConfirmed,
    GroupEntries,
    UngroupEntries,
    PrintConfirmed,
    EmailConfirmed,
    // Commands that toggle a mark box or choose within a group: the box is
    // the table's field.
    Mark,
    // The row's field is a class box, which ClassOf turns into an EClass by its distance from
    // ClassKitten: ClassHhp is 48, so 48 - 47 + 1 gives class 2. The AOV kitten has no row because
    // it has no box and is shown as Kitten.
    Class,
    // The row's field is a region circle, and RegionOf gives the region: RegionGulfShore is 37, so
    // 37 - 35 + 1 gives 3, the same digit as in its Ctrl+3.
    Region,
    // The row's number is a sex from 0 to 3, not a form field. It must not go through FormField,
    // where 1 would mean the cat's name, and 0 is a real choice here (Male), not a missing field.
    Sex,
};

// Rows are filled by position, and four neighbouring members have the same pointer type. A member
// added or moved among them would shift the texts without a compile error, so a new one belongs at
// the end with a default, as field has.
struct CFormCommandInfo {
    // Not unique in the table; for the commands that share a value, field must be compared too.
    EFormCommand command;
    // A slash leads into a submenu: "For&m/C&lass" is Class inside Form, each part with its own
    // shortcut mark. The table spells a menu the same way in each of its rows, marks included.
    const char* menu;
    // "Cu&t\tCtrl+X" reads as the caption Cut with shortcut letter t and accelerator Ctrl+X.
    // Without a tab the text names no accelerator.
    const char* text;
    // Empty, not null, when there are none. For Cut it adds Shift+Del to the Ctrl+X that stands in
    // the text.
    const char* otherKeys;  // further accelerators, separated by ","
    // Empty, not null, for rows that have nothing to say, such as the class and region choices.
    const char* statusText;
    // Mark, Class and Region: the form's field; Sex: the sex.
    int field = 0;
};

// Within one menu, submenus included, each shortcut letter is used once, and no accelerator occurs
// twice in the whole table; a new row has to keep to both. That is why Balance Paid is marked on
// its i: P already belongs to Special Entry and B to Club. The menu path does not tell what kind
// of mark a row is. Medical stands directly in Form although its number, 99, lies in kFeeToggles,
// while Fees holds both the one-of-a-group kinds (89 to 93) and independent toggles such as Club
// (94).
inline constexpr CFormCommandInfo kFormCommands[] = {
    {EFormCommand::Undo, "&Edit", "&Undo\tCtrl+Z", "", "Undo the last action"},
    {EFormCommand::Cut, "&Edit", "Cu&t\tCtrl+X", "Shift+Del", "Cut the selection and put it on the Clipboard"},
    {EFormCommand::Copy, "&Edit", "&Copy\tCtrl+C", "Ctrl+Ins", "Copy the selection and put it on the Clipboard"},
    {EFormCommand::Paste, "&Edit", "&Paste\tCtrl+V", "Shift+Ins", "Insert Clipboard contents"},
    {EFormCommand::PasteEntryData, "&Edit", "Paste &Entry Data...", "", "Paste entry data from the Clipboard"},
    {EFormCommand::Help, "&Help", "&Help Topics\tF1", "", "Help on the current field"},
    {EFormCommand::ClearForm, "For&m", "&Clear Form\tF2", "", "Clears data on form"},
    {EFormCommand::ClearOwner, "For&m", "Clear &Owner\tShift+F2", "", ""},
    {EFormCommand::ClearAgent, "For&m", "Clear &Agent\tCtrl+F2", "", ""},
    {EFormCommand::SaveEntry, "For&m", "&Save Entry\tF3", "", "Saves form data into show data"},
    {EFormCommand::ConfirmEntry, "For&m", "Co&nfirm Entry\tF4", "",
     "Add entry to confirmation list, SAVEs and CLEARs form"},
    {EFormCommand::DeleteEntry, "For&m", "&Delete Entry", "", "Deletes entry (must have been previously saved)"},
    {EFormCommand::Mark, "For&m", "Do&uble Cage\tF7", "", "Select if double cage requested for entry",
     FieldNumber(EFormField::DoubleCage)},
    {EFormCommand::Mark, "For&m", "Sal&es Cage", "", "Select if sales cage requested for entry",
     FieldNumber(EFormField::SalesCage)},
    {EFormCommand::Mark, "For&m", "Grooming S&pace", "", "Select if grooming space requested for entry",
     FieldNumber(EFormField::GroomingSpace)},
    {EFormCommand::Mark, "For&m", "End of Ro&w", "", "Select if end of row requested for entry",
     FieldNumber(EFormField::EndOfRow)},
    {EFormCommand::Mark, "For&m", "S&igned\tF9", "", "Select if form signed", FieldNumber(EFormField::Signed)},
    {EFormCommand::Mark, "For&m", "&Medical", "", "Select if owner wants medical benching",
     FieldNumber(EFormField::Medical)},
    {EFormCommand::Color, "For&m", "Colo&r...", "", ""},
    {EFormCommand::Breed, "For&m", "&Breed...", "", ""},
    {EFormCommand::Mark, "For&m/Send &To", "&Owner", "", "Confirmation to be mailed to owner",
     FieldNumber(EFormField::SendToOwner)},
    {EFormCommand::Mark, "For&m/Send &To", "&Agent", "", "Confirmation to be mailed to agent",
     FieldNumber(EFormField::SendToAgent)},
    {EFormCommand::Mark, "For&m/Send &To", "&E-Mail", "", "Confirmation to be emailed to address provided",
     FieldNumber(EFormField::SendToEmail)},
    {EFormCommand::Class, "For&m/C&lass", "&Kitten", "", "", FieldNumber(EFormField::ClassKitten)},
    {EFormCommand::Class, "For&m/C&lass", "&HHP", "", "", FieldNumber(EFormField::ClassHhp)},
    {EFormCommand::Class, "For&m/C&lass", "P&rovisional", "", "", FieldNumber(EFormField::ClassProvisional)},
    {EFormCommand::Class, "For&m/C&lass", "&Miscellaneous", "", "", FieldNumber(EFormField::ClassMiscellaneous)},
    {EFormCommand::Class, "For&m/C&lass", "&Exhibition", "", "", FieldNumber(EFormField::ClassExhibition)},
    {EFormCommand::Class, "For&m/C&lass", "&Open (champ)", "", "", FieldNumber(EFormField::ClassOpenChamp)},
    {EFormCommand::Class, "For&m/C&lass", "&Champion", "", "", FieldNumber(EFormField::ClassChampion)},
    {EFormCommand::Class, "For&m/C&lass", "&Grand Champion", "", "", FieldNumber(EFormField::ClassGrandChampion)},
    {EFormCommand::Class, "For&m/C&lass", "Ope&n (prem)", "", "", FieldNumber(EFormField::ClassOpenPrem)},
    {EFormCommand::Class, "For&m/C&lass", "&Premier", "", "", FieldNumber(EFormField::ClassPremier)},
    {EFormCommand::Class, "For&m/C&lass", "Gran&d Premier", "", "", FieldNumber(EFormField::ClassGrandPremier)},
    {EFormCommand::Class, "For&m/C&lass", "&AOV (Prem.)", "", "", FieldNumber(EFormField::ClassAovPrem)},
    {EFormCommand::Class, "For&m/C&lass", "AO&V (Champ.)", "", "", FieldNumber(EFormField::ClassAovChamp)},
    {EFormCommand::Class, "For&m/C&lass", "Nov&ice (champ)", "", "", FieldNumber(EFormField::ClassNoviceChamp)},
    {EFormCommand::Region, "For&m/Re&gion", "&1 North Atlantic\tCtrl+1", "", "",
     FieldNumber(EFormField::RegionNorthAtlantic)},
    {EFormCommand::Region, "For&m/Re&gion", "&2 North West\tCtrl+2", "", "", FieldNumber(EFormField::RegionNorthWest)},
    {EFormCommand::Region, "For&m/Re&gion", "&3 Gulf Shore\tCtrl+3", "", "", FieldNumber(EFormField::RegionGulfShore)},
    {EFormCommand::Region, "For&m/Re&gion", "&4 Great Lakes\tCtrl+4", "", "",
     FieldNumber(EFormField::RegionGreatLakes)},
    {EFormCommand::Region, "For&m/Re&gion", "&5 South West\tCtrl+5", "", "", FieldNumber(EFormField::RegionSouthWest)},
    {EFormCommand::Region, "For&m/Re&gion", "&6 Mid West\tCtrl+6", "", "", FieldNumber(EFormField::RegionMidWest)},
    {EFormCommand::Region, "For&m/Re&gion", "&7 Southern\tCtrl+7", "", "", FieldNumber(EFormField::RegionSouthern)},
    {EFormCommand::Region, "For&m/Re&gion", "&8 Japan\tCtrl+8", "", "", FieldNumber(EFormField::RegionJapan)},
    {EFormCommand::Region, "For&m/Re&gion", "&International\tCtrl+9", "", "",
     FieldNumber(EFormField::RegionInternational)},
    {EFormCommand::Sex, "For&m/Se&x", "&Male", "", "", 0},
    {EFormCommand::Sex, "For&m/Se&x", "&Female", "", "", 1},
    {EFormCommand::Sex, "For&m/Se&x", "&Neuter", "", "", 2},
    {EFormCommand::Sex, "For&m/Se&x", "&Spay", "", "", 3},
    {EFormCommand::Mark, "For&m/&Fees", "&First Entry", "",
     "First entry for exhibitor. Causes fee for 1st entry to be added to Paid", FieldNumber(EFormField::FeeFirst)},
    {EFormCommand::Mark, "For&m/&Fees", "&Second Entry", "",
     "Second entry for exhibitor. Causes fee for 2nd entry to be added to Paid", FieldNumber(EFormField::FeeSecond)},
    {EFormCommand::Mark, "For&m/&Fees", "&Additional Entry", "",
     "Additional entry for exhibitor. Causes fee for Addl. entry to be added to Paid",
     FieldNumber(EFormField::FeeAdditional)},
    {EFormCommand::Mark, "For&m/&Fees", "&HHP Entry", "",
     "Household Pet entry. Causes fee for HHP entry to be added to Paid", FieldNumber(EFormField::FeeHhp)},
    {EFormCommand::Mark, "For&m/&Fees", "S&pecial Entry", "",
     "Special entry. Causes fee for special entry to be added to Paid", FieldNumber(EFormField::FeeSpecial)},
    {EFormCommand::Mark, "For&m/&Fees", "Clu&b", "", "Fee for Club member. Usually negative to reflect a discount",
     FieldNumber(EFormField::Club)},
    {EFormCommand::Mark, "For&m/&Fees", "Earl&y Bird", "", "Early Bird Fee. Usually negative to reflect a discount",
     FieldNumber(EFormField::EarlyBird)},
    {EFormCommand::Mark, "For&m/&Fees", "&Email", "", "E-Mail entry. Causes e-mail fee to be added to Paid",
     FieldNumber(EFormField::Emailed)},
    {EFormCommand::Mark, "For&m/&Fees", "End of &Ring", "", "End of Ring benching requested. No associated fee.",
     FieldNumber(EFormField::EndOfRing)},
    {EFormCommand::Mark, "For&m/&Fees", "Fa&xed", "", "FAXed entry. Causes FAX fee to be added to Paid",
     FieldNumber(EFormField::Faxed)},
    {EFormCommand::Mark, "For&m/&Fees", "S&ubstitution", "",
     "Substitution. Causes substitution fee to be added to Paid", FieldNumber(EFormField::Substitution)},
    {EFormCommand::Mark, "For&m/&Fees", "Security &Cage", "", "Exhibitor will be providing his/her own Security Cage.",
     FieldNumber(EFormField::SecurityCage)},
    {EFormCommand::BalanceDue, "For&m/&Fees", "Balance &Due\tF10", "", "Transfers Paid amount to Due"},
    {EFormCommand::BalancePaid, "For&m/&Fees", "Balance Pa&id", "", "Transfers Due amount to Paid"},
    {EFormCommand::ExhibitorInfo, "E&ntries", "Exhibitor &Info...\tF6", "",
     "Brings up list of cats entered by same owner being displayed"},
    {EFormCommand::EntriesInShow, "E&ntries", "&Cats...", "", "Brings up list of cats entered in show"},
    {EFormCommand::ConfirmedEntries, "E&ntries", "Con&firmed Entries...\tF8", "", ""},
    {EFormCommand::Exhibitors, "E&ntries", "&Exhibitors...\tF12", "", "Brings up list of exhibitors for show"},
    {EFormCommand::EntriesOfOwner, "E&ntries", "&Owners...", "", "Brings up list of cat owners entered in show"},
    {EFormCommand::EntriesOfPerson, "E&ntries", "&People...", "",
     "Brings up list of people associated with show, which can be editted"},
    {EFormCommand::ClearConfirmed, "E&ntries", "Clea&r Confirmed", "", "Resets confirmation list"},
    {EFormCommand::GroupEntries, "E&ntries", "&Group Entries", "", "Gives the confirmed entries one exhibitor number"},
    {EFormCommand::UngroupEntries, "E&ntries", "&Ungroup Entries", "",
     "Takes the exhibitor number from the confirmed entries"},
    {EFormCommand::PrintConfirmed, "E&ntries", "Pri&nt Confirmed\tF5", "",
     "Prints confirmation using entries in confirmation list"},
    {EFormCommand::EmailConfirmed, "E&ntries", "E&mail Confirmed...\tF11", "",
     "Emails confirmation using entries in confirmation list"},
};

inline constexpr const char* kPasteEntryNotSupported = "Paste Entry not supported yet.";
// StoreField does not let a bar through either: StorableText turns it into a blank, so a pasted
// "A|B" goes on to be stored as "A B".
inline constexpr const char* kReservedBarMessage = "'|' is reserved and cannot be used in entry information.";
// A field's topic is this base plus its number: Name (1) has 0x22001 and DoubleCage (30) has
// 0x2201E. Renumbering EFormField would therefore send fields to the wrong topics.
inline constexpr int kHelpTopicBase = 0x22000;

// A menu text without its "&" marks and without the accelerator part.
std::string PlainMenuText(const std::string& text);
// The accelerators of a command: the one after the tab, then the others.
std::vector<std::string> CommandKeys(const char* text, const char* otherKeys);
