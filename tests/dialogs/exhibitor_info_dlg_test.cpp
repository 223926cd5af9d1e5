/*
 * Checks how a clerk's payment text is read, and how the exhibitor dialog finds its person, lists
 * and describes entries, and spreads a payment over them. Add puts an entry in m_doc and its
 * address in m_entries, which is then handed to the dialog. Answers are queued on m_host before
 * RunDialog, which uses them in order. Results are read from the entries, the dialog, the host's
 * messages and the file at m_path.
 */
#include "dialogs/exhibitor_info_dlg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/doc_fixture.h"
#include "dialogs/payment.h"
#include "model/cat.h"
#include "support/show_builder.h"

namespace {

// Amounts in dollars. From before to after, paid plus due stays the same for each entry: {0, 60}
// may become {40, 20}, still 60 in all.
struct SAmounts {
    float paid;
    float due;
    bool deleted = false;
};

class ExhibitorInfoDlgTest : public CDocTest {
protected:
    ExhibitorInfoDlgTest() {
        m_doc.People().Add(*MakePerson({"Lee, Ann", 1}));
        m_doc.People().Add(*MakePerson({"Smith, Bob", 2}));
        SetShowDate();
        m_path = m_dir.File("show.rsk");
        m_doc.SetPathName(m_path);
    }

    void SetShowDate() {
        m_doc.Show().SetShowMonth(3);
        m_doc.Show().SetShowDay(7);
        m_doc.Show().SetShowYear(2026);
    }

    CCat& Add(const CEntrySpec& spec) {
        CCat& entry = m_doc.Entries().Append(MakeEntry(spec));
        m_doc.AddToCounters(entry, false);
        // The address is kept while later calls append more entries, so an entry must stay where
        // it is in memory as the list grows.
        m_entries.push_back(&entry);
        return entry;
    }

    std::vector<std::string> Texts(const CExhibitorInfoDlg& dialog) const {
        std::vector<std::string> texts;
        for (const auto& t : dialog.Texts()) texts.push_back(t.text);
        return texts;
    }

