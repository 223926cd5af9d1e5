#include "cli/signal_cleanup.h"

#include <unistd.h>

#include <csignal>
#include <cstring>

namespace {
constexpr int kSlots = 16;
constexpr std::size_t kPathBytes = 4096;

struct CSlot {
    volatile std::sig_atomic_t used = 0;
    bool folder = false;
    char path[kPathBytes] = {};
};
CSlot g_slots[kSlots];

void RemoveAndEnd(int signal) {
    // Files first: a folder goes only once it is empty.
    for (CSlot& slot : g_slots)
        if (slot.used && !slot.folder) ::unlink(slot.path);
    // Twice: a folder listed before the folder inside it is empty only then.
    for (int pass = 0; pass < 2; ++pass)
        for (CSlot& slot : g_slots)
            if (slot.used && slot.folder) ::rmdir(slot.path);
    // The handler was reset on entry: the signal now ends the tool as it would have.
    ::raise(signal);
}
}  // namespace

void InstallSignalCleanup() {
    struct sigaction action {};
    action.sa_handler = RemoveAndEnd;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction old {};
        // A signal the caller ignores (nohup) stays ignored.
        if (::sigaction(signal, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
        ::sigaction(signal, &action, nullptr);
    }
}

bool RemoveOnSignal(const std::string& path, bool folder) {
    if (path.empty() || path.size() >= kPathBytes) return false;
    for (CSlot& slot : g_slots) {
        if (slot.used) continue;
        std::memcpy(slot.path, path.c_str(), path.size() + 1);
        slot.folder = folder;
        slot.used = 1;
        return true;
    }
    return false;
}

void ForgetOnSignal(const std::string& path) {
    for (CSlot& slot : g_slots)
        if (slot.used && path == slot.path) slot.used = 0;
}

CSignalsHeld::CSignalsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&held, signal);
    sigprocmask(SIG_BLOCK, &held, &m_old);
}

CSignalsHeld::~CSignalsHeld() { sigprocmask(SIG_SETMASK, &m_old, nullptr); }
