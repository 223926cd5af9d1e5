/*
 * Starts a form session on copies of a show and an optional master file, then replays key scripts
 * against it. Both constructors end in Start, which builds the session before the menu runner that
 * refers to it. Successive scripts act on the same session, while the host's log is cleared for
 * each Keys call.
 */
#include "support/form_keys.h"

#include <gtest/gtest.h>

#include <filesystem>

CFormKeys::CFormKeys(int scale, const std::string& show, const std::string& master) {
    // An empty master must stay empty, without the folder prefix, because Start takes that as no
    // master.
    Start(std::string(SHOWRITE_TEST_DATA) + "/shows/" + show,
          master.empty() ? std::string() : std::string(SHOWRITE_TEST_DATA) + "/master/" + master, scale);
}

CFormKeys::CFormKeys(const CFiles& files, int scale) { Start(files.show, files.master, scale, files.clock); }

void CFormKeys::Start(const std::string& show, const std::string& master, int scale, const CClock* clock) {
    m_dir.WorkIn();
    std::filesystem::copy_file(show, ShowPath());
    if (!master.empty()) std::filesystem::copy_file(master, m_dir.File("rosk.cdm"));
    m_session = std::make_unique<CFormSession>(m_host, m_store, nullptr, clock ? *clock : SystemClock());
    m_commands = std::make_unique<CMenuRunner>(*m_session, m_host, m_store);
    // What a script prints goes to a recording of the letter printer's pages.
    m_commands->SetPrinter([this](const CReportRequest&, std::string&) {
        // Each request replaces the previous recording, ending the life of the pointer handed out
        // for it.
        m_printer = std::make_unique<CRecordingDevice>(CRecordingDevice::LetterCaps(600));
        return m_printer.get();
    });
    std::string message;
    EXPECT_TRUE(m_session->Start(ShowPath(), scale, message)) << message;
    m_host.ClearLog();
}

std::vector<std::string> CFormKeys::Keys(const std::string& script) {
    m_host.ClearLog();
    EXPECT_EQ(KeysError(script), "") << script;
    return m_host.Log();
}

std::string CFormKeys::KeysError(const std::string& script) {
    std::vector<CScriptStep> steps;
    std::string error;
    // A script that fails to parse replays no step.
    if (!ParseFormScript(script, steps, error)) return error;
    if (!ReplayFormScript(*m_session, m_host, steps, error)) return error;
    return std::string();
}
