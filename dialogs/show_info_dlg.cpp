/*
 * Runs the show information dialog: the constructor copies the show, its fees, judge rows and mail
 * server into box texts and row records, and OnOk parses them back and stores them. Scripted
 * answers enter at ApplyAnswer and use the same setters and button handlers as the dialog itself.
 * The show's fields wait for OnOk, but people copied from the master list join the show's people
 * at once, even if the dialog is then cancelled. Judge rows refer to people by their place in
 * m_judges, so that list must stay as it is from the constructor to OnOk.
 */
#include "dialogs/show_info_dlg.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>

#include "app/app_settings.h"
#include "dialogs/box_number.h"
#include "dialogs/people_list_dlg.h"
#include "model/money.h"
#include "model/name_order.h"
#include "model/people.h"
#include "model/ring.h"
#include "model/show.h"
#include "persistence/show_section.h"
#include "platform/format.h"
#include "platform/host.h"

namespace {
struct CBoxInfo {
    const char* label;
    int page;
};

// Indexed by EShowInfoBox, so the order must follow that enum. The number is the 0-based tab page
// of the box, and ApplyText finds boxes by these labels.
constexpr CBoxInfo kBoxes[kShowInfoBoxes] = {
    {"Club Name", 0},
    {"Catalog Listing", 0},
    {"Cover Message", 0},
    {"Month", 0},
    {"Day", 0},
    {"Year", 0},
    {"Number of Rings", 0},
    {"First Catalog Page", 0},
    {"Ring to Print", 0},
    {"Minimum BB wins", 0},
    {"Confirmation Message", 3},
    {"ISP (SMTP) Address", 3},
};

// Indexed by EShowInfoCheck; ApplyButton turns the place of a matching label back into that enum.
constexpr const char* kCheckLabels[] = {"Cover Sheet", "List Full Fees", "Entries on Cover Sheet"};

// The minimum BB wins are stored as one digit.
constexpr int kMaxMinimumBBWins = 9;

// Both ends are allowed values. The comparison is done in long, so the cast only sees numbers that
// fit.
int ClampedInt(long value, int low, int high) {
    if (value < low) return low;
    if (value > high) return high;
    return static_cast<int>(value);
}

// The show data file keeps amounts in cents: what OK stores is what a
// reopened show has, rounded as the form rounds a typed amount.
float Cents(float amount) { return RoundToCents(amount); }

// These two boxes hold several lines and keep their line breaks in SetBox.
bool IsMessage(EShowInfoBox box) { return box == EShowInfoBox::Cover || box == EShowInfoBox::Confirmation; }

std::size_t LimitOf(EShowInfoBox box) {
    switch (box) {
        case EShowInfoBox::ClubName:
        case EShowInfoBox::CatalogListing: return CShowInfoDlg::kMaxTitle;
        case EShowInfoBox::Cover:
        case EShowInfoBox::Confirmation: return CShowInfoDlg::kMaxMessage;
        case EShowInfoBox::MailServer: return CShowInfoDlg::kMaxMailServer;
        // Covers the remaining boxes, which hold short numbers.
        default: return 16;
    }
}

// The order matters: ApplyText takes 0 as the ring, 1 as the judge and 2 to 4 as the three judging
// lists of a row.
const char* kRowColumns[] = {"Ring", "Judge", "Kitten", "Champ.", "Prem."};
// Same order as the array of flags in ApplyButton.
const char* kRowChecks[] = {"Prov.", "Misc.", "HHP", "Spec."};

// "Row 3 Judge" gives 2 (0-based) and "Judge".
bool SplitRowField(const std::string& field, int& row, std::string& column) {
    // rfind from position 0 can only match at the start, so this is a prefix test.
    if (field.rfind("Row ", 0) != 0) return false;
    const std::size_t space = field.find(' ', 4);
    if (space == std::string::npos) return false;
    const long number = ReadBoxNumber(field.substr(4, space - 4));
    // row and column are left untouched when the field is refused, and an accepted row is sure to
    // lie within the judge rows.
    if (number < 1 || number > kJudgeRows) return false;
    row = static_cast<int>(number) - 1;
    column = field.substr(space + 1);
    return true;
}
}  // namespace

