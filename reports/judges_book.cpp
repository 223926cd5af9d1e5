#include "reports/judges_book.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

#include "app/document.h"
#include "model/cat_list.h"
#include "model/judges_book.h"
#include "model/ring.h"
#include "model/show.h"
#include "platform/format.h"
#include "reports/report_frame.h"
#include "reports/report_registry.h"

namespace {
// Right of the longest class and sex, "Grand Champion Female".
constexpr int kNumbersColumn = 24;
constexpr int kNumberWidth = 5;
constexpr std::size_t kMarkWidth = 3;
constexpr int kCellWidth = kNumberWidth + 1 + static_cast<int>(kMarkWidth);
// A class of up to this many entries has its places on the same line.
constexpr int kCellsBesidePlaces = 2;
constexpr int kPlacesColumn = 46;
constexpr int kAwardBoxColumn = 44;
constexpr const char* kBox = "[      ]";

using CLines = CBookLines;

void PadTo(std::string& text, int column, char c = ' ') {
    if (static_cast<int>(text.size()) < column) text.append(static_cast<std::size_t>(column) - text.size(), c);
}

// "  123 ABS": the number right-aligned in five columns, then its mark.
// Built by hand: a book of every ring writes a cell for each entry of each
// ring, and a printf each was most of the book's layout time.
void AddCell(CBookLine& line, const CBookEntry& entry) {
    char digits[16];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, entry.catalogNumber);
    const int length = error == std::errc() ? static_cast<int>(end - digits) : 0;
    const int column = static_cast<int>(line.text.size());
    line.text.append(static_cast<std::size_t>(std::max(kNumberWidth - length, 0)), ' ');
    line.text.append(digits, static_cast<std::size_t>(length));
    line.text += ' ';
    const char* mark = entry.MarkText();
    const std::size_t markLength = std::strlen(mark);
    line.text.append(mark, markLength);
    line.text.append(kMarkWidth - std::min(markLength, kMarkWidth), ' ');
    if (!entry.Competes()) line.strikes.push_back({column + kNumberWidth - length, length});
}

std::string PlacesText(const std::vector<CBookBox>& boxes) {
    std::string text;
    for (const CBookBox& box : boxes) {
        if (!text.empty()) text += "  ";
        text += box.label + " " + kBox;
    }
    return text;
}

// Entries from column `column`, as many cells as the width holds a line.
void AddEntryLines(CLines& lines, std::string lead, const std::vector<CBookEntry>& entries, int column, int width) {
    const std::size_t perLine = static_cast<std::size_t>(std::max(1, (width - column) / kCellWidth));
    for (std::size_t i = 0; i < entries.size(); i += perLine) {
        CBookLine line;
        line.text = i == 0 ? lead : std::string();
        PadTo(line.text, column);
        for (std::size_t j = i; j < std::min(entries.size(), i + perLine); ++j) AddCell(line, entries[j]);
        lines.push_back(std::move(line));
    }
}

void AddClassLines(CLines& lines, const CAwardGroup& group, int width) {
    const std::string lead = "  " + group.title;
    const std::string places = PlacesText(group.boxes);
    if (static_cast<int>(group.entries.size()) <= kCellsBesidePlaces) {
        CBookLine line;
        line.text = lead;
        PadTo(line.text, kNumbersColumn);
        for (const CBookEntry& entry : group.entries) AddCell(line, entry);
        if (!places.empty()) {
            PadTo(line.text, kPlacesColumn);
            line.text += places;
        }
        lines.push_back(std::move(line));
        return;
    }
    AddEntryLines(lines, lead, group.entries, kNumbersColumn, width);
    if (!places.empty()) {
        CBookLine line;
        PadTo(line.text, kPlacesColumn);
        line.text += places;
        lines.push_back(std::move(line));
    }
}

void AddAwardLine(CLines& lines, const CBookBox& box, CBookLine::EStyle style) {
    CBookLine line;
    line.style = style;
    line.text = "    " + box.label + " ";
    PadTo(line.text, kAwardBoxColumn, '.');
    line.text += std::string(" ") + kBox;
    lines.push_back(std::move(line));
}

