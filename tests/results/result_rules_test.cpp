// The mechanics checks of a ring's results: each rule of the table fires
// on the numbers typed where it should, and nowhere else.
#include "results/result_rules.h"
#include "results/results_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/ring.h"
#include "support/show_builder.h"

namespace {

// These two ids serve three rings, so an id does not tell one ring from another. The tests pick a
// book by ring number and never by judge.
constexpr int kJudgeA = -1;
constexpr int kJudgeB = -2;

// A show of three rings: 1 allbreed with household pets, 2 specialty with
// a judge a half, 3 longhair only. Checked in: every entry present but an
// absent open male, a withdrawn champion and one open male nobody saw.
class ResultRulesTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture and runs this before each TEST_F, so a test may change
    // m_day, as the grand points test does, without touching the next one.
    void SetUp() override {
        m_show.JudgeThreeRings(kJudgeA, kJudgeB);

        // With two kittens present, a kitten final is full at two placings. That is why the kitten
        // rows of kCases can key Best and 2nd Best without short-final firing too.
        Add("0180", EClass::Kitten, "K M1");
        Add("0180", EClass::Kitten, "K M2");
        // Of these four open males two end up present: OP M3 is marked absent and OP M4 not seen.
        // A 3rd place in this group therefore exceeds the present count, while a 1st and a 2nd do
        // not.
        Add("0180", EClass::OpenChamp, "OP M1");
        Add("0180", EClass::OpenChamp, "OP M2");
        Add("0180", EClass::OpenChamp, "OP M3");
        Add("0180", EClass::OpenChamp, "OP M4");
        Add("0181", EClass::OpenChamp, "OP F1");
        Add("0180", EClass::Champion, "CH M1");
        Add("0180", EClass::Champion, "CH M2");
        Add("0180", EClass::GrandChampion, "GC M");
        // All three open males of this second color class stay present, so a 3rd keyed over an
        // empty 2nd fires third-without-second alone and not more-placings-than-present as well.
        Add("0182", EClass::OpenChamp, "OP2 M1");
        Add("0182", EClass::OpenChamp, "OP2 M2");
        Add("0182", EClass::OpenChamp, "OP2 M3");
        // CH2 M1 is the one champion left for CH M1 to defeat, since CH M2 is withdrawn. Another
        // present champion in this breed would change the point count expected by the grand points
        // test.
        Add("0182", EClass::Champion, "CH2 M1");
        // ABY OP gives the show a shorthair class, so the refusal tested on ring 3 is about the
        // judge's half and not about a class without entries.
        Add("0380", EClass::OpenChamp, "ABY OP");
        Add("0180", EClass::Premier, "PR P1");
        Add("0892", EClass::Hhp, "PET1");
        Add("0180", EClass::Exhibition, "SHOWN");
        // This follows the last Add and precedes the loop below, which copies each catalog number
        // into m_byName. An entry added later would be missing from both maps.
        m_show.Number();
        for (const CCat* entry : m_show.catalog) {
            // The map keeps one number for each name, so fixture names must be unique. A second
            // cat of the same name would replace the first, and rows naming it would test the
            // wrong entry.
            m_byName[std::string(entry->Name())] = entry->CatalogNumber();
            m_day.entries[entry->CatalogNumber()].mark = EDayMark::kPresent;
        }
        // The three exceptions come after the loop because it marks each entry present and would
        // overwrite them.
        m_day.entries[Number("OP M3")].mark = EDayMark::kAbsent;
        m_day.entries[Number("CH M2")].mark = EDayMark::kWithdrawn;
        m_day.entries[Number("OP M4")].mark = EDayMark::kNotSeen;
    }

    void Add(const char* code, EClass competitiveClass, const std::string& name) {
        CEntrySpec spec;
        spec.code = code;
        spec.competitiveClass = competitiveClass;
        spec.name = name;
        m_show.AddNext(spec);
    }

    // A name of the fixture, or a number as typed.
    int Number(const std::string& name) {
        // A name of the fixture wins over a typed number. Text that is neither, such as a
        // misspelled cat, makes std::stoi throw and fails the test, while "999" passes through as
        // 999.
        auto it = m_byName.find(name);
        return it != m_byName.end() ? it->second : std::stoi(name);
    }

