#pragma once
// A small people list for the people dialogs' tests: names added out of
// order and in mixed case, one exhibitor and one owner marked.
#include <string>

#include "model/people.h"

inline CPerson& AddPerson(CPeople& people, const std::string& name, const std::string& street = "1 Elm Rd",
                          int areaCode = 0, std::int32_t id = 0) {
    CPersonFields f;
    f.name = name;
    f.street = street;
    f.city = "Dayton";
    f.state = "OH";
    f.postalCode = "45402";
    f.areaCode = static_cast<std::int16_t>(areaCode);
    f.phone = "555-0100";
    f.email = "x@example.org";
    f.id = id;
    f.dateChanged = "04-01-02";
    return people.Add(CPerson(f));
}

inline void FillPeople(CPeople& people) {
    AddPerson(people, "Brown, Ann", "12 Oak St", 937).SetListNumber(3);
    AddPerson(people, "adams, bob").MarkUsed();
    AddPerson(people, "Clark, Cy");
}
