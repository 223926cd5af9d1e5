// The CSV reader on any bytes, and what a staged row of them becomes: every
// row it gives has the header's number of fields and a number of its own,
// no row is both read and refused, and the texts of every row, in the show
// file's character set and written into a staging file, read back the same
// with the file's line structure intact.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "import/csv_reader.h"
#include "import/staging.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const CSourceTable table = ReadCsv(bytes);
    if (!table.error.empty() && (!table.rows.empty() || !table.problems.empty())) std::abort();
    std::set<int> numbers;
    int last = 0;
    for (const CSourceRow& row : table.rows) {
        if (row.fields.size() != table.header.size() || row.number <= last) std::abort();
        last = row.number;
        numbers.insert(row.number);
    }
    for (const CRowProblem& problem : table.problems)
        if (problem.row < 1 || numbers.count(problem.row) || problem.message.empty()) std::abort();

    CStaging staging;
    staging.source = std::string(bytes.substr(0, 40));
    for (const CSourceRow& source : table.rows) {
        CStagedRow row;
        row.number = source.number;
        row.hash = RowHash(source.sourceText);
        for (std::size_t i = 0; i < source.fields.size() && i < row.values.size(); ++i) {
            const CShowText text = ToShowText(source.fields[i], table.encoding);
            for (const char c : text.text)
                if (c == '|' || c == '\n' || c == '\r') std::abort();
            row.values[i] = text.text;
        }
        row.problems.push_back(std::string(source.sourceText.substr(0, 60)));
        staging.rows.push_back(row);
    }
    CStaging read;
    std::string error;
    if (!ParseStagingFile(StagingFileText(staging), read, error)) std::abort();
    if (read.rows.size() != staging.rows.size()) std::abort();
    for (std::size_t i = 0; i < read.rows.size(); ++i)
        if (read.rows[i].values != staging.rows[i].values || read.rows[i].number != staging.rows[i].number)
            std::abort();
    return 0;
}
