/*
 * Checks that a list of people stays in name order and answers searches by id, by phone and by
 * name, also after listed people are renamed, renumbered or given new fields. Helpers build people
 * from raw fields and reduce lists to names or ids, so that order and membership can be compared
 * in one step. The list takes over the people added to it, and changes are then made directly on
 * the listed person, so the list has to notice them. One test compares it with a plain sorted
 * vector over hundreds of random steps.
 */
#include "model/people.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "model/name_text.h"

namespace {

// LoadFields takes the values as they are, so a region of 0 stays 0 whatever the area code. An id
// of 0 leaves it to the list to give the next free id on Add.
std::unique_ptr<CPerson> MakePerson(const std::string& name, std::int32_t id = 0, int areaCode = 0,
                                    const std::string& phone = "", int region = 0) {
    CPersonFields fields;
    fields.name = name;
    fields.id = id;
    fields.areaCode = static_cast<std::int16_t>(areaCode);
    fields.phone = phone;
    fields.region = static_cast<std::int16_t>(region);
    fields.dateChanged = "01-01-01";
    auto person = std::make_unique<CPerson>();
    person->LoadFields(fields);
    return person;
}

std::vector<std::string> Names(const CPeople& people) {
    std::vector<std::string> names;
    for (const auto& person : people) names.push_back(person->Name());
    return names;
}

// Search results are plain pointers to people the lists own, so they hold only while those lists
// keep the people. Ids come out in the order found, which need not be name order.
std::vector<std::int32_t> Ids(const CPersonRefs& refs) {
    std::vector<std::int32_t> ids;
    for (const CPerson* person : refs) ids.push_back(person->Id());
    return ids;
}

std::vector<std::int32_t> Ids(const CPeople& people) {
    std::vector<std::int32_t> ids;
    for (const auto& person : people) ids.push_back(person->Id());
    return ids;
}

}  // namespace

TEST(People, AddKeepsNameOrderIgnoringCase) {
    CPeople people;
    people.Add(MakePerson("Brown, A"));
    people.Add(MakePerson("adams, b"));
    people.Add(MakePerson("Carter, C"));
    people.Add(MakePerson("BROWN, A"));  // equal names: after the one already there
    people.Add(MakePerson("brown"));
    EXPECT_EQ(Names(people), (std::vector<std::string>{"adams, b", "brown", "Brown, A", "BROWN, A", "Carter, C"}));
    // Ids were given in the order of adding, 1 to 5, so they show which of the equal names came
    // first: "Brown, A" is 1 and "BROWN, A" is 4. The shorter "brown", added last as 5, goes
    // before both.
    EXPECT_EQ(Ids(people), (std::vector<std::int32_t>{2, 5, 1, 4, 3}));
}

TEST(People, AddPlacesLikeAWalkFromTheHead) {
    // Names from a small alphabet in both cases give many ties and near-ties;
    // reads between the adds and renames on the way take every path.
    std::mt19937 random(4);
    // The range 0 to 5 matches the six characters of the string in randomName. With names of at
    // most three characters, and upper and lower case counted as one, there are only 1 + 4 + 16 +
    // 64 = 85 different names for 600 people, so ties are certain.
    std::uniform_int_distribution<int> letter(0, 5);
    std::uniform_int_distribution<int> length(0, 3);
    // Two of the 40 values lead to a read or a rename, so each happens about 15 times in 600
    // rounds and long runs of adds pass with no read between.
    std::uniform_int_distribution<int> step(0, 39);
    auto randomName = [&] {
        std::string name;
        for (int n = length(random); n > 0; --n) name += "aAbB, "[letter(random)];
        return name;
    };
    struct CWalked {
        std::string name;
        std::int32_t id;
    };
    std::vector<CWalked> walked;
    // The reference order: the walk also passes names equal to the new one, so a newcomer lands
    // after its ties. Changing <= to < would put it before them.
    auto walkIn = [&](const std::string& name, std::int32_t id) {
        auto place = walked.begin();
        while (place != walked.end() && CompareNoCase(place->name, name) <= 0) ++place;
        walked.insert(place, {name, id});
    };
    auto walkedIds = [&] {
        std::vector<std::int32_t> ids;
        for (const CWalked& person : walked) ids.push_back(person.id);
        return ids;
    };

    CPeople people;
    for (std::int32_t id = 1; id <= 600; ++id) {
        std::string name = randomName();
        people.Add(MakePerson(name, id));
        walkIn(name, id);
        int what = step(random);
        if (what == 0) {
            EXPECT_EQ(Ids(people), walkedIds()) << "after adding " << id;
        } else if (what == 1) {
            std::int32_t renamed = walked[static_cast<std::size_t>(id) % walked.size()].id;
            std::string newName = randomName();
            // Must come before the vector is touched. Setting the same name leaves a person in
            // place, while taking it out and walking it in again would move it behind its ties.
            if (people.FindById(renamed)->Name() == newName) continue;  // no change, no move
            std::erase_if(walked, [&](const CWalked& person) { return person.id == renamed; });
            walkIn(newName, renamed);
            people.FindById(renamed)->SetName(newName);
        }
    }
    EXPECT_EQ(Ids(people), walkedIds());
    EXPECT_EQ(people.Size(), walked.size());
}