const char* ShowInfoBoxLabel(EShowInfoBox box) { return kBoxes[static_cast<std::size_t>(box)].label; }
int ShowInfoBoxPage(EShowInfoBox box) { return kBoxes[static_cast<std::size_t>(box)].page; }
const char* ShowInfoCheckLabel(EShowInfoCheck check) { return kCheckLabels[static_cast<std::size_t>(check)]; }

// Gives exactly the asked number of lines: missing ones are empty and surplus ones are dropped.
// "\r\n", "\r" and "\n" each end a line, so "a\r\nb" with 3 lines gives "a", "b" and "".
std::vector<std::string> MessageLines(const std::string& text, int lines) {
    std::vector<std::string> out(static_cast<std::size_t>(lines));
    std::size_t at = 0;
    for (int line = 0; line < lines && at <= text.size(); ++line) {
        const std::size_t end = text.find_first_of("\r\n", at);
        if (end == std::string::npos) {
            out[static_cast<std::size_t>(line)] = text.substr(at);
            break;
        }
        out[static_cast<std::size_t>(line)] = text.substr(at, end - at);
        at = end + 1;
        // Steps over the second half of "\r\n", which would otherwise count as an extra empty
        // line.
        if (text[end] == '\r' && at < text.size() && text[at] == '\n') ++at;
        if (at == text.size()) break;
    }
    return out;
}

// Empty lines are joined too, so each line keeps its place: "a", "", "" becomes "a\r\n\r\n", which
// MessageLines splits into the same three lines.
std::string MessageText(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i) text += "\r\n";
        text += lines[i];
    }
    return text;
}

CShowInfoDlg::CShowInfoDlg(CHost& host, CShow& show, CPeople& people, CPeople& master, CAppSettings& settings,
                           const CDialogScale& scale)
    : m_host(host), m_show(show), m_people(people), m_master(master), m_settings(settings), m_scale(scale) {
    // Writes the boxes directly, without the cutting that SetBox does.
    auto set = [this](EShowInfoBox box, const std::string& text) { m_boxes[static_cast<std::size_t>(box)] = text; };
    set(EShowInfoBox::ClubName, show.ClubName());
    set(EShowInfoBox::CatalogListing, show.CatalogListing());
    set(EShowInfoBox::Month, Format("%d", show.ShowMonth()));
    set(EShowInfoBox::Day, Format("%d", show.ShowDay()));
    set(EShowInfoBox::Year, Format("%d", show.ShowYear()));
    set(EShowInfoBox::Rings, Format("%d", show.NumberOfRings()));
    set(EShowInfoBox::FirstPage, Format("%d", show.FirstCatalogPage()));
    set(EShowInfoBox::RingToPrint, Format("%d", show.RingToPrint()));
    set(EShowInfoBox::MinimumBBWins, Format("%d", show.MinimumBBWins()));
    std::vector<std::string> lines;
    for (int line = 0; line < kCoverLines; ++line) lines.push_back(show.CoverLine(line));
    set(EShowInfoBox::Cover, MessageText(lines));
    lines.clear();
    for (int line = 0; line < kConfirmationLines; ++line) lines.push_back(show.ConfirmationLine(line));
    set(EShowInfoBox::Confirmation, MessageText(lines));
    set(EShowInfoBox::MailServer, settings.MailServer());
    // A fee of 5 shows as " $5.00". An untouched box hands this text, with its space and dollar
    // sign, to ReadBoxAmount on OK.
    for (int fee = 0; fee < kFeeCount; ++fee)
        m_fees[static_cast<std::size_t>(fee)] = Format(" $%3.2f", static_cast<double>(show.Fee(fee)));

    // A clerk known only to the master list is copied into the show now, because ClerkText looks
    // only among the show's people. This happens before JudgeList reads those people, so the list
    // is built with the copy in place.
    m_clerkId = show.EntryClerk();
    if (m_clerkId != 0 && !people.FindById(m_clerkId))
        if (const CPerson* known = master.FindById(m_clerkId)) TakeIntoShow(*known);

    // A row's judge is a 1-based place in this list, with 0 for nobody. Reordering or refilling
    // the list while the dialog is open would make the rows name other people.
    m_judges = JudgeList(master, people);
    // The result is kept because OnOk passes its lastRing to StoreJudgeRows.
    m_filled = FillJudgeRows(show, m_judges, m_rows);

    m_checks[static_cast<std::size_t>(EShowInfoCheck::CoverSheet)] = show.CoverSheet();
    m_checks[static_cast<std::size_t>(EShowInfoCheck::EntriesOnCover)] = show.EntriesOnCover();
    // A scale without a usable font size falls back to base units of 6 by 13.
    m_tabs.SetBaseUnits(scale.font.width > 0 ? scale.font.width : 6, scale.font.height > 0 ? scale.font.height : 13);
}

