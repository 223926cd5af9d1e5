#pragma once
// Generators of realistic show data: judges, exhibitors and their cats for a
// master data file, and a show with its entries. One seed always gives the
// same data (every date comes from the reference day given, never from the
// clock).
#include <cstdint>
#include <memory>
#include <string>

#include "model/catalog_order.h"

class CCat;
class CCatList;
class CPeople;
class CPerson;
class CRandom;
class CShow;

struct CMasterSpec {
    int judges = 12;
    int exhibitors = 300;
    int cats = 600;
    // The first cats go round every breed once, so that each breed of the
    // table has at least one cat.
    bool everyBreed = true;
};

// Judges get the ids -1 and down, exhibitors 1 and up; every cat belongs to
// an exhibitor and has a registration serial (the master format keeps no
// others). `today` dates the records and ages the cats.
void GenerateMasterData(CRandom& random, const CMasterSpec& spec, const CShowDate& today, CPeople& people,
                        CCatList& cats);

struct CShowSpec {
    int entries = 40;
    int exhibitors = 18;
    int deleted = 2;
    // Share of the entries (percent) whose cat is not in the master data.
    int newCatsPercent = 15;
    std::string clubName = "Sunshine State Cat Fanciers";
    CShowDate showDate{2, 13, 2027};
    // Fees with odd cents rather than whole dollars, so that the amounts
    // are not exact in binary and sums of them show any rounding.
    bool centFees = false;
};

// The sizes of the benchmarks' files: a master data file of 200,000 cats
// and 100,000 people, a show of 10,000 entries and 5,000 people.
CMasterSpec LargeMasterSpec();
CShowSpec LargeShowSpec();

// A show drawn from master data: owners and cats are copied from it (same
// ids and registrations, so the form's look-ups find them), with a few new
// cats; fees, marks, agents, exhibitor numbers and catalog numbers are
// filled in as a clerk would have them just before the show. The show's
// people hold the owners, the ring judges and the entry clerk.
void GenerateShow(CRandom& random, const CShowSpec& spec, const CPeople& masterPeople, const CCatList& masterCats,
                  CShow& show, CPeople& people, CCatList& entries);

// One new cat of the owner, of a color class row of the breed table (or a
// random row for -1), with a registration serial unless `serial` is 0.
std::unique_ptr<CCat> GenerateCat(CRandom& random, const CPerson& owner, int row, std::int32_t serial,
                                  const CShowDate& today);

// "%m-%d-%y" of a day.
std::string DateText(const CShowDate& date);
// The day `days` before date (days may be negative).
CShowDate DaysBefore(const CShowDate& date, int days);