// A section's lines in blocks kept together on a page when they fit: a
// color class with its classes and its best, a breed's awards, a final.
std::vector<CLines> SectionBlocks(const CBookSection& section, int width) {
    std::vector<CLines> blocks;
    int colorIndex = -1;
    for (const CAwardGroup& group : section.groups) {
        switch (group.kind) {
            case EGroupKind::Class:
                if (group.colorIndex != colorIndex) blocks.emplace_back().push_back(BoldLine(group.colorTitle));
                colorIndex = group.colorIndex;
                AddClassLines(blocks.back(), group, width);
                break;
            case EGroupKind::ColorClass: {
                if (blocks.empty()) blocks.emplace_back();
                CBookLine line;
                line.text = "    " + PlacesText(group.boxes);
                if (!group.boxes.empty()) blocks.back().push_back(std::move(line));
                break;
            }
            case EGroupKind::Breed: {
                CLines& block = blocks.emplace_back();
                block.push_back(BoldLine(Format("  >> %s: %d competing", group.title.c_str(), group.competing)));
                for (const CBookBox& box : group.boxes) AddAwardLine(block, box, CBookLine::EStyle::Bold);
                break;
            }
            case EGroupKind::Final: {
                CLines& block = blocks.emplace_back();
                block.push_back(BoldLine(
                    Format("Entries in this final: %zu, competing: %d", group.entries.size(), group.competing)));
                AddEntryLines(block, std::string(), group.entries, 0, width);
                block.emplace_back();
                for (const CBookBox& box : group.boxes) {
                    AddAwardLine(block, box, CBookLine::EStyle::Plain);
                    block.emplace_back();
                }
                break;
            }
        }
    }
    return blocks;
}

// What decides a ring's book but for its judges' names: which slots are
// judged and how, and whether both halves of a final have one judge.
struct CRingShape {
    std::array<int, kSlotHouseholdPets + 1> types{};  // -1 for a slot not judged
    std::array<bool, 3> oneJudge{};                   // kittens, championship, premiership
    bool operator==(const CRingShape&) const = default;
};

CRingShape ShapeOf(const CShow& show, int ring) {
    CRingShape shape;
    const CRing& record = *show.Ring(ring);
    for (int slot = 0; slot <= kSlotHouseholdPets; ++slot)
        shape.types[static_cast<std::size_t>(slot)] = !SlotIsJudged(show, ring, slot) ? -1
                                                      : slot < kTypedSlots            ? record.JudgingType(slot)
                                                                                      : 0;
    // Only an allbreed judge of both halves holds one final for them.
    for (int pair = 0; pair < 3; ++pair)
        shape.oneJudge[static_cast<std::size_t>(pair)] = record.Judge(2 * pair) == record.Judge(2 * pair + 1) &&
                                                         record.JudgingType(2 * pair) == kJudgingAllbreed &&
                                                         record.JudgingType(2 * pair + 1) == kJudgingAllbreed;
    return shape;
}

struct CLaidOutSection {
    int slot;
    std::string heading;
    std::vector<CLines> blocks;
};

std::string SectionHeading(const CBookSection& section) {
    const char* type = section.kind == EBookSectionKind::Judging && section.slot < kTypedSlots
                           ? JudgingTypeName(section.judgingType)
                           : "";
    if (*type == '\0') return section.title;
    return Format("%s (%s)", section.title.c_str(), type);
}

}  // namespace

std::vector<CBookPage> LayOutJudgesBooks(const CShow& show, const CCatList& catalog, const CPeople& people,
                                         const CDayState& day, int ring, int linesPerPage, int width) {
    std::vector<CBookPage> pages;
    CBookPaginator paginator(pages, linesPerPage);
    // Rings judged alike (most allbreed rings of a show) have the same book
    // but for their judges: each shape is laid out once.
    std::vector<std::pair<CRingShape, std::vector<CLaidOutSection>>> shapes;
    for (int number = 1; number <= show.NumberOfRings(); ++number) {
        if (ring != 0 && number != ring) continue;
        if (!RingIsJudged(show, number)) continue;
        paginator.StartRing(number);
        const CRingShape shape = ShapeOf(show, number);
        auto known = std::find_if(shapes.begin(), shapes.end(), [&](const auto& laid) { return laid.first == shape; });
        if (known == shapes.end()) {
            std::vector<CLaidOutSection> sections;
            for (const CBookSection& section : JudgesBookOf(show, catalog, day, number).sections)
                sections.push_back({section.slot, SectionHeading(section), SectionBlocks(section, width)});
            shapes.emplace_back(shape, std::move(sections));
            known = shapes.end() - 1;
        }
        const CRing& record = *show.Ring(number);
        for (const CLaidOutSection& section : known->second) {
            paginator.StartSection(BookJudgeName(people, record.Judge(section.slot)), section.heading);
            for (const CLines& block : section.blocks) paginator.AddBlock(CLines(block));
        }
        paginator.FinishRing();
    }
    return pages;
}

std::unique_ptr<CReportPage> MakeJudgesBookPage(CReportData& data) {
    CRoskDoc& document = data.Document();
    return std::make_unique<CRingPagesReport>(data.Catalog(), document.Show(), document.People(), document.DayState(),
                                              data.BookRing(), &LayOutJudgesBooks);
}