    CShowBuilder m_show;
    CDayState m_day;
    std::map<std::string, int> m_byName;
};

struct CTyped {
    const char* key;
    const char* entry;  // a cat of the fixture or a number
};

// typed must hold at least one result, because the test calls back() on it. fired is compared as a
// set, so order and repeats do not count. An empty message skips the text check and the lookup of
// rule.
struct CRuleCase {
    const char* rule;  // the rule's id; "" for a result no rule minds
    int ring;
    std::vector<CTyped> typed;       // the last one is the result checked
    std::vector<const char*> fired;  // every rule id the ring's check gives
    const char* message;             // the last result's message, in part
};

// Entry numbers in the messages are catalog numbers, not the order of Add: CH M1 is added eighth
// but is entry 7. Adding or reordering cats can shift them. The short-final count of 10 comes from
// 13 championship entries less the absent, the withdrawn and the unseen one, so one more present
// open, champion or grand champion changes that text.
const std::vector<CRuleCase> kCases = {
    {"unknown-number",
     1,
     {{"ch.0180.op.m.1", "999"}},
     {"unknown-number"},
     "Ring 1, CLASS 0180/0181 - Chocolate Point (BIRMAN), Open Male, 1st: no entry of ring 1's classes has catalog "
     "number "
     "999."},
    // Exhibition entries are shown, not judged: no ring's classes hold them.
    {"unknown-number", 1, {{"ch.0180.op.m.1", "SHOWN"}}, {"unknown-number"}, "no entry of ring 1's classes"},
    {"outside-award",
     1,
     {{"ch.0180.op.m.1", "OP F1"}},
     {"outside-award"},
     "does not compete for this award (it is in CLASS 0180/0181 - Chocolate Point (BIRMAN), Open Female"},
    {"absent-placed", 1, {{"ch.0180.op.m.1", "OP M3"}}, {"absent-placed"}, "is absent and cannot be placed"},
    {"absent-placed", 1, {{"ch.0180.ch.m.1", "CH M2"}}, {"absent-placed"}, "is withdrawn and cannot be placed"},
    {"twice-in-group",
     1,
     {{"ch.0180.op.m.1", "OP M1"}, {"ch.0180.op.m.2", "OP M1"}},
     {"twice-in-group"},
     "Open Male, 2nd: entry 3 is 1st of the same group already"},
    {"twice-in-group",
     1,
     {{"ch.0180.op.m.1", "OP M1"}, {"final.ch.1", "OP M1"}, {"final.ch.2", "OP M1"}},
     {"twice-in-group", "short-final"},
     "CHAMPIONSHIP FINALS, 2nd Best: entry 3 is Best of the same group already"},
    {"not-in-title-class",
     1,
     {{"ch.0180.bch", "OP M1"}},
     {"not-in-title-class"},
     "Best BIRMAN CH: entry 3 is not a Champion (it is in CLASS 0180/0181 - Chocolate Point (BIRMAN), Open Male)"},
    {"not-in-title-class", 1, {{"ch.0180.bch", "GC M"}}, {"not-in-title-class"}, "is not a Champion"},
    {"not-in-title-class", 1, {{"pr.0180.bpr", "PR P1"}}, {}, ""},
    {"second-without-first",
     1,
     {{"ch.0180.op.m.2", "OP M2"}},
     {"second-without-first"},
     "Open Male, 2nd: entry 4 is placed, but the 1st above it is empty."},
    {"third-without-second",
     1,
     {{"ch.0182.op.m.1", "OP2 M1"}, {"ch.0182.op.m.3", "OP2 M2"}},
     {"third-without-second"},
     "Open Male, 3rd: entry 12 is placed, but the 2nd above it is empty."},
    {"more-placings-than-present",
     1,
     {{"ch.0180.op.m.1", "OP M1"}, {"ch.0180.op.m.2", "OP M2"}, {"ch.0180.op.m.3", "OP M4"}},
     {"more-placings-than-present"},
     "Open Male, 3rd: entry 6 is placing 3 of a group where 2 entries are present."},
    {"short-final",
     1,
     {{"ch.0180.op.m.1", "OP M1"}, {"final.ch.1", "OP M1"}},
     {"short-final"},
     "Ring 1, CHAMPIONSHIP FINALS: 1 placings keyed, but 10 eligible entries were present and a final places 10."},
    {"best-of-color-not-first",
     1,
     {{"ch.0180.op.m.1", "OP M1"}, {"ch.0180.op.m.2", "OP M2"}, {"ch.0180.boc", "OP M2"}},
     {"best-of-color-not-first"},
     "Best of Color: entry 4 won no 1st in this color class (its 1sts: 3)."},
    {"best-of-breed-not-best-of-color",
     1,
     {{"ch.0180.op.m.1", "OP M1"}, {"ch.0180.boc", "OP M1"}, {"ch.0180.ch.m.1", "CH M1"}, {"ch.0180.bob", "CH M1"}},
     {"best-of-breed-not-best-of-color"},
     "LONGHAIR CHAMPIONSHIP, Best BIRMAN: entry 7 was not Best of Color in this breed (its Best of Color: 3)."},
    {"final-won-nothing",
     1,
     {{"k.0180.kit.m.1", "K M1"}, {"final.k.1", "K M1"}, {"final.k.2", "K M2"}},
     {"final-won-nothing"},
     "KITTEN FINALS, 2nd Best: entry 2 won nothing in ring 1 before the final."},
    // A ring keyed as the book says gives no message at all.
    {"",
     1,
     {{"k.0180.kit.m.1", "K M1"},
      {"k.0180.kit.m.2", "K M2"},
      {"k.0180.boc", "K M1"},
      {"k.0180.2boc", "K M2"},
      {"k.0180.bob", "K M1"},
      {"k.0180.2bob", "K M2"},
      {"final.k.1", "K M1"},
      {"final.k.2", "K M2"}},
     {},
     ""},
    // The same kittens in the specialty ring: its final is the longhair half's.
    {"",
     2,
     {{"k.0180.kit.m.1", "K M2"}, {"final.lhk.1", "K M2"}, {"final.lhk.2", "K M1"}},
     {"final-won-nothing"},
     "LONGHAIR KITTEN FINALS, 2nd Best"},
};