void CShowInfoDlg::SetBox(EShowInfoBox box, const std::string& text) {
    // Only message boxes may hold line breaks; other text is made one line before it is cut to the
    // limit.
    const std::string kept = IsMessage(box) ? text : OneLine(text);
    m_boxes[static_cast<std::size_t>(box)] = FirstBytes(kept, LimitOf(box));
}

void CShowInfoDlg::SetFeeBox(int fee, const std::string& text) {
    // A fee number out of range is ignored.
    if (fee >= 0 && fee < kFeeCount) m_fees[static_cast<std::size_t>(fee)] = FirstBytes(OneLine(text), kMaxFee);
}

void CShowInfoDlg::ToggleCheck(EShowInfoCheck check) {
    m_checks[static_cast<std::size_t>(check)] = !m_checks[static_cast<std::size_t>(check)];
}

// Keeps the order of m_judges, so the place of a name plus 1 is the judge number a row stores.
std::vector<std::string> CShowInfoDlg::JudgeNames() const {
    std::vector<std::string> names;
    for (const CPerson* judge : m_judges) names.push_back(ToFirstLast(judge->Name()));
    return names;
}

std::string CShowInfoDlg::ClerkText() const {
    // An id of 0 means no clerk. An id that the show's people do not hold also reads "none".
    const CPerson* clerk = m_clerkId ? m_people.FindById(m_clerkId) : nullptr;
    return clerk ? ToFirstLast(clerk->Name()) : std::string("none");
}

// Adds a copy without looking for an existing one, so callers first check by id that the show
// lacks the person. The show's people own the copy, and the pointer returned refers to it.
CPerson* CShowInfoDlg::TakeIntoShow(const CPerson& master) {
    auto copy = std::make_unique<CPerson>(master);
    copy->ExpandStreet();
    copy->MarkUsed();
    return &m_people.Add(std::move(copy));
}

// Offers the master list first, unless it is empty, and then the show's own people if that gave
// nobody. Cancelling the first list therefore opens the second, and cancelling both keeps the
// present clerk.
void CShowInfoDlg::OnEntryClerk() {
    CPerson* choice = nullptr;
    if (!m_master.IsEmpty()) {
        CPeopleListDlg list(m_host, m_master, EPeopleListMode::People, m_scale, true);
        m_host.RunDialog(list);
        if (const std::int32_t id = list.ChosenId()) {
            // The show's own record comes before the master's, so choosing someone already in the
            // show adds no second copy.
            choice = m_people.FindById(id);
            if (!choice)
                if (const CPerson* known = m_master.FindById(id)) choice = TakeIntoShow(*known);
        }
    }
    if (!choice) {
        CPeopleListDlg list(m_host, m_people, EPeopleListMode::People, m_scale);
        m_host.RunDialog(list);
        choice = list.Chosen();
    }
    // The clerk is stored by id and looked up among the show's people, so a choice not found there
    // is dropped.
    if (!choice || !m_people.FindById(choice->Id())) return;
    choice->MarkUsed();
    m_clerkId = choice->Id();
}

