/*
 * Makes up the text of the generated data: people's names, addresses, mail addresses, cat and
 * cattery names, colors and notes. The functions pick from the fixed tables here with the CRandom
 * the caller passes in, and they keep no state of their own. Each draw moves that generator on, so
 * the number and order of draws, like the content and order of the tables, are part of what a seed
 * produces: changing one also changes what is drawn later. The strings must also fit together,
 * since MailAddressFor takes apart the "Last, First/Last, First" form that the name functions
 * build.
 */
#include "tools/name_pool.h"

#include <cctype>

#include "platform/format.h"
#include "tools/random.h"

namespace {
// Together with the 135 last names, these 126 give 17,010 different single names. A large master
// file of 100,000 people therefore repeats names, and only the id tells such people apart.
const char* const kFirstNames[] = {
    "Mary",    "Patricia", "Linda",    "Barbara", "Elizabeth", "Jennifer",  "Maria",     "Susan",    "Margaret",
    "Dorothy", "Lisa",     "Nancy",    "Karen",   "Betty",     "Helen",     "Sandra",    "Donna",    "Carol",
    "Ruth",    "Sharon",   "Michelle", "Laura",   "Sarah",     "Kimberly",  "Deborah",   "Jessica",  "Shirley",
    "Cynthia", "Angela",   "Melissa",  "Brenda",  "Amy",       "Anna",      "Rebecca",   "Virginia", "Kathleen",
    "Pamela",  "Martha",   "Debra",    "Amanda",  "Stephanie", "Carolyn",   "Christine", "Janet",    "Catherine",
    "Frances", "Ann",      "Joyce",    "Diane",   "Alice",     "Julie",     "Heather",   "Teresa",   "Doris",
    "Gloria",  "Evelyn",   "Jean",     "Cheryl",  "Mildred",   "Katherine", "Joan",      "Judith",   "Rose",
    "Janice",  "Kelly",    "Nicole",   "Judy",    "Christina", "Kathy",     "Theresa",   "Beverly",  "Denise",
    "James",   "John",     "Robert",   "Michael", "William",   "David",     "Richard",   "Charles",  "Joseph",
    "Thomas",  "Daniel",   "Paul",     "Mark",    "Donald",    "George",    "Kenneth",   "Steven",   "Edward",
    "Brian",   "Ronald",   "Anthony",  "Kevin",   "Jason",     "Gary",      "Timothy",   "Jose",     "Larry",
    "Jeffrey", "Frank",    "Scott",    "Eric",    "Stephen",   "Andrew",    "Raymond",   "Gregory",  "Joshua",
    "Jerry",   "Dennis",   "Walter",   "Patrick", "Peter",     "Harold",    "Douglas",   "Henry",    "Carl",
    "Yuki",    "Hiroshi",  "Keiko",    "Ingrid",  "Lars",      "Giulia",    "Pierre",    "Sofia",    "Mei",
};

// No entry here or in kFirstNames may hold a comma or a slash: the comma ends the last name and
// the slash ends the first person of a couple. Apostrophes and spaces, as in "O'Neil" and "Van
// Dyke", are fine because MailWord drops them.
const char* const kLastNames[] = {
    "Smith",    "Johnson",   "Williams", "Jones",     "Brown",    "Davis",     "Miller",    "Wilson",   "Moore",
    "Taylor",   "Anderson",  "Thomas",   "Jackson",   "White",    "Harris",    "Martin",    "Thompson", "Garcia",
    "Martinez", "Robinson",  "Clark",    "Rodriguez", "Lewis",    "Lee",       "Walker",    "Hall",     "Allen",
    "Young",    "Hernandez", "King",     "Wright",    "Lopez",    "Hill",      "Scott",     "Green",    "Adams",
    "Baker",    "Gonzalez",  "Nelson",   "Carter",    "Mitchell", "Perez",     "Roberts",   "Turner",   "Phillips",
    "Campbell", "Parker",    "Evans",    "Edwards",   "Collins",  "Stewart",   "Sanchez",   "Morris",   "Rogers",
    "Reed",     "Cook",      "Morgan",   "Bell",      "Murphy",   "Bailey",    "Rivera",    "Cooper",   "Richardson",
    "Cox",      "Howard",    "Ward",     "Torres",    "Peterson", "Gray",      "Ramirez",   "James",    "Watson",
    "Brooks",   "Kelly",     "Sanders",  "Price",     "Bennett",  "Wood",      "Barnes",    "Ross",     "Henderson",
    "Coleman",  "Jenkins",   "Perry",    "Powell",    "Long",     "Patterson", "Hughes",    "Flores",   "Washington",
    "Butler",   "Simmons",   "Foster",   "Gonzales",  "Bryant",   "Alexander", "Russell",   "Griffin",  "Diaz",
    "Hayes",    "Myers",     "Ford",     "Hamilton",  "Graham",   "Sullivan",  "Wallace",   "Woods",    "Cole",
    "West",     "Jordan",    "Owens",    "Reynolds",  "Fisher",   "Ellis",     "Harrison",  "Gibson",   "McDonald",
    "Cruz",     "Marshall",  "Ortiz",    "Gomez",     "Murray",   "Freeman",   "Wells",     "Webb",     "Simpson",
    "O'Neil",   "McCarthy",  "Van Dyke", "DeLuca",    "Tanaka",   "Suzuki",    "Lindqvist", "Moreau",   "Rossi",
};

const char* const kStreetNames[] = {
    "Oak",      "Maple",     "Cedar",   "Pine",     "Elm",     "Walnut", "Willow",   "Birch",     "Chestnut",
    "Hickory",  "Main",      "Church",  "Mill",     "Park",    "Lake",   "Hill",     "River",     "Spring",
    "Meadow",   "Orchard",   "Sunset",  "Highland", "Ridge",   "Forest", "Valley",   "Prospect",  "Washington",
    "Lincoln",  "Jefferson", "Madison", "Franklin", "Jackson", "Grant",  "Harrison", "Cherry",    "Dogwood",
    "Magnolia", "Sycamore",  "Laurel",  "Juniper",  "Heather", "Aspen",  "Poplar",   "Sassafras", "Mulberry",
};

const char* const kStreetKinds[] = {"Street", "Avenue", "Road",    "Drive", "Lane",    "Court",
                                    "Place",  "Circle", "Terrace", "Trail", "Parkway", "Blvd"};

// One row keeps city, state, postal code and area code in agreement. The generator derives a
// person's region from the area code, so a row with the wrong code puts its people in the wrong
// region.
struct CCity {
    const char* city;
    const char* state;
    const char* postalCode;  // the first digits; the rest is made up
    // Also selects the postal code format in RandomAddress, where 81, 45 and 11 are treated as
    // abroad.
    std::int16_t areaCode;
};

// Cities whose area codes fall in the association's regions, so that the
// region follows from the phone as the form derives it.
const CCity kCities[] = {
    // North Atlantic
    {"Hartford", "CT", "061", 860},
    {"Boston", "MA", "021", 617},
    {"Albany", "NY", "122", 518},
    {"Trenton", "NJ", "086", 609},
    {"Providence", "RI", "029", 401},
    {"Burlington", "VT", "054", 802},
    {"Portland", "ME", "041", 207},
    {"Philadelphia", "PA", "191", 215},
    {"Brooklyn", "NY", "112", 718},
    {"Worcester", "MA", "016", 508},
    {"Stamford", "CT", "069", 203},
    {"Allentown", "PA", "181", 610},
    // North West
    {"Seattle", "WA", "981", 206},
    {"Portland", "OR", "972", 503},
    {"Boise", "ID", "837", 208},
    {"Spokane", "WA", "992", 509},
    {"San Jose", "CA", "951", 408},
    {"Sacramento", "CA", "958", 916},
    {"Reno", "NV", "895", 775},
    {"Salt Lake City", "UT", "841", 801},
    {"Anchorage", "AK", "995", 907},
    {"Tacoma", "WA", "984", 253},
    {"Eugene", "OR", "974", 541},
    // Gulf Shore
    {"Dallas", "TX", "752", 214},
    {"Houston", "TX", "770", 713},
    {"San Antonio", "TX", "782", 210},
    {"New Orleans", "LA", "701", 504},
    {"Oklahoma City", "OK", "731", 405},
    {"Denver", "CO", "802", 303},
    {"Albuquerque", "NM", "871", 505},
    {"Little Rock", "AR", "722", 501},
    {"Austin", "TX", "787", 512},
    {"Memphis", "TN", "381", 901},
    {"Fort Worth", "TX", "761", 817},
    {"Tulsa", "OK", "741", 918},
    // Great Lakes
    {"Cleveland", "OH", "441", 216},
    {"Detroit", "MI", "482", 313},
    {"Pittsburgh", "PA", "152", 412},
    {"Toledo", "OH", "436", 419},
    {"Columbus", "OH", "432", 614},
    {"Grand Rapids", "MI", "495", 616},
    {"Buffalo", "NY", "142", 716},
    {"Louisville", "KY", "402", 502},
    {"Cincinnati", "OH", "452", 513},
    {"Lansing", "MI", "489", 517},
    {"Akron", "OH", "443", 330},
    // South West
    {"Los Angeles", "CA", "900", 213},
    {"Phoenix", "AZ", "850", 602},
    {"Tucson", "AZ", "857", 520},
    {"San Diego", "CA", "921", 619},
    {"Las Vegas", "NV", "891", 702},
    {"Honolulu", "HI", "968", 808},
    {"Oakland", "CA", "946", 510},
    {"Irvine", "CA", "926", 949},
    {"Santa Barbara", "CA", "931", 805},
    {"Pasadena", "CA", "911", 626},
    // Mid West
    {"Chicago", "IL", "606", 312},
    {"St. Louis", "MO", "631", 314},
    {"Milwaukee", "WI", "532", 414},
    {"Minneapolis", "MN", "554", 612},
    {"Des Moines", "IA", "503", 515},
    {"Omaha", "NE", "681", 402},
    {"Indianapolis", "IN", "462", 317},
    {"Kansas City", "MO", "641", 816},
    {"Madison", "WI", "537", 608},
    {"Fargo", "ND", "581", 701},
    {"Wichita", "KS", "672", 316},
    {"Springfield", "IL", "627", 217},
    // Southern
    {"Atlanta", "GA", "303", 404},
    {"Miami", "FL", "331", 305},
    {"Orlando", "FL", "328", 407},
    {"Baltimore", "MD", "212", 410},
    {"Washington", "DC", "200", 202},
    {"Charlotte", "NC", "282", 704},
    {"Nashville", "TN", "372", 615},
    {"Richmond", "VA", "232", 804},
    {"Tampa", "FL", "336", 813},
    {"Birmingham", "AL", "352", 205},
    {"Raleigh", "NC", "276", 919},
    {"Savannah", "GA", "314", 912},
};

// Abroad: the association's region 8 (Japan) and the international region.
const CCity kCitiesAbroad[] = {
    {"Tokyo", "Tokyo", "160", 81},    {"Osaka", "Osaka", "530", 81},           {"Yokohama", "Kanagawa", "220", 45},
    {"London", "England", "SW1", 11}, {"Amsterdam", "Netherlands", "101", 11},
};

// An owner's cattery is picked from this table by a generator seeded with the owner's id, so
// adding or moving entries can rename the cats of existing owners even with the same seed.
const char* const kCatteries[] = {
    "Silverlake", "Moonwhisker", "Purrfection", "Bramblewood", "Starlight",   "Copperfield", "Misty Hollow",
    "Velvetpaw",  "Foxglove",    "Highmeadow",  "Sundancer",   "Kittyhawk",   "Blue Heaven", "Catalina",
    "Sandcastle", "Windsong",    "Glenmoor",    "Ambervale",   "Shadowfax",   "Tinkerbell",  "Dreamweaver",
    "Rosewood",   "Snowpeak",    "Goldleaf",    "Cinnabar",    "Oakhaven",    "Pawprints",   "Tanglewood",
    "Marigold",   "Cobblestone", "Nightsong",   "Heatherlea",  "Mapleridge",  "Sapphire",    "Thistledown",
    "Kismet",     "Whiskerwood", "Lionheart",   "Riverbend",   "Fairweather",
};

// With 40 catteries and 60 call names there are at most 2,400 cat names, and one owner's cats
// share 60. Names therefore repeat in larger data and can't serve as keys.
const char* const kCallNames[] = {
    "Blue Velvet", "Sir Galahad",    "Miss Marple",   "Jasper",       "Oliver Twist",
    "Tiger Lily",  "Gentle Ben",     "Sugar Plum",    "Midnight Sun", "Lady Godiva",
    "Mr. Darcy",   "Cinnamon Toast", "Duke Of Earl",  "Buttercup",    "Smokey Joe",
    "Honey Bear",  "Casanova",       "Princess Leia", "Marco Polo",   "Sweet Pea",
    "Moonshadow",  "Rhapsody",       "Amadeus",       "Cleopatra",    "Rocky Road",
    "Dandelion",   "Magic Dragon",   "Ginger Snap",   "Luna",         "Tuxedo Junction",
    "Pepper Pot",  "Sunny Side Up",  "Storm Chaser",  "Bella Notte",  "Puccini",
    "Jellybean",   "Firefly",        "Starbuck",      "Camelot",      "Ivory Tower",
    "Sterling",    "Bonaparte",      "Hot Toddy",     "Calypso",      "Mister Mistoffelees",
    "Kit Kat",     "Autumn Leaves",  "Crackerjack",   "Tango",        "Zephyr",
    "Othello",     "Snowball",       "Pocahontas",    "Houdini",      "Fancy Pants",
    "Wild Thing",  "Morning Glory",  "Picasso",       "Lucky Star",   "Pumpkin Pie",
};

// The space after a title belongs to the entry, because RandomParentName puts none between title
// and cattery.
const char* const kTitles[] = {"", "", "", "CH ", "GC ", "GC,RW ", "GC,NW ", "GP ", "CH,GP ", "GC,BW ", "PR "};

const char* const kEyeColors[] = {"Copper", "Blue", "Green", "Gold", "Hazel", "Odd", "Orange", "Aqua", "Yellow"};

// Free text that GenerateCat stores as the custom color of about 3 cats in 100, in place of a
// color from the breed table.
const char* const kCustomColors[] = {"Cinnamon Silver Tabby", "Fawn Ticked Tabby", "Chocolate Torbie",
                                     "Lavender Smoke",        "Caramel Point",     "Blue Silver Patched Tabby",
                                     "Apricot Cream",         "Sorrel Lynx Point"};

// FillClerkFields puts one of these on about 6 entries in 100.
const char* const kNotes[] = {"Pays at check-in",   "Bench near the door", "Needs receipt",
                              "Check sire's title", "Called about cage",   "Second form to follow"};

std::string Lower(std::string text) {
    // The cast to unsigned char matters where char is signed: a byte above 127 would reach tolower
    // as a negative number, which is undefined behavior.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Letters only: "O'Neil" -> "oneil".
std::string MailWord(const std::string& text) {
    // Spaces go too, so "Van Dyke" becomes "vandyke", and the blank left after the comma in "
    // Mary" needs no trimming. Text without letters gives an empty word.
    std::string word;
    for (char c : text)
        if (std::isalpha(static_cast<unsigned char>(c))) word += c;
    return Lower(word);
}
}  // namespace

// Gives "Last, First", for example "Smith, Mary", from exactly two draws. The first name is drawn
// first although it is printed last; swapping the two draws would change the names of every seed.
std::string RandomSingleName(CRandom& random) {
    // One draw a statement: the order of a call's arguments differs between
    // compilers, and one seed must give the same names everywhere.
    const char* first = random.Pick(kFirstNames);
    const char* last = random.Pick(kLastNames);
    return Format("%s, %s", last, first);
}

// About 8 names in 100 become a couple such as "Smith, Mary/Jones, John", two full names drawn
// independently. Callers that need one person cut at the slash. The second name costs two more
// draws, taken only for a couple.
std::string RandomPersonName(CRandom& random) {
    std::string name = RandomSingleName(random);
    if (random.Chance(8)) name += "/" + RandomSingleName(random);
    return name;
}

// The city row is drawn first and fixes state, area code and the start of the postal code; street,
// number and phone are drawn independently of it.
CGeneratedAddress RandomAddress(CRandom& random) {
    const CCity& city = random.Chance(3) ? random.Pick(kCitiesAbroad) : random.Pick(kCities);
    CGeneratedAddress address;
    // Kind, street and number are drawn in separate statements, in the reverse of their printed
    // order, so that the result doesn't depend on how a compiler orders arguments.
    const char* kind = random.Pick(kStreetKinds);
    const char* street = random.Pick(kStreetNames);
    const int number = random.Between(1, 9899);
    address.street = Format("%d %s %s", number, street, kind);
    if (random.Chance(6)) address.street += Format(" Apt %d", random.Between(1, 40));
    address.city = city.city;
    address.state = city.state;
    // The area code picks the format, since the row no longer tells which table it came from.
    // Codes 81 and 45 give "160-0042" from "160" and 42; code 11 gives "SW1 4AB" from "SW1" and 4;
    // the others pad to two digits, so "061" and 7 give the five digits "06107".
    if (city.areaCode == 81 || city.areaCode == 45)
        address.postalCode = Format("%s-%4.4d", city.postalCode, random.Between(0, 9999));
    else if (city.areaCode == 11)
        address.postalCode = Format("%s %dAB", city.postalCode, random.Between(1, 9));
    else
        address.postalCode = Format("%s%2.2d", city.postalCode, random.Between(1, 99));
    address.areaCode = city.areaCode;
    address.phone = Format("555-%4.4d", random.Between(0, 9999));
    return address;
}

// Uses only the first person of a couple: "O'Neil, Mary/Smith, John" gives "mary.oneil" before the
// at sign. Equal names can get equal addresses, as nothing here makes them unique.
std::string MailAddressFor(CRandom& random, const std::string& lastFirstName) {
    static const char* const kDomains[] = {"example.com", "example.org", "example.net"};
    // Without a slash, find returns npos and substr keeps the whole name.
    std::string name = lastFirstName.substr(0, lastFirstName.find('/'));
    const std::size_t comma = name.find(',');
    const std::string last = MailWord(name.substr(0, comma));
    // The test for npos is needed because npos + 1 wraps round to 0, which would take the whole
    // name as the first name as well.
    const std::string first = comma == std::string::npos ? std::string() : MailWord(name.substr(comma + 1));
    // The example domains are reserved for documentation, so generated addresses belong to no real
    // mailbox.
    return Format("%s.%s@%s", first.c_str(), last.c_str(), random.Pick(kDomains));
}

std::string RandomCattery(CRandom& random) { return random.Pick(kCatteries); }

// Takes the cattery from the caller instead of drawing it, so that all cats of an owner can carry
// the same one.
std::string RandomCatName(CRandom& random, const std::string& cattery) {
    return Format("%s %s", cattery.c_str(), random.Pick(kCallNames));
}

// Builds a name such as "GC,RW Silverlake Luna" for a sire or dam. It is only text: the cattery is
// drawn freely and no cat of that name need exist in the data.
std::string RandomParentName(CRandom& random) {
    const char* callName = random.Pick(kCallNames);
    const char* cattery = random.Pick(kCatteries);
    const char* title = random.Pick(kTitles);
    return Format("%s%s %s", title, cattery, callName);
}

std::string RandomEyeColor(CRandom& random) { return random.Pick(kEyeColors); }

std::string RandomCustomColor(CRandom& random) { return random.Pick(kCustomColors); }

std::string RandomNote(CRandom& random) { return random.Pick(kNotes); }
