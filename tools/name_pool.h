#pragma once
// Realistic names and addresses for generated people and cats. All phone
// numbers use the 555 exchange and all mail addresses the reserved example
// domains, so no generated record reaches a real person.
#include <cstdint>
#include <string>

class CRandom;

struct CGeneratedAddress {
    std::string street;
    std::string city;
    std::string state;
    std::string postalCode;
    std::int16_t areaCode = 0;
    std::string phone;
};

// "Last, First"; now and then two owners, "Last, First/Last, First".
std::string RandomPersonName(CRandom& random);
// A single "Last, First".
std::string RandomSingleName(CRandom& random);
// An address in one of the association's regions; rarely abroad.
CGeneratedAddress RandomAddress(CRandom& random);
// first.last@example.org style, from a name in last-first order.
std::string MailAddressFor(CRandom& random, const std::string& lastFirstName);

// A cattery prefix and a call name: "Silverlake Blue Velvet".
std::string RandomCatName(CRandom& random, const std::string& cattery);
std::string RandomCattery(CRandom& random);
// A parent's name with a title now and then: "GC,RW Moonfall Jasper".
std::string RandomParentName(CRandom& random);
std::string RandomEyeColor(CRandom& random);
// A color in words for the custom color of an entry.
std::string RandomCustomColor(CRandom& random);
// A clerk's note on an entry.
std::string RandomNote(CRandom& random);
