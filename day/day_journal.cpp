/*
 * Finds, reads and extends the show-day journal, a text file with one event per line. Reading
 * accepts lines as long as each is whole, passes its check and has the next number, and notes in
 * goodBytes where the accepted part ends. CDayJournal starts from that offset and the file's size:
 * Append writes at the first and refuses when the second no longer matches. Both move on only
 * after a line has reached the disk, so a failed write leaves the journal as it was after its last
 * good event.
 */
#include "day/day_journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "platform/format.h"
#include "platform/whole_file.h"

namespace {

constexpr std::uint64_t kMaxJournalBytes = 64ull * 1024 * 1024;
constexpr std::size_t kShownBytes = 40;

// Makes a damaged line fit for a message: control characters become blanks, and a text over 40
// bytes is cut and ends in "...".
std::string Shown(std::string_view text) {
    std::string shown(text.substr(0, kShownBytes));
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < ' ') c = ' ';
    if (text.size() > kShownBytes) shown += "...";
    return shown;
}

// "/a/b.day" gives "/a", "/b.day" gives "/" and "b.day" gives ".".
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// write may take only part of the bytes or be interrupted by a signal; the loop goes on with what
// is left, and other errors are kept in errno for the caller.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

std::string DayJournalPath(const std::string& showPath) {
    const std::size_t slash = showPath.rfind('/');
    const std::size_t dot = showPath.rfind('.');
    // The dot must come after the last slash, or it belongs to a folder. "/x/Spring.RSK" gives
    // "/x/Spring.day", while "/x.rsk/feb" gives "/x.rsk/feb.day".
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) {
        std::string extension = showPath.substr(dot);
        for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (extension == ".rsk") return showPath.substr(0, dot) + ".day";
    }
    return showPath + ".day";
}

CJournalContents ReadDayJournal(const std::string& path) {
    CJournalContents contents;
    struct stat info {};
    // Only a file that is not there counts as no journal yet. Other failures go on to
    // ReadWholeFile, so that a journal that exists but cannot be reached is not taken for a new
    // one.
    if (::stat(path.c_str(), &info) != 0 && errno == ENOENT) return contents;
    std::string bytes;
    if (!ReadWholeFile(path, bytes, contents.reason, kMaxJournalBytes)) {
        contents.status = EJournalRead::Unreadable;
        contents.exists = true;
        return contents;
    }
    return ParseDayJournal(bytes);
}

CJournalContents ParseDayJournal(std::string_view bytes) {
    CJournalContents contents;
    contents.exists = true;
    contents.fileBytes = bytes.size();
    std::size_t at = 0;
    int lineNumber = 0;
    while (at < bytes.size()) {
        // A line ends at a carriage return or a line feed, as in the show
        // file; a pair of them is one line end.
        const std::size_t end = bytes.find_first_of("\r\n", at);
        const bool ended = end != std::string_view::npos;
        const std::string_view line(bytes.data() + at, (ended ? end : bytes.size()) - at);
        std::size_t next = ended ? end + 1 : bytes.size();
        if (ended && bytes[end] == '\r' && next < bytes.size() && bytes[next] == '\n') ++next;
        ++lineNumber;
        // Empty lines and comments count for nothing, as in the show file.
        if (ended && (line.empty() || line.starts_with("//"))) {
            at = next;
            contents.goodBytes = next;
            continue;
        }
        CDayEvent event;
        // Numbers run from 1 without gaps: after three events the next must be 4, so a line lost
        // or doubled in the middle shows up here.
        const int expected = static_cast<int>(contents.events.size()) + 1;
        // A line without its line end is not accepted even if its check passes, since Append
        // writes the two together.
        const bool good = ended && ParseDayEventLine(line, event) && event.number == expected;
        if (!good) {
            contents.badLine = lineNumber;
            contents.badText = Shown(line);
            // Only the last line can be one a crash cut short.
            const bool last = bytes.find_first_not_of("\r\n", next) == std::string_view::npos;
            contents.status = last ? EJournalRead::Torn : EJournalRead::Damaged;
            return contents;
        }
        contents.events.push_back(std::move(event));
        at = next;
        // Moves only past accepted lines, so after a bad one it still marks the place where Append
        // may cut.
        contents.goodBytes = next;
    }
    return contents;
}

