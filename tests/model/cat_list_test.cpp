/*
 * Checks how a cat list finds, numbers, orders, copies and releases its entries, and which const
 * types the list classes hand out. The runtime tests fill their lists through a helper that hands
 * over a heap entry and returns a reference to it, so later calls can be checked against the very
 * same object. A list either owns its entries or merely refers to them, and the order of appending
 * decides which of several matches a search returns. The static assertions run nothing: a wrong
 * return type stops the build.
 */
#include "model/cat_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "model/cat.h"
#include "model/people.h"

namespace {

// Ownership passes to the list with the move, so the caller goes on through the returned
// reference, which is good until the list deletes the entry. The setters leave the entry marked
// modified, so a test that looks at that mark has to clear it first.
CCat& AddEntry(CCatList& list, const std::string& name, std::int32_t owner = 0) {
    auto entry = std::make_unique<CCat>();
    entry->SetName(name);
    entry->SetOwner(owner);
    return list.Append(std::move(entry));
}

TEST(CatList, StartsEmptyInShowFormat) {
    CCatList list;
    EXPECT_TRUE(list.IsOwning());
    EXPECT_TRUE(list.IsShowFormat());
    EXPECT_TRUE(list.MasterSkip());
    EXPECT_EQ(list.HighestExhibitorNumber(), 0);
    AddEntry(list, "Tom");
    list.DeleteAll();
    EXPECT_TRUE(list.IsEmpty());
}

// Serials up to 50000 must match together with their prefix, larger ones by themselves. So 181-123
// and 180-123 are told apart, while 180-60000 finds index 2, the first entry with that serial,
// although its exact match stands at index 4.
TEST(CatList, FindsByRegistrationWithThePrefixOnlyUpTo50000) {
    CCatList list;
    struct CRegistration {
        std::uint16_t prefix;
        std::int32_t serial;
    } const registrations[] = {{181, 123}, {180, 123}, {181, 60000}, {181, 50000}, {180, 60000}};
    for (const CRegistration& registration : registrations) {
        CCat& entry = AddEntry(list, "Cat");
        entry.SetRegistrationPrefix(registration.prefix);
        entry.SetRegistrationSerial(registration.serial);
    }
    struct CCase {
        std::uint16_t prefix;
        std::int32_t serial;
        int found;  // index in the list, -1 for none
    } const cases[] = {
        {181, 123, 0},   {180, 123, 1},    {999, 123, -1},  // small serials need the prefix
        {999, 60000, 2}, {180, 60000, 2},                   // large ones match any prefix, first wins
        {181, 50000, 3}, {180, 50000, -1},                  // 50000 itself still needs it
        {181, 124, -1},
    };
    for (const CCase& test : cases) {
        // Compares addresses, not contents: the entries share one name, so only the position tells
        // which of them was found.
        CCat* expected = test.found < 0 ? nullptr : &list.At(static_cast<std::size_t>(test.found));
        EXPECT_EQ(list.FindByRegistration(test.prefix, test.serial), expected) << test.prefix << "-" << test.serial;
    }
}

TEST(CatList, OneExhibitorNumberForAllLiveEntriesOfAnOwner) {
    CCatList list;
    list.SetHighestExhibitorNumber(4);
    CCat& first = AddEntry(list, "First", 7);
    CCat& other = AddEntry(list, "Other", 8);
    CCat& gone = AddEntry(list, "Gone", 7);
    CCat& second = AddEntry(list, "Second", 7);
    // The deleted entry carries a number of the same owner. That number must neither pass to the
    // live entries, which would get 2 in place of 5, nor be overwritten.
    gone.SetDeleted(true);
    gone.SetExhibitorNumber(2);
    // Clears the marks left by the setters above, so that a mark seen later comes from the
    // numbering.
    for (CCat* entry : list) entry->SetModified(false);

    // With false the call merely looks: no live entry of owner 7 has a number, so the answer is 0.
    // With true it takes the next number, 4 + 1 = 5, and writes it to both live entries.
    EXPECT_EQ(list.ExhibitorNumberOf(7, false), 0);
    EXPECT_EQ(list.ExhibitorNumberOf(7, true), 5);
    EXPECT_EQ(first.ExhibitorNumber(), 5);
    EXPECT_EQ(second.ExhibitorNumber(), 5);
    EXPECT_TRUE(first.IsModified());
    EXPECT_EQ(gone.ExhibitorNumber(), 2);
    EXPECT_FALSE(gone.IsModified());
    EXPECT_EQ(other.ExhibitorNumber(), 0);
    EXPECT_EQ(list.HighestExhibitorNumber(), 5);

    // Numbering again keeps the number and takes no new one.
    first.SetModified(false);
    EXPECT_EQ(list.ExhibitorNumberOf(7, true), 5);
    EXPECT_FALSE(first.IsModified());
    EXPECT_EQ(list.HighestExhibitorNumber(), 5);

    // A later entry of a numbered owner takes the owner's number.
    CCat& late = AddEntry(list, "Late", 7);
    EXPECT_EQ(list.ExhibitorNumberOf(7, true), 5);
    EXPECT_EQ(late.ExhibitorNumber(), 5);

    // An owner without live entries takes no number.
    EXPECT_EQ(list.AssignExhibitorNumber(99, 0), 0);
    EXPECT_EQ(list.HighestExhibitorNumber(), 5);
    // A given number is used as it is.
    EXPECT_EQ(list.AssignExhibitorNumber(8, 12), 12);
    EXPECT_EQ(other.ExhibitorNumber(), 12);
    // The highest number stays at 5 although 12 is now in use: a number given by the caller does
    // not raise it.
    EXPECT_EQ(list.HighestExhibitorNumber(), 5);
}

TEST(CatList, AddsInNameOrderIgnoringCaseAfterEqualNames) {
    CCatList owner;
    for (const char* name : {"bob", "Alice", "carl", "alice", "Bob", "aaron"}) AddEntry(owner, name);
    CCatList sorted(EOwnership::Referring);
    // An entry goes behind those whose names are equal apart from case, so equal names keep their
    // order of arrival: bob came before Bob, and Alice before alice.
    for (CCat* entry : owner) sorted.AddInNameOrder(*entry);
    std::vector<std::string> names;
    for (CCat* entry : sorted) names.push_back(entry->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"aaron", "Alice", "alice", "bob", "Bob", "carl"}));

    // The sorted list refers to the owner's entries and deletes none of them.
    sorted.DeleteAll();
    EXPECT_EQ(owner.Size(), 6u);
    EXPECT_EQ(owner.At(0).Name(), "bob");
}

