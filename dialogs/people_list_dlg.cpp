/*
 * Shows people to choose from, taken either from a CPeople or from a list of pointers. Fill alone
 * makes the rows: it filters by mode and search text, sorts, and drops the selection; the
 * constructors, Search, New and Edit all go through it. MakeLayout then decides which buttons
 * exist, and Press obeys only those. The rows point at the people themselves, so selecting and
 * editing act on the originals, not on copies.
 */
#include "dialogs/people_list_dlg.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "dialogs/entry_list_box.h"
#include "dialogs/person_dlg.h"
#include "dialogs/push_button.h"
#include "model/name_text.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "platform/host.h"

namespace {
const char* CaptionOf(EPeopleButton button) {
    switch (button) {
        case EPeopleButton::Cancel: return "&Cancel";
        case EPeopleButton::Select: return "&Select";
        case EPeopleButton::Edit: return "&Edit";
        case EPeopleButton::New: return "&New";
        case EPeopleButton::Exhib: return "&Exhib.";
    }
    return "";
}
}  // namespace

CPeopleListDlg::CPeopleListDlg(CHost& host, CPeople& people, EPeopleListMode mode, const CDialogScale& scale,
                               bool masterList, std::string title)
    : m_host(host), m_people(&people), m_mode(mode), m_scale(scale), m_master(masterList), m_title(std::move(title)) {
    // Fill comes first because MakeLayout sizes the list by the number of rows.
    Fill();
    MakeLayout();
}

CPeopleListDlg::CPeopleListDlg(CHost& host, const CPersonRefs& people, EPeopleListMode mode, const CDialogScale& scale,
                               std::string title)
    : m_host(host), m_refs(people), m_mode(mode), m_scale(scale), m_title(std::move(title)) {
    Fill();
    MakeLayout();
}

std::string CPeopleListDlg::Title() const {
    if (!m_title.empty()) return m_title;
    switch (m_mode) {
        case EPeopleListMode::Exhibitors: return "Exhibitors";
        case EPeopleListMode::Owners: return "Owners";
        case EPeopleListMode::People: break;
    }
    return "People";
}

bool CPeopleListDlg::Admits(const CPerson& person) const {
    switch (m_mode) {
        case EPeopleListMode::Exhibitors: return person.ListNumber() != 0;
        case EPeopleListMode::Owners: return person.UsedMark() != 0;
        case EPeopleListMode::People: break;
    }
    return true;
}

// The box sorts as it is filled: by stored name ignoring case, people of
// equal names in list order.
void CPeopleListDlg::Fill() {
    m_rows.clear();
    if (m_people) {
        for (CPerson* person : *m_people)
            if (Admits(*person) && Found(*person)) m_rows.push_back(person);
    } else {
        // The null test must come first, as Admits and Found both use the person.
        for (CPerson* person : m_refs)
            if (person && Admits(*person) && Found(*person)) m_rows.push_back(person);
    }
    std::stable_sort(m_rows.begin(), m_rows.end(),
                     [](const CPerson* a, const CPerson* b) { return CompareNoCase(a->Name(), b->Name()) < 0; });
    // After a refill an old row number could mean another person, so the row and the chosen person
    // are cleared together.
    m_selection = -1;
    m_chosen = nullptr;
    // Goes up at every refill, even when the same rows come out.
    ++m_revision;
}

// The rows are counted at opening; refills after New and Edit scroll.
void CPeopleListDlg::MakeLayout() {
    CPeopleListLayout& l = m_layout;
    // The 4 extra pixels leave room for the text, which DrawRow starts 2 pixels below the row's
    // top.
    const int L = m_scale.lineHeight + 4;
    l.lineHeight = L;
    l.listWidth = m_scale.listWidth;
    l.buttonWidth = m_scale.buttonWidth;
    l.margin = m_scale.buttonWidth / 16;
    const int count = static_cast<int>(m_rows.size());
    // Three people in People mode still get 4 rows, an empty Owners list gets 1, and 25 people in
    // any mode get 10.
    const int least = m_mode == EPeopleListMode::People ? 4 : 1;
    l.rows = count > 10 ? 10 : std::max(count, least);
    l.clientWidth = l.listWidth;
    l.list = {0, 0, l.listWidth, l.rows * L + 4};
    // The list is 4 pixels taller than its rows and this block gives them up, ending at (rows + 4)
    // * L, from which the buttons are placed.
    l.details = {0, l.rows * L + 4, l.clientWidth, l.rows * L + 4 * L};

    std::vector<EPeopleButton> order{EPeopleButton::Cancel, EPeopleButton::Select};
    // NewPerson uses m_people without a test and relies on this condition: without a CPeople there
    // is no New button, and Press ignores a button that is not in the layout.
    if (m_mode == EPeopleListMode::People && m_people && !m_master) {
        order.push_back(EPeopleButton::Edit);
        order.push_back(EPeopleButton::New);
    }
    if (m_mode == EPeopleListMode::Owners) order.push_back(EPeopleButton::Exhib);
    // The margin alone would put the last button against (or past) the
    // window's edge on the smaller scales.
    const int top = (l.rows + 4) * L + L / 6 - 2;
    // A button width of 80 gives a margin of 5, and 5 - 4 = 1 is raised to 2.
    int right = l.clientWidth - std::max(l.margin - 4, 2);
    l.buttons.clear();
    // Placed from right to left, so Cancel stands rightmost. With a client width of 400 and a
    // button width of 80, Cancel spans 318 to 398 and Select ends at 313.
    for (EPeopleButton id : order) {
        l.buttons.push_back({id, CaptionOf(id), {right - l.buttonWidth, top, right, top + L + 12}});
        right -= l.buttonWidth + l.margin;
    }
    l.clientHeight = top + L + 12 + std::max(l.margin, 4);
}