// An id of 0 takes the next id, and a given id is kept. 10 raises the next id to 11; the lower 5
// and the judge's -17 leave it there, so D gets 11 and the next becomes 12.
TEST(People, IdsFollowTheNextIdRules) {
    CPeople people;
    EXPECT_EQ(people.Add(MakePerson("A")).Id(), 1);
    EXPECT_EQ(people.Add(MakePerson("B", 10)).Id(), 10);
    EXPECT_EQ(people.NextId(), 11);
    EXPECT_EQ(people.Add(MakePerson("C", 5)).Id(), 5);
    EXPECT_EQ(people.Add(MakePerson("Judge, A", -17)).Id(), -17);
    EXPECT_EQ(people.NextId(), 11);
    EXPECT_EQ(people.Add(MakePerson("D")).Id(), 11);
    EXPECT_EQ(people.NextId(), 12);

    EXPECT_EQ(people.FindById(10)->Name(), "B");
    EXPECT_EQ(people.FindById(-17)->Name(), "Judge, A");
    EXPECT_EQ(people.FindById(99), nullptr);
}

TEST(People, FindByIdFollowsChangesAndSharedIds) {
    CPeople people;
    people.Add(MakePerson("Moss, M", 3));
    // The reference from Add stays good while the list grows and reorders, which lets the checks
    // below compare addresses.
    CPerson& zed = people.Add(MakePerson("Zed, Z", 3));  // a damaged file may repeat an id
    CPerson& adams = people.Add(MakePerson("Adams, A", 3));
    EXPECT_EQ(people.FindById(3), &adams);  // the first in name order

    adams.SetId(4);
    EXPECT_EQ(people.FindById(4), &adams);
    // With Adams now 4, two people still share id 3, and Moss comes before Zed by name.
    EXPECT_EQ(people.FindById(3)->Name(), "Moss, M");

    zed.SetId(20);
    zed.SetName("Aaron, Z");  // a rename moves the person to its place
    EXPECT_EQ(people.FindById(20), &zed);
    EXPECT_EQ(Names(people), (std::vector<std::string>{"Aaron, Z", "Adams, A", "Moss, M"}));
    EXPECT_EQ(&people.At(0), &zed);
    people.Add(MakePerson("Abbot, B"));
    EXPECT_EQ(Names(people), (std::vector<std::string>{"Aaron, Z", "Abbot, B", "Adams, A", "Moss, M"}));

    CPersonFields reread = zed.Fields();  // a listed person given new fields whole
    reread.name = "Zz, Z";
    reread.id = 30;
    // Name and id change in one call, so the list must both move the person and drop the old id
    // 20.
    zed.LoadFields(reread);
    EXPECT_EQ(people.FindById(30), &zed);
    EXPECT_EQ(people.FindById(20), nullptr);
    EXPECT_EQ(&people.At(people.Size() - 1), &zed);

    // The list owned these people, so zed and adams must not be used after this.
    people.DeleteAll();
    EXPECT_TRUE(people.IsEmpty());
    EXPECT_EQ(people.FindById(20), nullptr);
}

