// Every entry of a generated show put on the form, saved again unchanged
// and the show saved: the file keeps every byte but the entries' dates of
// change, and the form asks nothing but what Save asks of every entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/document.h"
#include "form/form_view.h"
#include "model/breeds.h"
#include "model/cat.h"
#include "model/colors.h"
#include "model/name_text.h"
#include "platform/format.h"
#include "support/form_keys.h"
#include "support/temp_dir.h"
#include "tools/generated_files.h"

namespace {

constexpr std::int32_t kAovColor = 99;

std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::istringstream in(bytes);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The file with each entry's date of change and its line check blanked, and
// without the entry section's trailer (its file check covers those dates).
std::vector<std::string> WithoutDatesOfChange(const std::string& bytes) {
    std::vector<std::string> lines = Lines(bytes);
    // The entry section follows the people section's trailer.
    std::size_t at = 0;
    while (at < lines.size() && lines[at].rfind("#$", 0) != 0) ++at;
    ++at;
    for (std::size_t line = at + 2; line < lines.size(); line += 3) {
        if (lines[line - 2] == "-1") break;
        std::string& third = lines[line];
        // "...|MARKS|mm-dd-yy|XX": the date and the check go.
        const std::size_t check = third.rfind('|');
        const std::size_t date = check == std::string::npos ? check : third.rfind('|', check - 1);
        if (date != std::string::npos) third.erase(date + 1);
    }
    if (!lines.empty() && lines.back().rfind("#$", 0) == 0) lines.pop_back();
    return lines;
}

// The rows of the Cats list: the show's entries by name, ignoring case,
// those of one name in list order.
std::vector<const CCat*> CatsListRows(const CCatList& entries) {
    std::vector<const CCat*> rows(entries.begin(), entries.end());
    std::stable_sort(rows.begin(), rows.end(),
                     [](const CCat* a, const CCat* b) { return CompareNoCase(a->Name(), b->Name()) < 0; });
    return rows;
}

// What the form tells and asks while the entry is put on it and saved, in
// order, with the script's answers: the color class to compare when it is
// of the AOV color, the color to confirm when its class stands for colors
// that need it, the signature when not signed, the fees when there are
// none; a deleted entry is offered to be re-entered, and refused.
struct CExpected {
    std::string answers;
    std::vector<std::string> messages;
};

CExpected ExpectedFor(const CCat& entry) {
    CExpected expected;
    auto add = [&](const char* message, const char* answer) {
        expected.messages.push_back(std::string("message=") + message);
        expected.answers += Format("{%s}", answer);
    };
    if (Breeds().DefaultColorOf(entry.ClassCode()) == kAovColor)
        add("Please compare Color Class with entry form to make sure that it is correct.", "ok");
    if (entry.Deleted()) {
        add("Entry was deleted. Do you want to re-enter it into show?", "no");
        return expected;
    }
    if (Colors().NeedsColorCheck(Breeds().DefaultColorOf(entry.ClassCode())))
        add("Does color agree with entry form?", "yes");
    if (!entry.Signed()) add("Is Form signed?", "no");
    if (entry.Paid() == 0 && entry.Due() == 0) add("No Fees. Is this OK?", "yes");
    return expected;
}

std::vector<std::string> MessagesOf(const std::vector<std::string>& log) {
    std::vector<std::string> messages;
    for (const std::string& line : log)
        if (line.rfind("message=", 0) == 0) messages.push_back(line);
    return messages;
}

void LoadAndSaveEveryEntry(const CMasterSpec& masterSpec, const CShowSpec& showSpec, std::uint64_t seed) {
    CTempDir dir;
    SilenceTextLog();
    const std::string master = dir.File("rosk.cdm");
    const std::string show = dir.File("show.rsk");
    std::string reason;
    ASSERT_TRUE(WriteGeneratedFiles(seed, masterSpec, showSpec, master, show, reason)) << reason;
    const std::string before = CTempDir::ReadFile(show);

    CFormKeys form(CFormKeys::CFiles{show, master});
    CRoskDoc& document = form.View().Document();
    const std::vector<const CCat*> rows = CatsListRows(document.Entries());
    int n = 0;
    for (const CCat* entry : document.Entries()) {
        SCOPED_TRACE(Format("entry %d, %s %s", n, entry->RegistrationNumberText().c_str(), entry->Name().c_str()));
        const CExpected expected = ExpectedFor(*entry);
        // Half of them by the registration number typed, the others from the
        // Cats list; an entry without a serial only from the list.
        std::string load;
        if (entry->RegistrationSerial() >= 2 && n % 2 == 0 &&
            document.Entries().FindByRegistration(entry->RegistrationPrefix(), entry->RegistrationSerial()) == entry) {
            load = "{click 2}" + entry->RegistrationNumberText() + "{Tab}";
        } else {
            const auto row = std::find(rows.begin(), rows.end(), entry) - rows.begin();
            load = Format("{pick %d}{menu Entries/Cats...}", static_cast<int>(row) + 1);
        }
        // A mark set and taken back: the form is modified, the entry is not.
        const std::string change = entry->Deleted() ? "" : "{menu Form/Medical}{menu Form/Medical}";
        const std::vector<std::string> log = form.Keys(expected.answers + load + change + "{F3}");
        EXPECT_EQ(MessagesOf(log), expected.messages);
        EXPECT_EQ(form.View().SavedEntry(), entry);
        EXPECT_FALSE(form.View().IsFormModified() && !entry->Deleted());
        form.View().SetFormModified(false);
        form.Keys("{F2}");
        ++n;
    }
    form.Keys("{menu File/Save}");
    EXPECT_FALSE(document.IsModified());
    const std::vector<std::string> was = WithoutDatesOfChange(before);
    const std::vector<std::string> now = WithoutDatesOfChange(CTempDir::ReadFile(form.ShowPath()));
    ASSERT_EQ(now.size(), was.size());
    for (std::size_t line = 0; line < was.size(); ++line) EXPECT_EQ(now[line], was[line]) << "line " << line + 1;
}

TEST(FormRoundTrip, EveryEntryOfTheDemoShowSurvivesLoadAndSave) {
    LoadAndSaveEveryEntry(CMasterSpec{}, CShowSpec{}, 1);
}

TEST(FormRoundTrip, EveryEntryOfAThousandEntryShowSurvivesLoadAndSave) {
    CMasterSpec master;
    master.exhibitors = 2000;
    master.cats = 4000;
    CShowSpec show;
    show.entries = 1000;
    show.exhibitors = 400;
    show.deleted = 10;
    show.centFees = true;
    LoadAndSaveEveryEntry(master, show, 5);
}

}  // namespace