    std::string m_path;
    std::vector<CCat*> m_entries;
};

TEST(PaymentAnswerTest, ReadsAmountsAsTheClerkMeansThem) {
    using S = CPaymentAnswer::EStatus;
    // A dollar sign, USD before the number and a word after it are passed over. Fractions round to
    // the cent, so 12.345 gives 1235 cents and 0.001 gives 0, which counts as Nothing. A comma
    // needs three digits after it: 1,234.50 is read, 1,5 and 12,34.50 are refused.
    struct SCase {
        const char* answer;
        S status;
        std::int64_t cents;
    } const cases[] = {
        {"100", S::Amount, 10000},
        {"$100.00", S::Amount, 10000},
        {"$.50", S::Amount, 50},
        {".5", S::Amount, 50},
        {"USD 12.345", S::Amount, 1235},
        {"1,234.50", S::Amount, 123450},
        {"12,345,678", S::Amount, 1234567800},
        {"40 cash", S::Amount, 4000},
        {"", S::Nothing, 0},
        {"$", S::Nothing, 0},
        {"none", S::Nothing, 0},
        {"0.00", S::Nothing, 0},
        {"$0.001", S::Nothing, 0},
        {"1,5", S::Refused, 0},
        {"1,2345", S::Refused, 0},
        {"12,34.50", S::Refused, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.answer);
        const CPaymentAnswer read = ReadPayment(c.answer);
        EXPECT_EQ(read.status, c.status);
        if (c.status == S::Amount) {
            EXPECT_EQ(read.cents, c.cents);
        }
        if (c.status == S::Refused) {
            EXPECT_NE(read.message.find(c.answer), std::string::npos);
        }
    }
}

// The typed amount is the new total paid, not an addition: 50 on two entries paid at 60 each
// leaves 50 and 0. Each entry in turn takes up to its paid plus due, and the last takes whatever
// is over, so 150 against 60 and 60 gives 60 and 90, with -30 due. Deleted entries are paid like
// the others.
TEST_F(ExhibitorInfoDlgTest, PayingSpreadsOverTheEntriesInListOrderAndSavesAtOnce) {
    struct SCase {
        const char* answer;
        std::vector<SAmounts> before;
        std::vector<SAmounts> after;
        bool saved;
    } const cases[] = {
        {"100", {{0, 60}, {0, 60}}, {{60, 0}, {40, 20}}, true},
        {"150", {{0, 60}, {0, 60}}, {{60, 0}, {90, -30}}, true},
        {"50", {{60, 0}, {60, 0}}, {{50, 10}, {0, 60}}, true},
        {"$.50", {{0, 60}, {0, 60}}, {{0.5f, 59.5f}, {0, 60}}, true},
        {"$ none", {{0, 60}, {0, 60}}, {{0, 60}, {0, 60}}, false},
        {"60.25", {{0, 30, true}, {0, 30}}, {{30, 0, true}, {30.25f, -0.25f}}, true},
        {"70", {{0, 30, true}, {0, 30}}, {{30, 0, true}, {40, -10}}, true},
        {"20", {{30, -10}, {0, 30}}, {{20, 0}, {0, 30}}, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.answer);
        // New starts the document afresh, so date, owner and path are set again, and m_entries is
        // emptied to hold only this case's entries.
        m_doc.New();
        SetShowDate();
        m_doc.People().Add(*MakePerson({"Lee, Ann", 1}));
        m_doc.SetPathName(m_path);
        m_entries.clear();
        // A file left by the case before would spoil the check for saving below.
        std::filesystem::remove(m_path);
        for (const SAmounts& a : c.before) Add({.owner = 1, .paid = a.paid, .due = a.due, .deleted = a.deleted});

        CExhibitorInfoDlg dialog(m_host, m_entries, m_doc.People(), m_doc, DialogScaleFor(1));
        ASSERT_TRUE(dialog.Found());
        // Pay opens a text question, which takes the second answer, and Done closes the dialog. An
        // empty queue afterwards shows that all three were used.
        m_host.QueueDialogAnswer(CDialogAnswer::Button("Pay"));
        m_host.QueueDialogAnswer(CDialogAnswer::Text(c.answer));
        m_host.QueueDialogAnswer(CDialogAnswer::Button("Done"));
        m_host.RunDialog(dialog);
        EXPECT_EQ(m_host.PendingDialogAnswers(), 0u);

        // Totals are summed in whole cents, deleted entries included. For 60.25 that is 3000 +
        // 3025 = 6025 paid and 0 - 25 = -25 due.
        std::int64_t paid = 0, due = 0;
        for (std::size_t i = 0; i < c.after.size(); ++i) {
            EXPECT_EQ(CentsOf(m_entries[i]->Paid()), CentsOf(CMoney::FromAmount(c.after[i].paid))) << "entry " << i;
            EXPECT_EQ(CentsOf(m_entries[i]->Due()), CentsOf(CMoney::FromAmount(c.after[i].due))) << "entry " << i;
            paid += CentsOf(CMoney::FromAmount(c.after[i].paid));
            due += CentsOf(CMoney::FromAmount(c.after[i].due));
        }
        EXPECT_EQ(dialog.TotalPaidCents(), paid);
        EXPECT_EQ(dialog.TotalDueCents(), due);
        const std::vector<std::string> texts = Texts(dialog);
        EXPECT_NE(std::find(texts.begin(), texts.end(), "Total Paid: $" + MoneyText(paid)), texts.end());
        EXPECT_NE(std::find(texts.begin(), texts.end(), "Total Due: $" + MoneyText(due)), texts.end());

        ASSERT_EQ(std::filesystem::exists(m_path), c.saved);
        if (!c.saved) continue;
        // A second document reads the file back, so the amounts are checked as stored, not as held
        // in memory. The size check demands that deleted entries are written too.
        CRoskDoc reread(m_host, m_settings);
        ASSERT_TRUE(reread.Open(m_path));
        ASSERT_EQ(reread.Entries().Size(), c.after.size());
        for (std::size_t i = 0; i < c.after.size(); ++i) {
            EXPECT_EQ(CentsOf(reread.Entries().At(i).Paid()), CentsOf(CMoney::FromAmount(c.after[i].paid)))
                << "saved entry " << i;
            EXPECT_EQ(CentsOf(reread.Entries().At(i).Due()), CentsOf(CMoney::FromAmount(c.after[i].due)))
                << "saved entry " << i;
        }
    }
}

TEST_F(ExhibitorInfoDlgTest, ARefusedAnswerIsToldAndChangesNothing) {
    Add({.owner = 1, .due = 60});
    CExhibitorInfoDlg dialog(m_host, m_entries, m_doc.People(), m_doc, DialogScaleFor(1));
    m_host.QueueDialogAnswer(CDialogAnswer::Button("Pay"));
    m_host.QueueDialogAnswer(CDialogAnswer::Text("1,5"));
    m_host.QueueDialogAnswer(CDialogAnswer::Button("Done"));
    m_host.RunDialog(dialog);
    ASSERT_EQ(m_host.Messages().size(), 1u);
    EXPECT_EQ(m_host.Messages()[0].text, "Payment not understood: 1,5");
    EXPECT_EQ(CentsOf(m_entries[0]->Due()), 6000);
    EXPECT_FALSE(std::filesystem::exists(m_path));
}

// Lee owns A FIRST, the earliest entry of kind First, and so is the exhibitor although Smith's
// entry was added before it. Rows run None, First, Second, Additional, Hhp, whatever the order of
// adding.
TEST_F(ExhibitorInfoDlgTest, TheExhibitorOwnsTheFirstFirstEntryAndTheListIsInFeeKindOrder) {
    Add({.owner = 2, .feeKind = EFeeKind::Additional, .name = "C ADDL"});
    Add({.owner = 1, .feeKind = EFeeKind::First, .name = "A FIRST"});
    Add({.owner = 2, .feeKind = EFeeKind::None, .name = "D NONE"});
    Add({.owner = 1, .feeKind = EFeeKind::Hhp, .name = "B HHP"});
    Add({.owner = 1, .feeKind = EFeeKind::Second, .name = "E SECOND"});
    CExhibitorInfoDlg dialog(m_host, m_entries, m_doc.People(), m_doc, DialogScaleFor(2));
    ASSERT_TRUE(dialog.Found());
    EXPECT_EQ(std::string(dialog.Exhibitor()->Name()), "Lee, Ann");
    std::vector<std::string> names;
    for (const CCat* entry : dialog.List().Rows()) names.push_back(entry->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"D NONE", "A FIRST", "E SECOND", "C ADDL", "B HHP"}));

    // Select gives back the selected row's entry, All only the flag.
    m_host.QueueDialogAnswer(CDialogAnswer::Pick(3));
    m_host.RunDialog(dialog);
    // Pick counts rows from 1: row 3 is E SECOND, which was added fifth and so is m_entries[4].
    EXPECT_EQ(dialog.Chosen(), m_entries[4]);
    CExhibitorInfoDlg all(m_host, m_entries, m_doc.People(), m_doc, DialogScaleFor(2));
    m_host.QueueDialogAnswer(CDialogAnswer::Button("All"));
    m_host.RunDialog(all);
    EXPECT_EQ(all.Chosen(), nullptr);
    EXPECT_TRUE(all.AllChosen());
}

