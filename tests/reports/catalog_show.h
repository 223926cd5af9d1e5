#pragma once
// A small show for the catalog's tests: owners, judges in the show's and
// the master people, entries made from a few fields, the catalog order, a
// text sink that collects lines, and the lines of a recorded page.
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "model/breeds.h"
#include "model/cat.h"
#include "model/cat_list.h"
#include "model/people.h"
#include "model/show.h"
#include "platform/recording_device.h"
#include "reports/text_sink.h"

// Lines as a mail would receive them: the frame counts one column a character.
class CLineSink : public CTextSink {
public:
    void AppendText(const std::string& text) override { m_current += text; }
    void EndLine() override {
        m_lines.push_back(m_current);
        m_current.clear();
    }
    const std::vector<std::string>& Lines() const { return m_lines; }
    void Clear() {
        m_lines.clear();
        m_current.clear();
    }

private:
    std::vector<std::string> m_lines;
    std::string m_current;
};

// What an entry is made from; the rest takes values a clerk would key.
struct CEntrySpec {
    std::string name = "SUNNY DAYS";
    const char* code = "0180";  // Birman male, default color 2
    int competitiveClass = kClassOpenChamp;
    std::int32_t owner = 1;
    std::int32_t color = -1;  // -1: the class's default color
    std::string sire = "GC Sire";
    std::string dam = "GC Dam";
    std::string breeder = "Lee, Ann";
    std::string agent;
    std::string note;
    int region = 6;
    std::uint16_t prefix = 181;
    std::int32_t serial = 4567;
    int birthMonth = 5, birthDay = 12, birthYear = 2024;
};

class CCatalogShow {
public:
    CCatalogShow() {
        show.Reset("Sunny Valley Cat Club");
        show.SetShowMonth(3);
        show.SetShowDay(7);
        show.SetShowYear(2026);
        show.SetCatalogListing("Sunny Valley Cat Club - March 7, 2026");
        AddPerson(people, "Lee, Ann", 1);
        AddPerson(people, "Smith, Bob", 2);
    }

    static void AddPerson(CPeople& list, const std::string& name, std::int32_t id) {
        CPersonFields fields;
        fields.name = name;
        fields.id = id;
        list.Add(std::make_unique<CPerson>(fields));
    }

    CShowDate Date() const { return {show.ShowMonth(), show.ShowDay(), show.ShowYear()}; }

    CCat& Add(const CEntrySpec& spec) {
        auto cat = std::make_unique<CCat>();
        const std::uint16_t code = CCat::ParseClassCode(spec.code);
        cat->SetName(spec.name);
        cat->SetClassCode(code);
        cat->SetCompetitiveClass(spec.competitiveClass);
        cat->SetOwner(spec.owner);
        cat->SetSex(code & 1 ? kSexFemale : kSexMale);
        cat->SetColor(spec.color >= 0 ? spec.color : Breeds().DefaultColorOf(code));
        cat->SetSire(spec.sire);
        cat->SetDam(spec.dam);
        cat->SetBreeder(spec.breeder);
        cat->SetAgentName(spec.agent);
        cat->SetNote(spec.note);
        cat->SetRegion(spec.region);
        cat->SetRegistrationPrefix(spec.prefix);
        cat->SetRegistrationSerial(spec.serial);
        cat->SetBirthMonth(spec.birthMonth);
        cat->SetBirthDay(spec.birthDay);
        cat->SetBirthYear(spec.birthYear);
        return entries.Append(std::move(cat));
    }

    // `count` entries of one code, each a day younger than the one before,
    // so that catalog order keeps the order they were added in reverse.
    void AddMany(const char* code, int competitiveClass, int count, const std::string& stem) {
        for (int i = 0; i < count; ++i) {
            CEntrySpec spec;
            spec.code = code;
            spec.competitiveClass = competitiveClass;
            spec.name = stem + " " + std::to_string(i + 1);
            spec.birthDay = 1 + i % 28;
            spec.birthMonth = 1 + i / 28 % 12;
            Add(spec);
        }
    }

    // Judge a ring's slot (both halves of a specialty slot when asked).
    void Judge(int ring, int slot, std::int32_t judge, int type = kJudgingAllbreed) {
        show.Ring(ring)->SetJudge(slot, judge);
        if (slot < kTypedSlots) show.Ring(ring)->SetJudgingType(slot, type);
    }

    void Number() { entries.NumberCatalog(catalog, Date()); }

    CShow show;
    CPeople people;
    CPeople masterPeople;
    CCatList entries;
    CCatList catalog{EOwnership::Referring};
};

// The ring columns of a name line or award line: a blank and the
// underscores per ring.
inline std::string RingBlanks(int rings) {
    std::string blanks;
    for (int ring = 0; ring < rings; ++ring) blanks += rings < 7 ? " ____" : " ___";
    return blanks;
}

// One line of a recorded page: the texts drawn at one y, joined in drawing
// order (the frame draws a line's texts left to right, tabs as blanks). A
// blank text with a rule drawn under it reads as underscores, as the ring
// blanks do on paper.
struct CDrawnLine {
    int x = 0;  // where the line's first text starts
    int y = 0;
    std::string text;
};

inline std::vector<CDrawnLine> DrawnLines(const CRecordingDevice& device, int page) {
    std::vector<CDrawnLine> lines;
    int current = 0;
    std::string last;  // the last text drawn, and where
    int lastX = 0;
    for (const std::string& record : device.Lines()) {
        if (record.rfind("page ", 0) == 0) {
            ++current;
            continue;
        }
        if (current != page) continue;
        if (record.rfind("fill ", 0) == 0 && !lines.empty() && !last.empty()) {
            std::istringstream fields(record.substr(5));
            int left = 0;
            fields >> left;
            if (left == lastX && last.find_first_not_of(' ') == std::string::npos)
                lines.back().text.replace(lines.back().text.size() - last.size(), last.size(), last.size(), '_');
            last.clear();
            continue;
        }
        if (record.rfind("text ", 0) != 0) continue;
        std::istringstream fields(record.substr(5));
        int x = 0, y = 0;
        fields >> x >> y;
        const std::size_t start = record.find(' ', record.find(' ', 5) + 1) + 1;
        const std::string text = record.substr(start);
        if (lines.empty() || lines.back().y != y)
            lines.push_back({x, y, text});
        else
            lines.back().text += text;
        last = text;
        lastX = x;
    }
    return lines;
}

inline std::vector<std::string> PageTexts(const CRecordingDevice& device, int page) {
    std::vector<std::string> texts;
    for (const CDrawnLine& line : DrawnLines(device, page)) texts.push_back(line.text);
    return texts;
}

inline bool HasLine(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& line : lines)
        if (line == text) return true;
    return false;
}

inline bool HasLineStarting(const std::vector<std::string>& lines, const std::string& start) {
    for (const std::string& line : lines)
        if (line.rfind(start, 0) == 0) return true;
    return false;
}
