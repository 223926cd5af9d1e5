/*
 * Turns a text of one JSON object a line into a source table of header, rows and problems. The
 * whole input is first checked for size and binary content, and either refusal ends the read with
 * an error and no rows. A small parser then takes a line at a time, with values kept as text and
 * nothing nested accepted. Rows wait as pairs of column and value until the last line is read,
 * since a later line may still add a column. A line that does not parse becomes a problem and the
 * reading goes on.
 */
#include "import/jsonl_reader.h"

#include <map>
#include <utility>

#include "platform/format.h"

namespace {
// Appends one code point as one to four bytes of UTF-8. For example 0xE9 falls in the two-byte
// range: 0xC0 | 3 gives C3, and 0x80 | 0x29 gives A9. The caller has already turned away lone
// surrogates.
void PutUtf8(char32_t code, std::string& out) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// A parser for a single line, used once. Its helpers move m_pos past what they accept and never
// beyond the end of the text, which Word needs since substr throws for a start past the end.
class CObjectParser {
public:
    explicit CObjectParser(std::string_view line) : m_text(line) {}

    // The members of the line's one object; false with the reason in error.
    bool Parse(std::vector<std::pair<std::string, std::string>>& members, std::string& error) {
        SkipBlanks();
        if (!Take('{')) return Fail("the line is not a JSON object", error);
        SkipBlanks();
        if (Take('}')) return AtEnd(error);
        for (;;) {
            std::string key, value;
            SkipBlanks();
            if (!String(key)) return Fail("a key is not a quoted text", error);
            SkipBlanks();
            if (!Take(':')) return Fail("a key is not followed by \":\"", error);
            SkipBlanks();
            // A nested object or array ends here too, as Value knows no such start.
            if (!Value(value))
                return Fail(
                    Format("the value of \"%s\" is not a text, number, true, false or null", Printable(key).c_str()),
                    error);
            members.emplace_back(std::move(key), std::move(value));
            SkipBlanks();
            // After a comma the loop demands another key, so {"a":1,} fails with the message about
            // the key.
            if (Take(',')) continue;
            if (Take('}')) return AtEnd(error);
            return Fail("the object is not closed", error);
        }
    }

private:
    // Makes a key fit for a one-line message: at most 40 bytes, with control characters, which an
    // escape such as \n can put in a key, shown as blanks.
    static std::string Printable(const std::string& text) {
        std::string out;
        for (const char c : text.substr(0, 40)) out += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
        return out;
    }
    bool AtEnd(std::string& error) {
        SkipBlanks();
        if (m_pos != m_text.size()) return Fail("text follows the object on its line", error);
        return true;
    }
    static bool Fail(const std::string& why, std::string& error) {
        error = why;
        return false;
    }
    void SkipBlanks() {
        while (m_pos < m_text.size() &&
               (m_text[m_pos] == ' ' || m_text[m_pos] == '\t' || m_text[m_pos] == '\r' || m_text[m_pos] == '\n'))
            ++m_pos;
    }
    bool Take(char c) {
        if (m_pos < m_text.size() && m_text[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }
    bool Word(std::string_view word) {
        if (m_text.substr(m_pos, word.size()) != word) return false;
        m_pos += word.size();
        return true;
    }
    // Reads exactly four hex digits, most significant first, in either case. A false may leave
    // m_pos among the digits; that does no harm because the whole line is then given up.
    bool Hex4(char32_t& code) {
        if (m_pos + 4 > m_text.size()) return false;
        code = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = m_text[m_pos++];
            code <<= 4;
            if (c >= '0' && c <= '9')
                code |= static_cast<char32_t>(c - '0');
            else if (c >= 'a' && c <= 'f')
                code |= static_cast<char32_t>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                code |= static_cast<char32_t>(c - 'A' + 10);
            else
                return false;
        }
        return true;
    }
    bool String(std::string& out) {
        if (!Take('"')) return false;
        while (m_pos < m_text.size()) {
            const char c = m_text[m_pos++];
            if (c == '"') return true;
            // JSON wants control characters inside a text escaped, so a raw tab fails the line.
            if (static_cast<unsigned char>(c) < 0x20) return false;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (m_pos >= m_text.size()) return false;
            const char e = m_text[m_pos++];
            switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    char32_t code = 0;
                    if (!Hex4(code)) return false;
                    if (code >= 0xD800 && code <= 0xDBFF) {
                        char32_t low = 0;
                        if (!Word("\\u") || !Hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
                        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                    } else if (code >= 0xDC00 && code <= 0xDFFF) {
                        return false;
                    }
                    PutUtf8(code, out);
                    break;
                }
                default: return false;
            }
        }
        return false;
    }
    bool Value(std::string& out) {
        if (m_pos >= m_text.size()) return false;
        const char c = m_text[m_pos];
        if (c == '"') return String(out);
        if (Word("true")) {
            out = "true";
            return true;
        }
        if (Word("false")) {
            out = "false";
            return true;
        }
        // The text stays empty for null, as Parse hands in a fresh string, so null and "" look the
        // same in the table.
        if (Word("null")) return true;
        // A number is copied as written, never converted: 1.50 keeps its last zero and a long one
        // loses no digits.
        if (c == '-' || (c >= '0' && c <= '9')) {
            const std::size_t start = m_pos;
            while (m_pos < m_text.size() &&
                   (std::string_view("0123456789+-.eE").find(m_text[m_pos]) != std::string_view::npos))
                ++m_pos;
            out = std::string(m_text.substr(start, m_pos - start));
            return true;
        }
        return false;
    }