// Each row starts from an empty sheet, types its results in order and then compares every rule id
// the whole ring gives. A rule that fires without being listed fails the row just as a missing one
// does.
TEST_F(ResultRulesTest, EachRuleFiresOnTheNumbersTypedAndNowhereElse) {
    for (const CRuleCase& row : kCases) {
        SCOPED_TRACE(std::string(row.rule) + " " + row.typed.back().key);
        const CJudgesBook book = JudgesBookOf(m_show.show, m_show.catalog, m_day, row.ring);
        const CBookIndex index(book, m_show.show);
        CResultSheet sheet(index);
        // Overwritten on each pass, so after the loop it holds the problems of the last typed
        // result alone.
        std::vector<CResultProblem> last;
        for (const CTyped& typed : row.typed) {
            CAwardRef ref;
            std::string why;
            // A key that is not found ends the whole test here, so the rows after it are not run.
            ASSERT_EQ(index.Find(typed.key, ref, why), EKeyStatus::Found) << why;
            // Keys in kCases must be spelled exactly as KeyOf writes them, even though Find also
            // accepts other case and the class's other code.
            EXPECT_EQ(index.KeyOf(ref), typed.key);
            // The check runs before Set, so it sees the earlier results but not this one. With OP
            // M1 already 1st, typing it as 2nd reports that entry 3 is 1st of the same group
            // already.
            last = CheckResult(sheet, ref, Number(typed.entry));
            sheet.Set(ref, Number(typed.entry));
        }
        std::set<std::string> fired;
        for (const CResultProblem& problem : CheckRing(sheet)) fired.insert(RuleOf(problem.rule).id);
        EXPECT_EQ(fired, std::set<std::string>(row.fired.begin(), row.fired.end()));
        if (*row.message == '\0') continue;
        // The expected text may come from the check of the last result or from the check of the
        // ring, so both are joined before the search.
        std::string said;
        for (const CResultProblem& problem : last) said += problem.message + "\n";
        for (const CResultProblem& problem : CheckRing(sheet)) said += problem.message + "\n";
        EXPECT_NE(said.find(row.message), std::string::npos) << said;
        if (*row.rule != '\0') {
            // The pointer only records whether the id was found; the assertion below catches a row
            // whose rule id is no longer in the table.
            const CResultRule* rule = nullptr;
            for (const CResultRule& r : ResultRules())
                if (std::string(r.id) == row.rule) rule = &r;
            ASSERT_NE(rule, nullptr);
        }
    }
}

