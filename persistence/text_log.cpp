#include "persistence/text_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>

#include "platform/format.h"

std::FILE* OpenOwnFile(const std::string& name, EOwnFile mode) {
    const int flags = O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    const int fd = ::open(name.c_str(), flags, 0666);
    if (fd < 0) return nullptr;
    struct stat status {};
    // Emptied only once it is known to be a regular file: a device or a
    // pipe is not touched at all.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || (mode == EOwnFile::Empty && ::ftruncate(fd, 0) != 0)) {
        const int error = S_ISREG(status.st_mode) ? errno : EINVAL;
        ::close(fd);
        errno = error;
        return nullptr;
    }
    std::FILE* file = ::fdopen(fd, "ab");
    if (!file) ::close(fd);
    return file;
}

namespace {
std::string g_logName = kDefaultLogName;

// The held log: open while a hold lasts, for the name it was opened under.
int g_holds = 0;
std::FILE* g_heldFile = nullptr;
std::string g_heldName;
bool g_heldOpenFailed = false;

void CloseHeld() {
    if (g_heldFile) std::fclose(g_heldFile);
    g_heldFile = nullptr;
    g_heldName.clear();
    g_heldOpenFailed = false;
}

// The open file for the current name while held; nullptr when it cannot be
// opened (tried once per name and hold, so a missing folder costs nothing).
std::FILE* HeldFile() {
    if (g_heldName != g_logName) {
        CloseHeld();
        g_heldName = g_logName;
        g_heldFile = OpenOwnFile(g_logName, EOwnFile::Append);
        g_heldOpenFailed = g_heldFile == nullptr;
    }
    return g_heldOpenFailed ? nullptr : g_heldFile;
}
}  // namespace

bool LogStart(const std::string& fileName) {
    if (g_holds > 0) CloseHeld();
    g_logName = fileName;
    std::FILE* file = OpenOwnFile(g_logName, EOwnFile::Empty);
    if (!file) return false;
    std::fclose(file);
    return true;
}

namespace {
thread_local std::string* t_captured = nullptr;
}  // namespace

CLogCapture::CLogCapture(std::string& text) : m_outer(t_captured) { t_captured = &text; }
CLogCapture::~CLogCapture() { t_captured = m_outer; }

void LogText(const std::string& text) {
    if (t_captured) {
        *t_captured += text;
        return;
    }
    if (g_holds > 0) {
        if (std::FILE* file = HeldFile()) std::fwrite(text.data(), 1, text.size(), file);
        return;
    }
    std::FILE* file = OpenOwnFile(g_logName, EOwnFile::Append);
    if (!file) return;
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
}

void LogHold() { ++g_holds; }

void LogFlush() {
    if (g_heldFile) std::fflush(g_heldFile);
}

void LogRelease() {
    if (g_holds == 0) return;
    if (--g_holds == 0) CloseHeld();
}

void Log(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::string text = FormatV(format, args);
    va_end(args);
    LogText(text);
}

void LogResetName() {
    if (g_holds > 0) CloseHeld();
    g_logName = kDefaultLogName;
}

const std::string& LogFileName() { return g_logName; }