// A const list hands out its entries read-only, a changeable one changeable.
static_assert(std::is_same_v<decltype(std::declval<const CCatList&>().At(0)), const CCat&>);
static_assert(std::is_same_v<decltype(*std::declval<const CCatList&>().begin()), const CCat*>);
static_assert(std::is_same_v<decltype(std::declval<const CCatList&>().Last()), const CCat*>);
static_assert(std::is_same_v<decltype(std::declval<const CCatList&>().FindByRegistration(0, 0)), const CCat*>);
static_assert(std::is_same_v<decltype(std::declval<CCatList&>().At(0)), CCat&>);
static_assert(std::is_same_v<decltype(*std::declval<CCatList&>().begin()), CCat*>);
static_assert(std::is_same_v<decltype(std::declval<const CPeople&>().At(0)), const CPerson&>);
static_assert(std::is_same_v<decltype(*std::declval<const CPeople&>().begin()), const CPerson*>);
static_assert(std::is_same_v<decltype(std::declval<const CPeople&>().FindById(1)), const CPerson*>);
static_assert(std::is_same_v<decltype(std::declval<const CPeople&>().FindByPhone(0, "")), CConstPersonRefs>);
static_assert(std::is_same_v<decltype(std::declval<CPeople&>().FindByPhone(0, "")), CPersonRefs>);

}  // namespace

namespace {

// Entries a reader adds as copies live in the list's own room, beside
// entries handed over whole; either kind is changed, copied and emptied
// the same way.
TEST(CatList, EntriesKeptInTheListsRoomChangeCopyAndGoLikeOthers) {
    auto list = std::make_unique<CCatList>();
    CCat read;
    read.SetName("Read Cat");
    read.SetSire("Sire of the Read Cat");
    // AppendCopy takes the contents and leaves the scratch entry with the caller, so renaming it
    // afterwards must not reach kept.
    CCat& kept = list->AppendCopy(read);
    AddEntry(*list, "Handed Over");
    read.SetName("Scratch reused");
    CCat& second = list->AppendCopy(read);

    EXPECT_EQ(kept.Name(), "Read Cat");
    EXPECT_EQ(second.Name(), "Scratch reused");
    kept.SetSire("A new sire, longer than the one before");
    EXPECT_EQ(kept.Sire(), "A new sire, longer than the one before");
    EXPECT_EQ(kept.Name(), "Read Cat");
    EXPECT_EQ(second.Sire(), "Sire of the Read Cat");

    // The copy needs texts of its own: it is taken from an entry in the list's room and must
    // outlive DeleteAll, the next entry put into that list, and the list itself.
    const CCat copy(second);
    list->DeleteAll();
    list->AppendCopy(copy);
    list.reset();
    EXPECT_EQ(copy.Name(), "Scratch reused");
    EXPECT_EQ(copy.Sire(), "Sire of the Read Cat");
}

}  // namespace
