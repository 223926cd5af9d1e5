/*
 * Cuts text in memory or a file into lines and hands out those that count, with their checks.
 * ReadLine takes raw lines from NextRawLine, unscrambles them, drops comments and feeds the rest
 * to the checks; NextRawLine calls Refill when the block is used up. A line that ends inside the
 * block is passed on as a view, and one still open at the block's end is collected in m_line.
 */
#include "persistence/line_reader.h"

#include <algorithm>
#include <cstring>

#include "persistence/line_check.h"
#include "persistence/read_limits.h"
#include "persistence/scrambler_hook.h"

namespace {
constexpr std::size_t kBlockSize = 1 << 16;

// The first carriage return or line feed in [from, to), or to.
const char* FindLineEnd(const char* from, const char* to) {
    const void* feed = std::memchr(from, '\n', static_cast<std::size_t>(to - from));
    const char* end = feed ? static_cast<const char*>(feed) : to;
    // The second search stops at the feed already found. In a CR LF pair the return ends the line,
    // and the feed then gives an empty line that ReadLine skips.
    const void* ret = std::memchr(from, '\r', static_cast<std::size_t>(end - from));
    return ret ? static_cast<const char*>(ret) : end;
}
}  // namespace

CLineReader::CLineReader(std::string_view bytes) : m_pos(bytes.data()), m_end(bytes.data() + bytes.size()) {}

CLineReader::CLineReader(std::FILE* file, std::uint64_t maxBytes)
    : m_file(file), m_bytesLeft(maxBytes), m_block(kBlockSize) {}

void CLineReader::ScramblerOff() {
    if (m_scrambler) m_scrambler->SetUp(false);
}

bool CLineReader::Refill() {
    if (!m_file || m_bytesLeft == 0) return false;
    const std::size_t want = m_bytesLeft < m_block.size() ? static_cast<std::size_t>(m_bytesLeft) : m_block.size();
    std::size_t got = std::fread(m_block.data(), 1, want, m_file);
    // A read error ends the input just as the end of the file does.
    if (got == 0) return false;
    m_bytesLeft -= got;
    m_pos = m_block.data();
    m_end = m_pos + got;
    return true;
}

void CLineReader::AppendKept(const char* from, const char* to) {
    const std::size_t room = kMaxLineBytes - std::min(m_line.size(), kMaxLineBytes);
    m_line.append(from, std::min(static_cast<std::size_t>(to - from), room));
}

bool CLineReader::NextRawLine(std::string_view& line) {
    bool spanning = false;
    for (;;) {
        if (m_pos == m_end && !Refill()) {
            // A last line without a line end still counts; the next call then finds nothing
            // collected and returns false.
            if (!spanning) return false;
            line = m_line;
            return true;
        }
        const char* stop = FindLineEnd(m_pos, m_end);
        if (stop != m_end) {
            if (spanning) {
                AppendKept(m_pos, stop);
                line = m_line;
            } else {
                line = std::string_view(m_pos, std::min(static_cast<std::size_t>(stop - m_pos), kMaxLineBytes));
            }
            m_pos = stop + 1;
            return true;
        }
        // The block ends inside the line: keep what there is and read on.
        if (!spanning) m_line.clear();
        AppendKept(m_pos, m_end);
        spanning = true;
        m_pos = m_end;
    }
}

bool CLineReader::ReadLine(std::string_view& line) {
    std::string_view raw;
    while (NextRawLine(raw)) {
        if (raw.empty()) continue;
        if (m_scrambler && m_scrambler->IsOn()) {
            // A line in the reader's own block is unscrambled where it
            // lies; the caller's bytes are copied first.
            char* text = nullptr;
            if (raw.data() == m_line.data()) {
                text = m_line.data();
            } else if (m_file) {
                // raw is a view of const characters, so its offset is used to reach the same place
                // in the writable block.
                text = m_block.data() + (raw.data() - m_block.data());
            } else {
                m_line.assign(raw);
                text = m_line.data();
            }
            m_scrambler->Apply(text, raw.size());
            raw = std::string_view(text, raw.size());
        }
        // The test comes after unscrambling, and a comment line leaves both checks as they were.
        if (raw.size() >= 2 && raw[0] == '/' && raw[1] == '/') continue;
        m_recordCheck = FileCheckAndRecordCheck(m_fileCheck, raw);
        line = raw;
        return true;
    }
    m_recordCheck = 0;
    line = std::string_view();
    return false;
}
