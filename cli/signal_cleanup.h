#pragma once
// What the tool removes when a usual signal ends it (SIGTERM, SIGINT,
// SIGHUP): its partial output files and its private runtime folder, so a
// stopped run leaves nothing behind. The list is fixed in size and read by
// the signal handler with async-signal-safe calls only.
#include <signal.h>

#include <string>

// Starts removing on those signals; the signal then ends the tool as before.
void InstallSignalCleanup();

// path is removed (a folder with rmdir, so only when empty, after the
// files) if a signal ends the tool before ForgetOnSignal(path). False when
// the list is full.
bool RemoveOnSignal(const std::string& path, bool folder);
void ForgetOnSignal(const std::string& path);

// Holds the usual signals back for a scope, so that a file made and listed
// for removal in it is never made without being listed.
class CSignalsHeld {
public:
    CSignalsHeld();
    ~CSignalsHeld();
    CSignalsHeld(const CSignalsHeld&) = delete;
    CSignalsHeld& operator=(const CSignalsHeld&) = delete;

private:
    sigset_t m_old;
};