TEST(People, FindByPhoneMatchesCodeAndNumberIgnoringCase) {
    CPeople show;
    show.Add(MakePerson("Lee, A", 1, 503, "555-12ab"));
    show.Add(MakePerson("Lee, B", 2, 503, "555-12AB"));
    show.Add(MakePerson("Lee, C", 3, 206, "555-12ab"));
    EXPECT_EQ(Ids(show.FindByPhone(503, "555-12Ab")), (std::vector<std::int32_t>{1, 2}));
    EXPECT_TRUE(show.FindByPhone(503, "555-0000").empty());

    CPeople master;
    master.Add(MakePerson("Lee, D", 4, 503, "555-12ab"));
    // One result list is handed on from search to search, gathering people from both the show and
    // the master list.
    CPersonRefs found = show.FindByPhone(503, "555-12ab");
    master.FindByPhone(503, "555-12ab", found);
    show.FindByPhone(503, "555-12ab", found);  // asked again: nobody twice
    EXPECT_EQ(Ids(found), (std::vector<std::int32_t>{1, 2, 4}));
}

TEST(People, FindByNamesMatchesNamePartsAndRegion) {
    CPeople people;
    people.Add(MakePerson("Lee, Ann/Lee, Bob", 1, 0, "", 2));
    people.Add(MakePerson("lee, bob", 2, 0, "", 3));
    people.Add(MakePerson("Lee, Bobby", 3, 0, "", 2));
    people.Add(MakePerson("Ray, Cy/Lee, Ann", 4, 0, "", 2));

    struct CCase {
        const char* names;
        int region;
        std::vector<std::int32_t> ids;
    };
    // A name with slashes is split and each part must match whole, so "Lee" finds nobody and "Lee,
    // Bob" does not find Bobby. Region 0 means any region. For "Lee, Ann/Lee, Bob" the first part
    // finds 1 and 4; the second finds 1 again, which is skipped, and then 2.
    const CCase cases[] = {
        {"Lee, Bob", 0, {1, 2}},    {"Lee, Bob", 2, {1}},
        {"LEE, ANN", 0, {1, 4}},    {"Lee, Ann/Lee, Bob", 0, {1, 4, 2}},  // each person once
        {"Ray, Cy/Nobody", 2, {4}}, {"Lee", 0, {}},
        {"Lee, Bob", 9, {}},
    };
    for (const CCase& c : cases) EXPECT_EQ(Ids(people.FindByNames(c.names, c.region)), c.ids) << c.names;

    CPersonRefs mine;
    EXPECT_EQ(&people.FindByNames("Nobody", 0, mine), &mine);
    EXPECT_TRUE(mine.empty());
    // Person 1 is put in beforehand, so the search that finds 1 and 4 adds only 4.
    mine.push_back(&people.At(0));
    people.FindByNames("Lee, Ann", 0, mine);
    EXPECT_EQ(Ids(mine), (std::vector<std::int32_t>{1, 4}));
}

// People added as read live in the list's room: renamed (which takes them
// out and puts them back in order), copied and emptied like any others.
TEST(People, PeopleAddedAsReadRenameCopyAndGoLikeOthers) {
    auto people = std::make_unique<CPeople>();
    CPersonFields fields;
    fields.dateChanged = "01-01-01";
    fields.street = "12 Oak Lane";
    for (const char* name : {"Adams, Ann", "Brown, Bob", "Carter, Cy"}) {
        fields.name = name;
        people->AddAsRead(fields);
    }
    people->Add(MakePerson("Baker, Bea"));
    // Ann goes from first place to last, and is found below both at position 3 and under her first
    // id, 1.
    people->At(0).SetName("Zed, Ann");
    EXPECT_EQ(Names(*people), (std::vector<std::string>{"Baker, Bea", "Brown, Bob", "Carter, Cy", "Zed, Ann"}));
    EXPECT_EQ(people->At(3).Street(), "12 Oak Lane");
    EXPECT_EQ(people->FindById(1)->Name(), "Zed, Ann");

    // The copy must hold its own text: the list is emptied, filled again and destroyed before the
    // copy is read.
    const CPerson copy(*people->FindById(2));
    people->DeleteAll();
    fields.name = "Again, Al";
    people->AddAsRead(fields);
    people.reset();
    EXPECT_EQ(copy.Name(), "Brown, Bob");
    EXPECT_EQ(copy.Street(), "12 Oak Lane");
}
