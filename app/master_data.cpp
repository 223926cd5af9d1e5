/*
 * Opens the master data file, sets up its stream and scrambler, and hands both to the loader that
 * fills the two lists. A failure before or during loading comes back either as nothing at all or
 * as a load carrying a log text and a message. The caller passes such a load to the reporting
 * function, which logs it and tells the clerk.
 */
#include "app/master_data.h"

#include <cstdio>
#include <new>

#include "app/master_scrambler.h"
#include "persistence/read_limits.h"
#include "persistence/text_log.h"
#include "platform/format.h"
#include "platform/host.h"
#include "platform/regular_file.h"

namespace {
// The buffer the file is read through.
constexpr std::size_t kMasterBufferSize = 4096;

// Builds the load for a file that was refused: reason completes the log line, as in "'rosk.cdm'
// not read: not enough memory.", while message is the full text for the clerk.
CMasterLoad Unreadable(const std::string& reason, const std::string& message) {
    CMasterLoad load;
    load.error = EMasterError::Unreadable;
    load.logText = Format("'rosk.cdm' not read: %s.", reason.c_str());
    load.message = message;
    return load;
}
}  // namespace

std::optional<CMasterLoad> ReadMasterDataFile(const std::string& path, const CSettingsStore& settings, bool plain,
                                              CPeople& people, CCatList& cats) {
    CReadOnlyFile file;
    switch (file.Open(path, kMaxMasterFileBytes)) {
        case EFileOpen::Opened: break;
        // No load means there is nothing to report, unlike the refusals below, which carry a
        // message.
        case EFileOpen::CannotOpen: return std::nullopt;
        case EFileOpen::NotRegular:
            return Unreadable(file.Reason(), "Could not open Master data file (rosk.cdm): it is not a regular file.");
        case EFileOpen::TooLarge:
            // The shift by 20 turns the byte limit into whole megabytes for the message.
            return Unreadable(file.Reason(),
                              Format("Master data file (rosk.cdm) is larger than %llu MB and has not been read.",
                                     static_cast<unsigned long long>(kMaxMasterFileBytes >> 20)));
    }
    std::FILE* stream = file.Stream();
    if (!stream) return std::nullopt;
    // The buffer has to be set before the first read from the stream; with a null pointer the
    // library provides it.
    std::setvbuf(stream, nullptr, _IOFBF, kMasterBufferSize);
    try {
        CLineScrambler scrambler = MasterScrambler(settings);
        return LoadMasterFile(stream, scrambler, plain, people, cats);
    } catch (const std::bad_alloc&) {
        // Whatever was read goes again, so that the program can go on.
        people.DeleteAll();
        cats.DeleteAll();
        return Unreadable("not enough memory",
                          "Not enough memory to read Master data file (rosk.cdm); the master lists stay empty.");
    }
}

void ReportMasterLoad(const CMasterLoad& load, CHost& host) {
    if (load.error == EMasterError::None) return;
    // Logged before the box is shown, so the line does not wait for the clerk's answer.
    LogText(load.logText);
    host.MessageBox(load.message, EButtons::Ok, EIcon::Stop);
}