    // A view, not a copy: the line's bytes must outlive the parser.
    std::string_view m_text;
    std::size_t m_pos = 0;
};
}  // namespace

CSourceTable ReadJsonLines(std::string_view bytes) {
    CSourceTable table;
    table.error = SizeRefusal(bytes);
    if (!table.error.empty()) return table;
    bytes = WithoutByteOrderMark(bytes);
    if (LooksBinary(bytes)) {
        table.error =
            "The file is not a text file of entries (it holds binary data). Export the entries as CSV "
            "or JSON Lines.";
        return table;
    }
    // JSON is UTF-8; a file that is not is read as Latin-1 rather than refused.
    table.encoding = DetectEncoding(bytes);
    // Column name to its position in table.header; the map sorts by name, while the header keeps
    // the order first met.
    std::map<std::string, std::size_t> columns;
    std::vector<std::vector<std::pair<std::size_t, std::string>>> rows;
    int line = 0, number = 0;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t end = bytes.find('\n', pos);
        if (end == std::string_view::npos) end = bytes.size();
        const std::string_view text = bytes.substr(pos, end - pos);
        // After a last line without a newline this is one past the size, which ends the loop.
        pos = end + 1;
        ++line;
        if (text.find_first_not_of(" \t\r") == std::string_view::npos) continue;
        ++number;
        std::vector<std::pair<std::string, std::string>> members;
        std::string error;
        if (!CObjectParser(text).Parse(members, error)) {
            // Members read before the failure are dropped with the line, so they add no columns.
            table.problems.push_back({number, line, error});
            continue;
        }
        CSourceRow row;
        row.number = number;
        row.line = line;
        row.sourceText = std::string(text);
        std::vector<std::pair<std::size_t, std::string>> cells;
        for (auto& [key, value] : members) {
            const std::string name = ToShowText(key, table.encoding).text;
            // emplace leaves a known name alone and returns its place; a new one gets the next
            // position, the header's size before the push below.
            auto [at, added] = columns.emplace(name, table.header.size());
            if (added) table.header.push_back(name);
            cells.emplace_back(at->second, std::move(value));
        }
        table.rows.push_back(std::move(row));
        rows.push_back(std::move(cells));
    }
    // table.rows and rows were filled side by side, so index i is the same row in both. Each row
    // is widened to the full header with empty texts first; when an object names a key twice, the
    // later value stays.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        table.rows[i].fields.assign(table.header.size(), std::string());
        for (auto& [column, value] : rows[i]) table.rows[i].fields[column] = std::move(value);
    }
    // Lines holding just {} end here as well, since they bring no column. When there are problems,
    // those tell the clerk what went wrong instead.
    if (table.header.empty() && table.problems.empty())
        table.error = "The file holds no entries: each line must be one JSON object of an entry.";
    return table;
}
