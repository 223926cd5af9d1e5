#pragma once
// The form as the clerk uses it, for tests: a show copied into a fresh work
// folder, started as the program starts, and scripts of keystrokes
// replayed through the same code as `showrite-cli keys`.
#include <memory>
#include <string>
#include <vector>

#include "headless/form_replay.h"
#include "headless/form_session.h"
#include "headless/menu_runner.h"
#include "headless/recording_device.h"
#include "platform/settings_store.h"
#include "support/temp_dir.h"

class CFormKeys {
public:
    // Starts on a copy of tests/data/shows/<show> at a scale (0: VGA).
    // With a master, tests/data/master/<master> is the work folder's master
    // data file.
    explicit CFormKeys(int scale = 0, const std::string& show = "buckeye.rsk", const std::string& master = {});
    // Starts on copies of the files at these paths (an empty master path:
    // no master data file).
    struct CFiles {
        std::string show;
        std::string master;
        const CClock* clock = nullptr;  // the program's; nullptr: the machine's
    };
    explicit CFormKeys(const CFiles& files, int scale = 0);

    // Replays the script; gives the message and status lines it produced.
    // A script the replay refuses fails the test.
    std::vector<std::string> Keys(const std::string& script);
    // The replay's error for a script it refuses, empty when it ran.
    std::string KeysError(const std::string& script);

    CRoskView& View() { return m_session->View(); }
    CReplayHost& Host() { return m_host; }
    CFormSession& Session() { return *m_session; }
    CMenuRunner& Commands() { return *m_commands; }
    const std::string& Text(int field) { return View().Field(field).Text(); }
    int Current() { return View().CurrentField(); }
    std::string ShowPath() const { return m_dir.File("show.rsk"); }

private:
    void Start(const std::string& show, const std::string& master, int scale, const CClock* clock = nullptr);

    CTempDir m_dir;
    CReplayHost m_host;
    CMemorySettingsStore m_store;
    std::unique_ptr<CFormSession> m_session;
    std::unique_ptr<CMenuRunner> m_commands;
    std::unique_ptr<CRecordingDevice> m_printer;
};