bool CPeopleListDlg::HasButton(EPeopleButton button) const {
    return std::any_of(m_layout.buttons.begin(), m_layout.buttons.end(),
                       [button](const CPeopleButton& b) { return b.id == button; });
}

void CPeopleListDlg::Select(int row) {
    // Any row outside the list, such as -1, clears the selection.
    if (row < 0 || row >= static_cast<int>(m_rows.size())) {
        m_selection = -1;
        m_chosen = nullptr;
        return;
    }
    m_selection = row;
    m_chosen = m_rows[static_cast<std::size_t>(row)];
    // Works on the listed person itself, before DrawDetails reads the street.
    m_chosen->ExpandStreet();
}

void CPeopleListDlg::DoubleClick(int row) {
    Select(row);
    // A double click outside the rows only clears the selection and leaves the dialog open.
    if (m_chosen) Press(EPeopleButton::Select);
}

void CPeopleListDlg::Press(EPeopleButton button) {
    if (!IsOpen() || !HasButton(button)) return;
    switch (button) {
        // Select closes with Ok even when no row is selected; m_chosen is then null.
        case EPeopleButton::Select: Close(EDialogResult::Ok); break;
        case EPeopleButton::Cancel:
            // ChoosePerson does not look at how the dialog was closed, so a person selected before
            // Cancel must be forgotten here.
            m_chosen = nullptr;
            Close(EDialogResult::Cancel);
            break;
        case EPeopleButton::Exhib:
            // Both Select and Exhib close with Ok; this flag tells them apart, and m_chosen is
            // kept.
            m_exhibitor = true;
            Close(EDialogResult::Ok);
            break;
        case EPeopleButton::New: NewPerson(); break;
        case EPeopleButton::Edit: EditPerson(); break;
    }
}

void CPeopleListDlg::NewPerson() {
    // Dated by the list's clock, as the people already in it are.
    const CClock* clock = m_people->DatingClock();
    CPerson person = clock ? CPerson(*clock) : CPerson();
    CPersonDlg dialog(person, EPersonTemplate::Person);
    m_host.RunDialog(dialog);
    // The person is local until here, so a cancelled dialog or an empty name leaves the list as it
    // was.
    if (!dialog.Changed() || person.Name().empty()) return;
    m_people->Add(person);
    // The search text still applies, so a new person who does not match it is added but not shown.
    Fill();
}

void CPeopleListDlg::EditPerson() {
    if (!m_chosen) return;
    CPersonDlg dialog(*m_chosen, EPersonTemplate::EPerson);
    m_host.RunDialog(dialog);
    // The person was edited in place; a new name or city can change the sort order or whether the
    // search finds them. Without a change the selection is kept.
    if (dialog.Changed()) Fill();
}

namespace {
std::string PhoneText(const CPerson& person) {
    const std::string phone(person.Phone());
    // An area code of 0 or less is left out; 614 with "555-0000" gives "614 555-0000".
    return person.AreaCode() > 0 ? Format("%d %s", person.AreaCode(), phone.c_str()) : phone;
}

bool Holds(const std::string& text, const std::string& part) {
    // Ignores case. The casts are needed because tolower is undefined for negative char values. An
    // empty part would match any non-empty text, so Found rules that out before calling.
    return std::search(text.begin(), text.end(), part.begin(), part.end(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           }) != text.end();
}
}  // namespace

// A phone typed with or without its spaces and dashes ("6145550000",
// "555-0000") finds the number by its digits.
bool CPeopleListDlg::Found(const CPerson& person) const {
    if (m_search.empty()) return true;
    const std::string phone = PhoneText(person);
    if (Holds(std::string(person.Name()), m_search) || Holds(std::string(person.City()), m_search) ||
        Holds(phone, m_search))
        return true;
    auto digitsOf = [](const std::string& text) {
        std::string digits;
        for (char c : text)
            if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
        return digits;
    };
    // Only a search made wholly of digits, spaces and dashes is compared by digits; otherwise "Oak
    // 5" would find everyone with a 5 in the phone number.
    const bool phoneLike = std::all_of(m_search.begin(), m_search.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) || c == ' ' || c == '-';
    });
    const std::string typed = digitsOf(m_search);
    // A lone "-" looks like a phone but has no digits, and must not match everybody. "6145550000"
    // is found in "614 555-0000", whose digits are the same.
    return phoneLike && !typed.empty() && Holds(digitsOf(phone), typed);
}

