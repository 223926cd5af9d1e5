#pragma once
// The text log: an append-only text file ("trace.txt") for damaged-file
// details, color class notes and the mail dialogue; the text copies of
// printed reports go to a sink their job is given. Outside a hold no file is
// held open between messages, so another program may read it at any time.
#include <cstdio>
#include <string>

inline constexpr const char* kDefaultLogName = "trace.txt";

// Sets the log's file name and creates or empties that file. False when it
// could not: among others when a symbolic link, a pipe or a device stands
// in its place, which is left as it is and never written through.
bool LogStart(const std::string& fileName);

// Opens one of the program's own text files for appending (or emptied
// first), creating it: never through a symbolic link, never waiting on a
// pipe, and only when it is a regular file. nullptr when it cannot be, with
// errno ELOOP for a link and EINVAL for anything else but a regular file.
enum class EOwnFile { Append, Empty };
std::FILE* OpenOwnFile(const std::string& name, EOwnFile mode);

// Appends one formatted message exactly as formatted (it carries its own line
// feeds). When the file cannot be opened the message is lost silently.
void Log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Appends text as it is, without formatting ("%" signs stay as they are).
void LogText(const std::string& text);

// While one lives, the messages of its own thread go to text instead, for
// that thread's owner to log in their place (or drop) afterwards.
class CLogCapture {
public:
    explicit CLogCapture(std::string& text);
    ~CLogCapture();
    CLogCapture(const CLogCapture&) = delete;
    CLogCapture& operator=(const CLogCapture&) = delete;

private:
    std::string* m_outer;
};

// Sets the name back to "trace.txt" without emptying the file.
void LogResetName();

const std::string& LogFileName();

// Between LogHold and the matching LogRelease the log stays open and its
// messages are buffered; the release writes them out and closes the file.
// Holds nest. A log that cannot be opened still loses its messages silently.
void LogHold();
void LogRelease();
// Writes out what a hold has buffered so far (a job does at each page's end,
// so a preview's copies can be read while it stays open).
void LogFlush();

// Holds the log for one scope.
class CLogHold {
public:
    CLogHold() { LogHold(); }
    ~CLogHold() { LogRelease(); }
    CLogHold(const CLogHold&) = delete;
    CLogHold& operator=(const CLogHold&) = delete;
};