// The people list holds only 1 and 2, so owner 7 matches nobody, the dialog does not open and the
// status text says why. With no entries there is no owner to look up, and nobody is found either.
TEST_F(ExhibitorInfoDlgTest, AnOwnerMissingFromThePeopleListIsNotFound) {
    Add({.owner = 7});
    CExhibitorInfoDlg dialog(m_host, m_entries, m_doc.People(), m_doc, DialogScaleFor(1));
    EXPECT_FALSE(dialog.Found());
    EXPECT_FALSE(dialog.IsOpen());
    ASSERT_FALSE(m_host.StatusTexts().empty());
    EXPECT_EQ(m_host.StatusTexts().back(), "Exhibitor not found");
    CExhibitorInfoDlg empty(m_host, {}, m_doc.People(), m_doc, DialogScaleFor(1));
    EXPECT_FALSE(empty.Found());
}

TEST_F(ExhibitorInfoDlgTest, TheSelectedEntryIsDescribedLineByLine) {
    struct SCase {
        const char* what;
        CEntrySpec spec;
        std::vector<std::string> lines;  // after the exhibitor block
    } const cases[] = {
        {"note on the owner line, breeder is owner",
         {.owner = 1, .note = "*late", .paid = 10, .due = 50.5f, .doubleCage = true, .breeder = "Lee, Ann"},
         {"CLASS 0180 - Chocolate Point (Birman) Male", "0181-004567", "5-12-24", "1/9", "OPN", "GC Sire x GC Dam",
          "B/O: Ann Lee (6)     late", "1st entry, double cage", "Paid: $10.00, Due: $50.50    "}},
        {"breeder differs, owner missing, plain note",
         {.owner = 9, .feeKind = EFeeKind::Second, .note = "call", .breeder = "Kim, Jo", .serial = 0},
         {"CLASS 0180 - Chocolate Point (Birman) Male", "0181-", "5-12-24", "1/9", "OPN", "GC Sire x GC Dam",
          "B: Jo Kim", "O: ??? (6)     ", "2nd entry", "Paid: $0.00, Due: $0.00    call"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        m_entries.clear();
        // This entry gives the dialog an exhibitor to find, since owner 9 of the second case is
        // not in the people list.
        Add({.owner = 1});
        Add(c.spec);
        CExhibitorInfoDlg dialog(m_host, m_entries, m_doc.People(), m_doc, DialogScaleFor(1));
        // Select counts from 0, so this is the entry made from the spec.
        dialog.Select(1);
        std::vector<std::string> texts;
        for (const auto& t : dialog.Texts())
            if (t.y >= dialog.Layout().entryBlock.top) texts.push_back(t.text);
        EXPECT_EQ(texts, c.lines);
    }
}

}  // namespace