void CShowInfoDlg::ShowPage(int page) {
    if (page >= 0 && page < kShowInfoPages) m_page = page;
}

void CShowInfoDlg::MouseDown(int x, int y) {
    const int page = m_tabs.HitTest(x, y);
    // A negative page means that no tab was hit.
    if (page >= 0 && page != m_page) ShowPage(page);
}

// Stores every box, whether edited or not. Message lines are written up to their full number, so a
// line the user deleted is overwritten with an empty one.
void CShowInfoDlg::OnOk() {
    const std::vector<std::string> cover = MessageLines(Box(EShowInfoBox::Cover), kCoverLines);
    for (int line = 0; line < kCoverLines; ++line) m_show.SetCoverLine(line, cover[static_cast<std::size_t>(line)]);
    m_show.SetClubName(Box(EShowInfoBox::ClubName));
    m_show.SetCatalogListing(Box(EShowInfoBox::CatalogListing));
    m_show.SetShowMonth(ReadBoxNumber16(Box(EShowInfoBox::Month)));
    m_show.SetShowDay(ReadBoxNumber16(Box(EShowInfoBox::Day)));
    m_show.SetShowYear(ReadBoxNumber16(Box(EShowInfoBox::Year)));
    // Numbers out of range are pulled to the nearest limit instead of being refused.
    m_show.SetFirstCatalogPage(ClampedInt(ReadBoxNumber(Box(EShowInfoBox::FirstPage)), 0, kMaxFirstCatalogPage));
    m_show.SetMinimumBBWins(ClampedInt(ReadBoxNumber(Box(EShowInfoBox::MinimumBBWins)), 0, kMaxMinimumBBWins));
    m_show.SetEntryClerk(m_clerkId);
    for (int fee = 0; fee < kFeeCount; ++fee) m_show.SetFee(fee, Cents(ReadBoxAmount(FeeBox(fee))));

    // The judge list also draws on the master list, so a judge whom the show lacks is copied into
    // its people through this callback.
    const int highest = StoreJudgeRows(m_show, m_judges, m_rows, m_filled.lastRing, [this](const CPerson& judge) {
        if (!m_people.FindById(judge.Id())) TakeIntoShow(judge);
    });
    const int rings = ClampedInt(ReadBoxNumber(Box(EShowInfoBox::Rings)), INT_MIN, INT_MAX);
    // The ring count never falls below what the judge rows returned: with 4 in the box and 6 from
    // the rows, 6 is stored.
    m_show.SetNumberOfRings(std::max(rings, highest));
    // One more than kMaxRings is still accepted here.
    m_show.SetRingToPrint(ClampedInt(ReadBoxNumber(Box(EShowInfoBox::RingToPrint)), 0, kMaxRings + 1));

    const std::vector<std::string> confirmation = MessageLines(Box(EShowInfoBox::Confirmation), kConfirmationLines);
    for (int line = 0; line < kConfirmationLines; ++line)
        m_show.SetConfirmationLine(line, confirmation[static_cast<std::size_t>(line)]);
    m_show.SetCoverSheet(Check(EShowInfoCheck::CoverSheet));
    m_show.SetListFullFees(Check(EShowInfoCheck::ListFullFees));
    m_show.SetEntriesOnCover(Check(EShowInfoCheck::EntriesOnCover));

    const std::string& server = Box(EShowInfoBox::MailServer);
    // The mail server belongs to the application settings, not to the show, and is written only
    // when it differs.
    if (server != m_settings.MailServer()) m_settings.SetMailServer(server);
    // OK counts as a change even when nothing was edited; RunShowInfo saves the show on this flag.
    m_changed = true;
    Close(EDialogResult::Ok);
}

