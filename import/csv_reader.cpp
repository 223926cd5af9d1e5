#include "import/csv_reader.h"

#include "platform/format.h"

namespace {
// The separator the header row uses outside quotes: the one it holds more
// of, a comma when it holds neither.
char DetectSeparator(std::string_view bytes) {
    int commas = 0, semicolons = 0;
    bool quoted = false;
    for (const char c : bytes) {
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (c == '\n' || c == '\r') break;
        if (c == ',') ++commas;
        if (c == ';') ++semicolons;
    }
    return semicolons > commas ? ';' : ',';
}

struct CRecord {
    std::vector<std::string> fields;
    int firstLine = 1;
    std::size_t begin = 0, end = 0;
    // Where the record's first line ends, and whether a quoted field took
    // it past that line.
    std::size_t firstLineEnd = 0;
    bool spansLines = false;
    std::string problem;
};

class CCsvScanner {
public:
    CCsvScanner(std::string_view bytes, char separator) : m_bytes(bytes), m_separator(separator) {}

    bool AtEnd() const { return m_pos >= m_bytes.size(); }

    // Reads on from the line after the first line of record.
    void ResumeAfterFirstLine(const CRecord& record) {
        m_pos = record.firstLineEnd;
        m_line = record.firstLine;
        EndLine();
    }

    // The next record; its problem set when a quote was never closed
    // (the record then ends at the line where the quote opened, so the
    // rows after it still read) or text follows a closing quote.
    CRecord Next() {
        CRecord record;
        record.firstLine = m_line;
        record.begin = m_pos;
        record.firstLineEnd = LineEndFrom(m_pos);
        std::string field;
        bool fieldQuoted = false;
        while (m_pos < m_bytes.size()) {
            const char c = m_bytes[m_pos];
            if (c == '"' && field.empty() && !fieldQuoted) {
                const std::size_t close = ClosingQuote(m_pos + 1);
                if (close == std::string_view::npos) {
                    record.problem = "a quoted field is never closed on its row";
                    SkipToLineEnd();
                    record.end = m_pos;
                    EndLine();
                    record.fields.push_back(field);
                    return record;
                }
                for (std::size_t i = m_pos + 1; i < close; ++i) {
                    if (m_bytes[i] == '"') ++i;  // the first of a doubled quote
                    if (m_bytes[i] == '\n') {
                        ++m_line;
                        record.spansLines = true;
                    }
                    field += m_bytes[i];
                }
                m_pos = close + 1;
                fieldQuoted = true;
                continue;
            }
            if (c == m_separator) {
                record.fields.push_back(std::move(field));
                field.clear();
                fieldQuoted = false;
                ++m_pos;
                continue;
            }
            if (c == '\r' || c == '\n') {
                record.end = m_pos;
                EndLine();
                record.fields.push_back(std::move(field));
                return record;
            }
            if (fieldQuoted && record.problem.empty() && c != ' ')
                record.problem = "text follows the closing quote of a field";
            field += c;
            ++m_pos;
        }
        record.end = m_pos;
        record.fields.push_back(std::move(field));
        return record;
    }

private:
    // The quote that closes a field opened before from, skipping doubled
    // quotes; npos when none does. A quote left open by mistake takes the
    // next quote in the file as its end; the caller sees the row come out
    // with the wrong number of fields and reads on after its first line.
    std::size_t ClosingQuote(std::size_t from) const {
        for (std::size_t i = from; i < m_bytes.size(); ++i) {
            if (m_bytes[i] != '"') continue;
            if (i + 1 < m_bytes.size() && m_bytes[i + 1] == '"') {
                ++i;
                continue;
            }
            return i;
        }
        return std::string_view::npos;
    }
    std::size_t LineEndFrom(std::size_t at) const {
        while (at < m_bytes.size() && m_bytes[at] != '\n' && m_bytes[at] != '\r') ++at;
        return at;
    }
    void SkipToLineEnd() {
        while (m_pos < m_bytes.size() && m_bytes[m_pos] != '\n' && m_bytes[m_pos] != '\r') ++m_pos;
    }
    void EndLine() {
        if (m_pos < m_bytes.size() && m_bytes[m_pos] == '\r') ++m_pos;
        if (m_pos < m_bytes.size() && m_bytes[m_pos] == '\n') ++m_pos;
        ++m_line;
    }

    std::string_view m_bytes;
    char m_separator;
    std::size_t m_pos = 0;
    int m_line = 1;
};

bool IsBlank(const CRecord& record) {
    for (const std::string& field : record.fields)
        for (const char c : field)
            if (c != ' ' && c != '\t') return false;
    return true;
}
}  // namespace

CSourceTable ReadCsv(std::string_view bytes) {
    CSourceTable table;
    table.error = SizeRefusal(bytes);
    if (!table.error.empty()) return table;
    if (bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF") {
        table.error = "The file is written in UTF-16. Export it again as CSV in UTF-8 (or Latin-1).";
        return table;
    }
    bytes = WithoutByteOrderMark(bytes);
    if (LooksBinary(bytes)) {
        table.error =
            "The file is not a text file of entries (it holds binary data). Export the entries as CSV "
            "or JSON Lines.";
        return table;
    }
    table.encoding = DetectEncoding(bytes);
    CCsvScanner scanner(bytes, DetectSeparator(bytes));
    // The header is the first line that holds anything.
    while (!scanner.AtEnd()) {
        CRecord header = scanner.Next();
        if (IsBlank(header)) continue;
        if (!header.problem.empty()) {
            table.error =
                Format("The header row (line %d) cannot be read: %s.", header.firstLine, header.problem.c_str());
            return table;
        }
        for (std::string& name : header.fields) table.header.push_back(ToShowText(name, table.encoding).text);
        break;
    }
    if (table.header.empty()) {
        table.error = "The file holds no header row: its first line must name the columns.";
        return table;
    }
    int number = 0;
    while (!scanner.AtEnd()) {
        CRecord record = scanner.Next();
        if (record.problem.empty() && IsBlank(record)) continue;
        ++number;
        if (record.spansLines && (!record.problem.empty() || record.fields.size() != table.header.size())) {
            // A quote opened on this line and closed lines further on, in
            // what were other rows: the quote is the fault, and the rows
            // after this line are read as rows of their own.
            table.problems.push_back({number, record.firstLine, "a quoted field is never closed on its row"});
            scanner.ResumeAfterFirstLine(record);
            continue;
        }
        if (!record.problem.empty()) {
            table.problems.push_back({number, record.firstLine, record.problem});
            continue;
        }
        if (record.fields.size() != table.header.size()) {
            table.problems.push_back(
                {number, record.firstLine,
                 Format("the row has %d fields, the header %d", static_cast<int>(record.fields.size()),
                        static_cast<int>(table.header.size()))});
            continue;
        }
        CSourceRow row;
        row.number = number;
        row.line = record.firstLine;
        row.fields = std::move(record.fields);
        row.sourceText = std::string(bytes.substr(record.begin, record.end - record.begin));
        table.rows.push_back(std::move(row));
    }
    return table;
}
