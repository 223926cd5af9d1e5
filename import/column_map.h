#pragma once
// Which column of a source holds which field. Common header names are
// known at once; a map the clerk made for a source's header set is kept in
// a map file beside the show ("import-HASH.map", HASH of the header names)
// and taken again the next time the same header set comes.
#include <array>
#include <string>
#include <vector>

#include "import/import_fields.h"

class CColumnMap {
public:
    static constexpr int kNone = -1;
    CColumnMap() { m_column.fill(kNone); }

    int ColumnOf(EImportField field) const { return m_column[static_cast<std::size_t>(field)]; }
    void Set(EImportField field, int column) { m_column[static_cast<std::size_t>(field)] = column; }
    bool Has(EImportField field) const { return ColumnOf(field) != kNone; }
    // How many fields the map finds a column for.
    int MappedCount() const;

private:
    std::array<int, kImportFieldCount> m_column{};
};

// The map the header names give by themselves.
CColumnMap AutoMap(const std::vector<std::string>& header);

// The headers no field is mapped to.
std::vector<std::string> UnmappedHeaders(const std::vector<std::string>& header, const CColumnMap& map);

// A hash of the header names in order, naming the map file of that set.
std::string HeaderSetHash(const std::vector<std::string>& header);
std::string MapFileName(const std::vector<std::string>& header);

// The map file's text: one line a mapped field, "field name|header name|".
std::string MapFileText(const std::vector<std::string>& header, const CColumnMap& map);
// A map file read against a header: each line names a field and a header
// of the source. False with the reason when a line cannot be read or names
// a field or header the source does not have.
bool ReadMapFile(const std::string& text, const std::vector<std::string>& header, CColumnMap& map, std::string& error);