// Tries the box labels, then the fee labels, then the judge row fields. Names must match exactly,
// and false means that nothing was changed.
bool CShowInfoDlg::ApplyText(const std::string& field, const std::string& text) {
    for (std::size_t box = 0; box < kShowInfoBoxes; ++box) {
        if (field == kBoxes[box].label) {
            SetBox(static_cast<EShowInfoBox>(box), text);
            return true;
        }
    }
    for (int fee = 0; fee < kFeeCount; ++fee) {
        if (field == FeeLabel(fee)) {
            SetFeeBox(fee, text);
            return true;
        }
    }
    int row = 0;
    std::string column;
    if (!SplitRowField(field, row, column)) return false;
    CJudgeRow& r = Row(row);
    if (column == kRowColumns[0]) {
        r.ring = FirstBytes(text, 16);
        return true;
    }
    if (column == kRowColumns[1]) {
        // Empty text clears the judge of the row.
        if (text.empty()) {
            r.judge = 0;
            return true;
        }
        const std::vector<std::string> names = JudgeNames();
        const auto it = std::find(names.begin(), names.end(), text);
        if (it == names.end()) return false;
        // The third name in the list is stored as 3, since 0 is kept for nobody. When two judges
        // have the same name, the first is taken.
        r.judge = static_cast<int>(it - names.begin()) + 1;
        return true;
    }
    int* lists[] = {&r.kitten, &r.champion, &r.premiership};
    for (int list = 0; list < 3; ++list) {
        // The lists begin at column 2, so "Kitten" at 2 sets lists[0] and "Prem." at 4 sets
        // lists[2].
        if (column != kRowColumns[list + 2]) continue;
        for (int item = 0; item < kJudgingItems; ++item) {
            if (text == JudgingTypeName(item)) {
                *lists[list] = item;
                return true;
            }
        }
        // The column was right but the text names no judging type, so the row keeps its old value.
        return false;
    }
    return false;
}

bool CShowInfoDlg::ApplyButton(const std::string& caption) {
    // The comma runs the handler and then returns true: the answer counts as applied whatever the
    // handler did, even if no clerk was chosen.
    if (caption == "OK") return OnOk(), true;
    if (caption == "Cancel") return OnCancel(), true;
    if (caption == "< Prev") return Prev(), true;
    if (caption == "Next >") return Next(), true;
    if (caption == "Entry Clerk") return OnEntryClerk(), true;
    for (int page = 0; page < kShowInfoPages; ++page)
        if (caption == kShowInfoPageTitles[page]) return ShowPage(page), true;
    for (std::size_t check = 0; check < std::size(kCheckLabels); ++check)
        if (caption == kCheckLabels[check]) return ToggleCheck(static_cast<EShowInfoCheck>(check)), true;
    int row = 0;
    std::string column;
    // What is left can only be a check box in a judge row: "Row 3 HHP" flips householdPets in the
    // row with index 2.
    if (!SplitRowField(caption, row, column)) return false;
    CJudgeRow& r = Row(row);
    bool* checks[] = {&r.provisional, &r.miscellaneous, &r.householdPets, &r.special};
    for (int check = 0; check < 4; ++check) {
        if (column == kRowChecks[check]) {
            *checks[check] = !*checks[check];
            return true;
        }
    }
    return false;
}

// Accepts only an exact page title; an unknown name leaves the page as it is.
bool CShowInfoDlg::TurnPage(const std::string& name) {
    for (int page = 0; page < kShowInfoPages; ++page)
        if (name == kShowInfoPageTitles[page]) return ShowPage(page), true;
    return false;
}

bool CShowInfoDlg::ApplyAnswer(const CDialogAnswer& answer, EDialogResult& result) {
    bool applied = false;
    switch (answer.kind) {
        case CDialogAnswer::EKind::Text: applied = !answer.field.empty() && ApplyText(answer.field, answer.text); break;
        // Button captions are unique here, with the row number inside the caption, so an answer
        // that carries a separate row is refused.
        case CDialogAnswer::EKind::Button: applied = answer.row == 0 && ApplyButton(answer.text); break;
        case CDialogAnswer::EKind::Pick: return false;
        case CDialogAnswer::EKind::Ok:
        case CDialogAnswer::EKind::Cancel: return ApplyOkOrCancel(answer, result);
    }
    // A button answer such as "OK" may just have closed the dialog, so the result is read after
    // the answer is applied.
    result = Result();
    return applied;
}