// Two refusals are told apart: NotJudged when the judge does not do that half, and NoSuchBox when
// the half is judged but the book has no such box, as with class 0184, which has no entry here.
TEST_F(ResultRulesTest, AnAwardOfASlotTheJudgeDoesNotDoIsRefusedByItsName) {
    struct CKeyCase {
        int ring;
        const char* key;
        EKeyStatus status;
        const char* message;
    };
    const CKeyCase cases[] = {
        // Ring 3's judge does longhairs only: the Abyssinian is shorthair.
        {3, "ch.0380.op.m.1", EKeyStatus::NotJudged,
         "Ring 3, ch.0380.op.m.1: ring 3's judge does not do the shorthair color class 0380, so the ring's book has "
         "no such award."},
        {3, "final.shk.1", EKeyStatus::NotJudged, "does not do the shorthair kitten final"},
        {3, "pr.0180.op.m.1", EKeyStatus::NotJudged, "does not do the longhair color class 0180"},
        // An allbreed ring holds one kitten final for both halves.
        {1, "final.lhk.1", EKeyStatus::NoSuchBox, "holds no such award (no longhair kitten final"},
        {1, "ch.0184.op.m.1", EKeyStatus::NoSuchBox, "no entry of the ring is in that class"},
    };
    for (const CKeyCase& row : cases) {
        SCOPED_TRACE(row.key);
        const CJudgesBook book = JudgesBookOf(m_show.show, m_show.catalog, m_day, row.ring);
        const CBookIndex index(book, m_show.show);
        CAwardRef ref;
        std::string why;
        ASSERT_EQ(index.Find(row.key, ref, why), row.status);
        // The reason Find left in why is handed on here, so the message can say what is missing
        // and not just that the key failed.
        const CResultProblem problem = KeyProblem(index, row.key, row.status, why);
        EXPECT_TRUE(problem.IsError());
        EXPECT_NE(problem.message.find(row.message), std::string::npos) << problem.message;
    }
}

TEST_F(ResultRulesTest, EveryBoxOfTheBookHasAKeyThatNamesItBack) {
    for (int ring = 1; ring <= 3; ++ring) {
        const CJudgesBook book = JudgesBookOf(m_show.show, m_show.catalog, m_day, ring);
        const CBookIndex index(book, m_show.show);
        std::set<std::string> keys;
        for (const CAwardRef& box : index.Boxes()) {
            const std::string key = index.KeyOf(box);
            // insert reports false for a key already in the set, so two boxes sharing one key fail
            // here.
            EXPECT_TRUE(keys.insert(key).second) << key;
            CAwardRef back;
            std::string why;
            ASSERT_EQ(index.Find(key, back, why), EKeyStatus::Found) << key << ": " << why;
            EXPECT_EQ(back, box) << key;
        }
        // Without this, a book with no boxes would skip the loop and pass.
        EXPECT_FALSE(keys.empty());
    }
    // Either code of a color class and any case name the same box.
    const CJudgesBook book = JudgesBookOf(m_show.show, m_show.catalog, m_day, 1);
    const CBookIndex index(book, m_show.show);
    CAwardRef male, female;
    std::string why;
    ASSERT_EQ(index.Find("CH.0181.boc", female, why), EKeyStatus::Found);
    ASSERT_EQ(index.Find("ch.0180.BOC", male, why), EKeyStatus::Found);
    EXPECT_EQ(male, female);
    // The title box bpr belongs to the pr keys, as in pr.0180.bpr, so under ch the key is
    // malformed rather than a box the ring lacks.
    EXPECT_EQ(index.Find("ch.0180.bpr", male, why), EKeyStatus::Malformed);
    EXPECT_EQ(index.Find("ch.0180.op.m.4", male, why), EKeyStatus::Malformed);
    // A final has ten places, so 11 fails as a key however many entries are present.
    EXPECT_EQ(index.Find("final.ch.11", male, why), EKeyStatus::Malformed);
    // A key that stops before its place names the group as a whole and gets its own status,
    // neither Found nor Malformed.
    EXPECT_EQ(index.Find("ch.0180.op.m", male, why), EKeyStatus::Group);
}

