#pragma once
// A show data file opened for a subcommand, as the program opens it, with
// the settings the document needs kept in memory.
#include <memory>
#include <string>

#include "app/doc_settings.h"
#include "app/document.h"
#include "cli/command.h"
#include "day/day_of_show.h"
#include "platform/settings_store.h"

class CCliShow {
public:
    explicit CCliShow(CCliContext& context);

    // 0 when the file opened; otherwise the exit status, after printing
    // "error=" with the program's message. The show day's journal beside
    // it is read too, so the catalog keeps frozen numbers; holdsLock: this
    // run holds the show's lock and may write the journal.
    int Open(const std::string& path, bool holdsLock = false);
    CRoskDoc& Document() { return *m_document; }
    CDayOfShow& Day() { return m_day; }
    // For a command that has written all its output and has no file open
    // for writing, at its end: the show is left for the end of the process
    // to take back with the rest of its memory, rather than freed record by
    // record just before. Freed as before in a build that looks for leaks.
    void LeaveToProcessEnd();

private:
    CCliContext& m_context;
    CMemorySettingsStore m_store;
    CStoreDocSettings m_settings;
    std::unique_ptr<CRoskDoc> m_document;
    // Declared after the document it refers to, so made after it.
    CDayOfShow m_day{*m_document};
};
