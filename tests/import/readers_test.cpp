// The CSV and JSON Lines readers: what an online form tool's export holds.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "import/column_map.h"
#include "import/csv_reader.h"
#include "import/jsonl_reader.h"

namespace {

TEST(ImportCsv, QuotedFieldsHoldSeparatorsLineBreaksAndDoubledQuotes) {
    // The byte order mark must not end up in the first header name, and the separator is a
    // semicolon here, not a comma. The semicolon after Tom leaves an empty third field, which
    // keeps the row at full width.
    const CSourceTable table = ReadCsv(
        "\xEF\xBB\xBFName;Sire;Note\r\n"
        "\"Mimi \"\"the Great\"\"\";\"GC Tom; the first\";\"two\r\nlines\"\r\n"
        "Felix;Tom;\r\n");
    ASSERT_EQ(table.error, "");
    ASSERT_EQ(table.header, (std::vector<std::string>{"Name", "Sire", "Note"}));
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[0].fields,
              (std::vector<std::string>{"Mimi \"the Great\"", "GC Tom; the first", "two\r\nlines"}));
    EXPECT_EQ(table.rows[1].number, 2);
    EXPECT_EQ(table.rows[1].line, 4);
    EXPECT_TRUE(table.problems.empty());
}

TEST(ImportCsv, EveryBadRowIsNamedAndTheRestStillRead) {
    const CSourceTable table = ReadCsv(
        "Name,Sire,Dam\n"
        "Ann,Tom,Eve\n"
        "Bob,Tom\n"
        "\"Cat, Tom,Eve\n"
        "Dan,Tom,Eve,extra\n"
        "Eve,\"Tom\",\"Eve\"\n"
        "Fay,\"Tom\" x,Eve\n");
    ASSERT_EQ(table.error, "");
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[0].fields[0], "Ann");
    EXPECT_EQ(table.rows[1].fields[0], "Eve");
    // The bad rows are 2 (too short), 3 (quote never closed), 4 (too long) and 6 (text after a
    // closing quote). Bad rows are counted in the numbering, and the open quote in row 3 does not
    // swallow the rows after it.
    ASSERT_EQ(table.problems.size(), 4u);
    EXPECT_EQ(table.problems[0].row, 2);
    EXPECT_EQ(table.problems[0].message, "the row has 2 fields, the header 3");
    EXPECT_EQ(table.problems[1].row, 3);
    EXPECT_EQ(table.problems[1].message, "a quoted field is never closed on its row");
    EXPECT_EQ(table.problems[2].row, 4);
    EXPECT_EQ(table.problems[3].row, 6);
}

TEST(ImportJsonLines, OneObjectALineKeyedByTheFieldNames) {
    const CSourceTable table = ReadJsonLines(
        "{\"cat_name\": \"Ren\\u00e9e\", \"paid\": 50, \"signed\": true, \"note\": null}\n"
        "\n"
        "[1, 2]\n"
        "{\"cat_name\": \"Bob\", \"sire\": \"GC \\\"Tom\\\"\"}\n");
    ASSERT_EQ(table.error, "");
    // The header collects names in order of first appearance over all objects, so sire, first met
    // on the last line, comes fifth and the first row gets an empty field for it. A null gives an
    // empty field as well.
    ASSERT_EQ(table.header, (std::vector<std::string>{"cat_name", "paid", "signed", "note", "sire"}));
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[0].fields, (std::vector<std::string>{"Ren\xC3\xA9"
                                                              "e",
                                                              "50", "true", "", ""}));
    EXPECT_EQ(table.rows[1].fields[4], "GC \"Tom\"");
    ASSERT_EQ(table.problems.size(), 1u);
    EXPECT_EQ(table.problems[0].row, 2);
    EXPECT_EQ(table.problems[0].line, 3);
    const CColumnMap map = AutoMap(table.header);
    EXPECT_EQ(map.ColumnOf(EImportField::CatName), 0);
    EXPECT_EQ(map.ColumnOf(EImportField::Paid), 1);
}

TEST(ImportColumnMap, CommonHeadersAreKnownAndAMapFileReadsBack) {
    const std::vector<std::string> header = {"Timestamp",      "Cat's Name", "Reg. No.",
                                             "E-mail Address", "Zip Code",   "Favourite food"};
    const CColumnMap map = AutoMap(header);
    EXPECT_EQ(map.ColumnOf(EImportField::Submitted), 0);
    EXPECT_EQ(map.ColumnOf(EImportField::CatName), 1);
    EXPECT_EQ(map.ColumnOf(EImportField::Registration), 2);
    EXPECT_EQ(map.ColumnOf(EImportField::Email), 3);
    EXPECT_EQ(map.ColumnOf(EImportField::PostalCode), 4);
    EXPECT_EQ(UnmappedHeaders(header, map), (std::vector<std::string>{"Favourite food"}));

    CColumnMap edited = map;
    // Columns are indexes into the header, so 5 is Favourite food, which AutoMap left unmapped.
    edited.Set(EImportField::Note, 5);
    CColumnMap read;
    std::string error;
    ASSERT_TRUE(ReadMapFile(MapFileText(header, edited), header, read, error)) << error;
    EXPECT_EQ(read.ColumnOf(EImportField::Note), 5);
    EXPECT_EQ(read.ColumnOf(EImportField::CatName), 1);
    // A map made for other headers, or changed by hand, is refused.
    EXPECT_FALSE(ReadMapFile(MapFileText(header, edited), {"Name"}, read, error));
    std::string changed = MapFileText(header, edited);
    // One altered character is enough for the file to be refused.
    changed[2] = 'X';
    EXPECT_FALSE(ReadMapFile(changed, header, read, error));
    // The file name depends on the header row, which keeps the maps of these two headers apart.
    EXPECT_NE(MapFileName(header), MapFileName({"Name"}));
}

}  // namespace

namespace {

std::string ReadDoc(const char* name) {
    // Binary mode hands the bytes on unchanged. A file that cannot be opened gives an empty
    // string.
    std::ifstream in(std::string(SHOWRITE_SOURCE_DIR) + "/docs/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(ImportTemplate, TheShippedTemplateAndSchemaNameEveryFieldOfAnImport) {
    const CSourceTable table = ReadCsv(ReadDoc("entry_template.csv"));
    ASSERT_EQ(table.error, "");
    ASSERT_EQ(table.rows.size(), 1u);
    EXPECT_TRUE(table.problems.empty());
    const CColumnMap map = AutoMap(table.header);
    // Together with the check for unmapped headers this ties both sides: no field lacks a column
    // and no column is left over.
    EXPECT_EQ(map.MappedCount(), kImportFieldCount);
    EXPECT_TRUE(UnmappedHeaders(table.header, map).empty());
    const std::string schema = ReadDoc("entry_schema.json");
    // This is a plain text search, so the schema has to keep the exact spelling, with one blank
    // between colon and brace.
    for (const CImportFieldInfo& info : ImportFields())
        EXPECT_NE(schema.find("\"" + std::string(info.name) + "\": {"), std::string::npos) << info.name;
}

}  // namespace