TEST_F(ResultRulesTest, BestChampionEarnsAPointForEachChampionPresentItDefeated) {
    const CJudgesBook book = JudgesBookOf(m_show.show, m_show.catalog, m_day, 1);
    const CBookIndex index(book, m_show.show);
    CResultSheet sheet(index);
    CAwardRef ref;
    std::string why;
    ASSERT_EQ(index.Find("ch.0180.bch", ref, why), EKeyStatus::Found);
    sheet.Set(ref, Number("CH M1"));
    // CH2 M1 of the breed's other color; CH M2 withdrawn, opens and grands are no champions.
    EXPECT_EQ(GrandPoints(sheet, ref, Number("CH M1")), 1);
    const std::vector<CResultRow> rows = ResultRows(sheet);
    // An assertion and not an expectation, because the lines below read rows[0].
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].points, 1);
    EXPECT_EQ(rows[0].key, "ch.0180.bch");
    EXPECT_EQ(rows[0].name, "CH M1");
    // Once CH2 M1 is marked absent it was defeated by nobody.
    m_day.entries[Number("CH2 M1")].mark = EDayMark::kAbsent;
    // The day marks enter when the book is built, so the changed mark is tested with a new book,
    // index and sheet.
    const CJudgesBook later = JudgesBookOf(m_show.show, m_show.catalog, m_day, 1);
    const CBookIndex laterIndex(later, m_show.show);
    CResultSheet laterSheet(laterIndex);
    // ref is looked up again in the new index instead of being carried over from the old one.
    ASSERT_EQ(laterIndex.Find("ch.0180.bch", ref, why), EKeyStatus::Found);
    // Nothing is set on this sheet: the award and the number are passed in directly. The result of
    // 0 also shows that a champion earns no point for its own presence.
    EXPECT_EQ(GrandPoints(laterSheet, ref, Number("CH M1")), 0);
}

// Cells are wrapped in quotes and inner quotes are doubled. A leading =, +, -, @ or tab also gets
// an apostrophe, so +1 becomes '+1 inside the quotes, while the dash within 0180-123456 changes
// nothing.
TEST(ResultsCsv, ACellASpreadsheetWouldRunStaysText) {
    const struct {
        const char* text;
        const char* cell;
    } cases[] = {
        {"=HYPERLINK(\"http://x\")", "\"'=HYPERLINK(\"\"http://x\"\")\""},
        {"+1", "\"'+1\""},
        {"-2+3", "\"'-2+3\""},
        {"@SUM(A1)", "\"'@SUM(A1)\""},
        {"\tcmd", "\"'\tcmd\""},
        {"Ambervale Starbuck", "\"Ambervale Starbuck\""},
        {"0180-123456", "\"0180-123456\""},
        {"", "\"\""},
    };
    for (const auto& row : cases) EXPECT_EQ(CsvCell(row.text), row.cell) << row.text;
}

TEST(ResultRuleTable, EveryRuleHasOneRowWithItsIdAndMessage) {
    std::set<std::string> ids;
    int errors = 0;
    for (const CResultRule& rule : ResultRules()) {
        EXPECT_TRUE(ids.insert(rule.id).second) << rule.id;
        // Addresses are compared, so RuleOf must return the table's own row and not an equal copy.
        // Two rows sharing one rule value would fail for at least one of them.
        EXPECT_EQ(&RuleOf(rule.rule), &rule);
        // Each message needs the {award} placeholder so that it can say which box it is about.
        EXPECT_NE(std::string(rule.message).find("{award}"), std::string::npos) << rule.id;
        if (rule.severity == EResultSeverity::Error) ++errors;
    }
    // A set counts an id as 0 or 1, so the sum reaches 5 only when all five ids are present.
    EXPECT_EQ(ids.count("unknown-number") + ids.count("absent-placed") + ids.count("twice-in-group") +
                  ids.count("slot-not-judged") + ids.count("not-in-title-class"),
              5u);
    EXPECT_GT(errors, 0);
}

}  // namespace
