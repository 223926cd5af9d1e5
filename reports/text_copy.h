#pragma once
// Where a report's text copy goes: its lines as plain text, as they are
// printed, while pages are drawn. The caller of a job gives it the sink
// (the window a file of its own, showrite-cli the file asked for), so the
// text log keeps to the program's notes.
#include <cstdio>
#include <string>

#include "persistence/text_log.h"

class CTextCopySink {
public:
    virtual ~CTextCopySink() = default;
    // Appends text as it is ("%" signs stay as they are).
    virtual void Write(const std::string& text) = 0;
    // At the end of each drawn page: what was written can be read now, also
    // while a preview stays open.
    virtual void Flush() {}
    // At the end of the job: written out, and no file held open.
    virtual void Close() {}
};

// A text copy into one of the program's own text files (never through a
// link, never into a pipe or a device). The file is opened at the first
// line of a job, held open and buffered while the job runs, and closed at
// its end, so another program may read it between jobs.
class CTextCopyFile : public CTextCopySink {
public:
    explicit CTextCopyFile(std::string fileName, EOwnFile mode = EOwnFile::Append);
    ~CTextCopyFile() override;
    CTextCopyFile(const CTextCopyFile&) = delete;
    CTextCopyFile& operator=(const CTextCopyFile&) = delete;

    // Opens the file now (emptied when so made); false with errno set when it
    // cannot be. Once opened, later opens append.
    bool Open();
    void Write(const std::string& text) override;
    void Flush() override;
    void Close() override;

    const std::string& FileName() const { return m_fileName; }
    // Some text could not be written (the file could not be opened, or a
    // write failed) since the copy was made.
    bool Failed() const { return m_failed; }

private:
    std::string m_fileName;
    EOwnFile m_mode;
    std::FILE* m_file = nullptr;
    bool m_failed = false;
    // Tried once per job: a file that cannot be opened costs nothing more.
    bool m_openTried = false;
};