void CPeopleListDlg::Search(const std::string& text) {
    m_search = text;
    Fill();
}

bool CPeopleListDlg::ApplyAnswer(const CDialogAnswer& answer, EDialogResult& result) {
    switch (answer.kind) {
        case CDialogAnswer::EKind::Pick:
            // Answers count rows from 1, m_rows from 0.
            if (answer.row < 1 || answer.row > static_cast<int>(m_rows.size())) return false;
            Select(answer.row - 1);
            Press(EPeopleButton::Select);
            break;
        case CDialogAnswer::EKind::Button: {
            // Only buttons in the layout are looked up, so "Edit" is refused where it is not
            // offered.
            const CPeopleButton* found = ButtonCaptioned(m_layout.buttons, answer.text);
            if (!found) return false;
            // Row 0 names no row and keeps the current selection. A bad row is refused before
            // anything changes.
            if (answer.row != 0) {
                if (answer.row < 1 || answer.row > static_cast<int>(m_rows.size())) return false;
                Select(answer.row - 1);
            }
            Press(found->id);
            break;
        }
        case CDialogAnswer::EKind::Text: return false;
        case CDialogAnswer::EKind::Ok:
        case CDialogAnswer::EKind::Cancel: return ApplyOkOrCancel(answer, result);
    }
    // After New or Edit the dialog is still open, and Result() still holds its initial Cancel.
    result = Result();
    return true;
}

void CPeopleListDlg::DrawRow(CCanvas& canvas, const CRect& rect, int row, bool selected) const {
    // Painted before the range test, so that rows past the last person are blanked too.
    canvas.FillRect(rect, selected ? ESysColor::Highlight : ESysColor::Window);
    if (row < 0 || row >= static_cast<int>(m_rows.size())) return;
    canvas.SelectFont(m_scale.font);
    canvas.SetTextColor(selected ? ESysColor::HighlightText : ESysColor::WindowText);
    // A name longer than the row ends in "..." rather than at the edge; a
    // person without one still has a row one can see and choose.
    const CPerson& person = *m_rows[static_cast<std::size_t>(row)];
    std::string name = person.Name();
    if (name.empty()) name = "(no name)";
    // Name, phone number and city in 50, 25 and 25 per cent of the row.
    const int width = rect.right - rect.left - 4;
    // In a row 204 pixels wide, width is 200: the name starts at 2 with room for 96, the phone at
    // 102 and the city at 152 with 46 each. The 4 pixels taken off keep the columns apart.
    const struct {
        std::string text;
        int from, to;
    } columns[] = {{name, 0, 50}, {PhoneText(person), 50, 75}, {std::string(person.City()), 75, 100}};
    for (const auto& column : columns)
        canvas.TextOut(rect.left + 2 + width * column.from / 100, rect.top + 2,
                       FitText(canvas, column.text, width * (column.to - column.from) / 100 - 4));
}

void CPeopleListDlg::DrawDetails(CCanvas& canvas) const {
    const CPeopleListLayout& l = m_layout;
    // Painted even when nobody is chosen, to erase the previous person.
    canvas.FillRect(l.details, ESysColor::ButtonFace);
    if (!m_chosen) return;
    const CPerson& p = *m_chosen;
    canvas.SelectFont(m_scale.font);
    canvas.SetTextColor(ESysColor::WindowText);
    // An empty text still takes up its line, so each item keeps its place.
    const std::string lines[4] = {p.Street(),
                                  Format("%s, %s   %s", p.City().c_str(), p.State().c_str(), p.PostalCode().c_str()),
                                  p.Email(), Format("%d-%s", p.AreaCode(), p.Phone().c_str())};
    int y = l.details.top + l.lineHeight / 6;
    for (const std::string& line : lines) {
        // Starting at 5 with 10 less than the full width leaves 5 pixels free on both sides.
        canvas.TextOut(5, y, FitText(canvas, line, l.details.right - 10));
        y += l.lineHeight;
    }
}

CPerson* ChoosePerson(CHost& host, const CPersonRefs& people, const CDialogScale& scale, const std::string& title) {
    CPeopleListDlg dialog(host, people, EPeopleListMode::People, scale, title);
    host.RunDialog(dialog);
    // Null when the clerk cancelled or pressed Select without a row; otherwise one of the caller's
    // own pointers, which does not depend on the dialog's lifetime.
    return dialog.Chosen();
}