std::string JournalProblemMessage(const std::string& path, const CJournalContents& contents) {
    switch (contents.status) {
        case EJournalRead::Read: return {};
        case EJournalRead::Torn:
            return Format(
                "The last line of the show-day journal %s (line %d, \"%s\") was cut short, as a crash while it was "
                "written leaves it: it was dropped, and the events before it (%d) are kept. Check that the last change "
                "of the show day is there, and make it again if it is not.",
                path.c_str(), contents.badLine, contents.badText.c_str(), static_cast<int>(contents.events.size()));
        case EJournalRead::Damaged:
            return Format(
                "Line %d of the show-day journal %s is damaged (\"%s\"), and lines follow it. The show-day commands "
                "are read-only until the journal is mended: restore it from a copy, or correct the line.",
                contents.badLine, path.c_str(), contents.badText.c_str());
        case EJournalRead::Unreadable:
            return Format(
                "The show-day journal %s could not be read (%s). The show-day commands are read-only until it can "
                "be read.",
                path.c_str(), contents.reason.c_str());
    }
    return {};
}

CDayJournal::CDayJournal(std::string path, const CJournalContents& contents)
    : m_path(std::move(path)),
      m_goodBytes(contents.goodBytes),
      m_expectedBytes(contents.fileBytes),
      m_existed(contents.exists) {}

// The status of the read is not looked at here. The cut at m_goodBytes would also take the whole
// lines after a damaged one, so a journal read as Damaged must not be appended to.
bool CDayJournal::Append(const CDayEvent& event, const CClock& clock, std::string& message) {
    auto fail = [&](const char* what, int error) {
        message = Format(
            "The show-day journal %s could not be written (%s: %s): nothing of this change was kept. "
            "Make room on the disk or make the folder writable, then do it again.",
            m_path.c_str(), what, std::strerror(error));
        return false;
    };
    // Opened without O_TRUNC, so the old size can still be compared, and with O_NOFOLLOW, so a
    // symbolic link at this path fails to open.
    const int fd = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return fail("open", errno);
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) return fail("stat", errno);
    // This test sets no errno, so EINVAL is given for the message.
    if (!S_ISREG(info.st_mode)) return fail("not a regular file", EINVAL);
    const std::uint64_t size = static_cast<std::uint64_t>(info.st_size);
    // For a journal that did not exist the expected size is 0, so a file with content that has
    // appeared since is refused too.
    if (size != m_expectedBytes) {
        message = Format(
            "The show-day journal %s was changed by another program since this show read it: nothing was written. "
            "Open the show again to read the journal as it is now.",
            m_path.c_str());
        return false;
    }
    // A line a crash cut short goes before anything follows it.
    if (m_goodBytes < size && ::ftruncate(fd, static_cast<off_t>(m_goodBytes)) != 0) return fail("truncate", errno);
    const std::string line = DayEventLine(event, clock) + "\n";
    // Opening leaves the position at the start of the file, so without this the new line would
    // overwrite the first events.
    if (::lseek(fd, static_cast<off_t>(m_goodBytes), SEEK_SET) < 0) return fail("seek", errno);
    if (!WriteAll(fd, line) || ::fsync(fd) != 0) {
        // Kept now, because the calls that undo the write can change errno.
        const int error = errno;
        // Whatever part went out is taken back, so the journal ends on a whole line.
        if (::ftruncate(fd, static_cast<off_t>(m_goodBytes)) == 0) ::fsync(fd);
        // Once the cut is made the file ends at m_goodBytes, so a second try passes the size
        // check, even if a torn line was dropped on the way.
        m_expectedBytes = m_goodBytes;
        return fail("write", error);
    }
    // m_existed stays false after a failed first write, so the next one that succeeds still syncs
    // the folder. Failing to sync it is not reported, as the event is already in the file.
    if (!m_existed) {
        // A new file's name is made durable with its folder.
        const int folder = ::open(FolderOf(m_path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder >= 0) {
            ::fsync(folder);
            ::close(folder);
        }
        m_existed = true;
    }
    // With 460 good bytes and a line of 90, the next event starts at 550 and the file must then be
    // 550 bytes long.
    m_goodBytes += line.size();
    m_expectedBytes = m_goodBytes;
    return true;
}
