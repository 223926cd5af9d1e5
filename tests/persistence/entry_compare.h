/*
 * Compares two CCat objects getter by getter and reports each difference as a failure of its own.
 * The checks do not stop at the first mismatch, so one run shows all the listed fields that
 * differ.
 */
#pragma once
// Field-by-field comparison of two entries, for the round-trip tests.
#include <gtest/gtest.h>

#include "model/cat.h"

inline void ExpectSameEntry(const CCat& a, const CCat& b) {
// Turns the getter's name into text for the message, which also gives the name of the second
// entry. It relies on the parameters being called a and b, so it is undefined again after the
// list.
#define SHOWRITE_SAME(getter) EXPECT_EQ(a.getter(), b.getter()) << #getter << " of " << b.Name()
    // Only getters listed here are compared: a field added to CCat goes unchecked until it gets a
    // line too.
    SHOWRITE_SAME(CatalogNumber);
    SHOWRITE_SAME(RegistrationPrefix);
    SHOWRITE_SAME(RegistrationSerial);
    SHOWRITE_SAME(Name);
    SHOWRITE_SAME(BirthMonth);
    SHOWRITE_SAME(BirthDay);
    SHOWRITE_SAME(BirthYear);
    SHOWRITE_SAME(EyeColor);
    SHOWRITE_SAME(Sex);
    SHOWRITE_SAME(ClassCode);
    SHOWRITE_SAME(Owner);
    SHOWRITE_SAME(Region);
    SHOWRITE_SAME(CompetitiveClass);
    SHOWRITE_SAME(ExhibitorNumber);
    SHOWRITE_SAME(Paid);
    SHOWRITE_SAME(Due);
    SHOWRITE_SAME(DateReceived);
    SHOWRITE_SAME(Breed);
    SHOWRITE_SAME(Color);
    SHOWRITE_SAME(CustomColor);
    SHOWRITE_SAME(Sire);
    SHOWRITE_SAME(Dam);
    SHOWRITE_SAME(Breeder);
    SHOWRITE_SAME(BenchWith);
    SHOWRITE_SAME(Note);
    SHOWRITE_SAME(AgentName);
    SHOWRITE_SAME(AgentAreaCode);
    SHOWRITE_SAME(AgentPhone);
    SHOWRITE_SAME(AgentStreet);
    SHOWRITE_SAME(AgentCity);
    SHOWRITE_SAME(AgentState);
    SHOWRITE_SAME(AgentPostalCode);
    SHOWRITE_SAME(SendTo);
    SHOWRITE_SAME(DoubleCage);
    SHOWRITE_SAME(SalesCage);
    SHOWRITE_SAME(GroomingSpace);
    SHOWRITE_SAME(EndOfRow);
    SHOWRITE_SAME(Signed);
    SHOWRITE_SAME(FeeKind);
    SHOWRITE_SAME(Faxed);
    SHOWRITE_SAME(Substitution);
    SHOWRITE_SAME(Deleted);
    SHOWRITE_SAME(Club);
    SHOWRITE_SAME(EarlyBird);
    SHOWRITE_SAME(Email);
    SHOWRITE_SAME(Medical);
    SHOWRITE_SAME(EndOfRing);
    SHOWRITE_SAME(SecurityCage);
    SHOWRITE_SAME(DateChanged);
#undef SHOWRITE_SAME
}
