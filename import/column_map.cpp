/*
 * Matches the column names of a source to the fields of an entry and keeps such a match as text.
 * AutoMap makes a map from known names, and UnmappedHeaders tells which columns a map leaves over.
 * MapFileText writes field and header names rather than column numbers, and ReadMapFile turns them
 * back into columns of the header it is given. The file name comes from a hash of the header, so
 * the same names in the same order lead to the same file.
 */
#include "import/column_map.h"

#include <cstdint>
#include <cstdlib>

#include "persistence/line_check.h"
#include "persistence/line_reader.h"
#include "persistence/line_writer.h"
#include "platform/format.h"

int CColumnMap::MappedCount() const {
    int count = 0;
    for (const int column : m_column) count += column != kNone;
    return count;
}

CColumnMap AutoMap(const std::vector<std::string>& header) {
    CColumnMap map;
    for (std::size_t column = 0; column < header.size(); ++column) {
        const std::string key = HeaderKey(header[column]);
        if (key.empty()) continue;
        for (const CImportFieldInfo& info : ImportFields()) {
            // A field keeps the first column that matched it; a later column of the same name goes
            // to another field that knows the name, or to none.
            if (map.Has(info.field)) continue;
            std::string_view aliases = info.aliases;
            bool found = key == HeaderKey(info.name);
            // The list is cut from the front: "a|b" compares "a", then "b", where no bar is left
            // and the rest becomes empty. Aliases are compared as written, so they must already
            // have the form HeaderKey gives.
            while (!found && !aliases.empty()) {
                const std::size_t bar = aliases.find('|');
                found = aliases.substr(0, bar) == key;
                aliases = bar == std::string_view::npos ? std::string_view() : aliases.substr(bar + 1);
            }
            if (found) {
                map.Set(info.field, static_cast<int>(column));
                break;
            }
        }
    }
    return map;
}

std::vector<std::string> UnmappedHeaders(const std::vector<std::string>& header, const CColumnMap& map) {
    std::vector<std::string> unmapped;
    for (std::size_t column = 0; column < header.size(); ++column) {
        bool used = false;
        for (const CImportFieldInfo& info : ImportFields()) used = used || map.ColumnOf(info.field) == int(column);
        if (!used) unmapped.push_back(header[column]);
    }
    return unmapped;
}

std::string HeaderSetHash(const std::vector<std::string>& header) {
    // FNV-1a over the names and their separators: stable across builds.
    std::uint64_t hash = 14695981039346656037ull;
    for (const std::string& name : header) {
        // The line feed marks the end of a name, so the headers "ab", "c" and "a", "bc" feed
        // different bytes to the hash.
        for (const char c : name + '\n') {
            hash ^= static_cast<unsigned char>(c);
            hash *= 1099511628211ull;
        }
    }
    return Format("%016llx", static_cast<unsigned long long>(hash));
}

std::string MapFileName(const std::vector<std::string>& header) { return "import-" + HeaderSetHash(header) + ".map"; }

std::string MapFileText(const std::vector<std::string>& header, const CColumnMap& map) {
    std::string text;
    CLineWriter writer(text);
    for (const CImportFieldInfo& info : ImportFields()) {
        const int column = map.ColumnOf(info.field);
        if (column < 0 || column >= static_cast<int>(header.size())) continue;
        writer.WriteRecord(std::string(info.name) + "|" + header[static_cast<std::size_t>(column)] + "|");
    }
    return text;
}

bool ReadMapFile(const std::string& text, const std::vector<std::string>& header, CColumnMap& map, std::string& error) {
    CColumnMap read;
    CLineReader reader(text);
    std::string_view line;
    int number = 0;
    while (reader.ReadLine(line)) {
        ++number;
        const std::size_t bar = line.find('|');
        const std::size_t last = line.rfind('|');
        // Two separate bars are needed: one after the field name, and a last one with the check
        // value in hexadecimal behind it.
        if (bar == std::string_view::npos || last == bar ||
            !RecordCheckPasses(line, static_cast<std::uint32_t>(
                                         std::strtoul(std::string(line.substr(last + 1)).c_str(), nullptr, 16)))) {
            error = Format("line %d of the map file cannot be read", number);
            return false;
        }
        const std::string name(line.substr(0, bar));
        // Taken between the first and the last bar, so a header name may hold bars itself:
        // "cat_name|A|B|" followed by its check gives "A|B".
        const std::string column(line.substr(bar + 1, last - bar - 1));
        const EImportField field = ImportFieldNamed(name);
        if (field == EImportField::Count) {
            error = Format("line %d of the map file names no field of an entry (%s)", number, name.c_str());
            return false;
        }
        int found = CColumnMap::kNone;
        for (std::size_t i = 0; i < header.size() && found == CColumnMap::kNone; ++i)
            if (header[i] == column) found = static_cast<int>(i);
        if (found == CColumnMap::kNone) {
            error =
                Format("line %d of the map file names a column the source does not have (%s)", number, column.c_str());
            return false;
        }
        read.Set(field, found);
    }
    // Copied once every line has passed, so a failure leaves the caller's map as it was.
    map = read;
    return true;
}
