// A keyed session's start on a show that does not open: refused with the
// open's own message before the program starts (no lock, no master data
// file read, no settings written, no message box).
#include "headless/form_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/doc_settings.h"
#include "app/document.h"
#include "headless/scripted_host.h"
#include "platform/settings_store.h"
#include "support/temp_dir.h"

namespace {

// A directory is listed in no fixed order, so the names are sorted to make two listings
// comparable. Subfolders are named but not entered.
std::vector<std::string> Names(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// Each damaged file is opened twice, first by a document alone and then by a session, and both
// must give the same message. The folder, the host and the settings must show no trace of the
// session's attempt.
TEST(FormSessionStart, AShowThatDoesNotOpenIsRefusedBeforeAnythingStarts) {
    const std::string good = CTempDir::ReadFile(std::string(SHOWRITE_TEST_DATA) + "/shows/buckeye.rsk");
    std::string changedByte = good;
    // The replacement always differs from the byte it replaces, and the file keeps its length.
    changedByte[good.size() / 2] = changedByte[good.size() / 2] == '7' ? '8' : '7';
    struct CCase {
        const char* what;
        bool write;
        std::string bytes;
    };
    const CCase cases[] = {
        {"no file", false, ""},
        {"empty file", true, ""},
        {"a byte changed", true, changedByte},
        {"cut short", true, good.substr(0, good.size() * 2 / 3)},
        {"no trailer", true, good.substr(0, good.rfind("#$"))},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.what);
        CTempDir dir;
        dir.WorkIn();
        // With the master file in place, its absence cannot be what stops the start.
        std::filesystem::copy_file(std::string(SHOWRITE_TEST_DATA) + "/master/master.cdm", dir.File("rosk.cdm"));
        const std::string show = dir.File("show.rsk");
        if (c.write) CTempDir::WriteFile(show, c.bytes);
        // Taken once the input files are there and before either open, so any file left behind by
        // one of them shows up at the end.
        const std::vector<std::string> before = Names(dir.Path());

        // What the open itself says of the file, on a document of its own.
        CScriptedHost sideHost;
        // The side document has its own host and settings, which keeps its messages and writes out
        // of the session's counts.
        CMemorySettingsStore sideStore;
        CStoreDocSettings sideSettings(sideStore, dir.File("unused"));
        std::string expected;
        {
            CRoskDoc side(sideHost, sideSettings);
            ASSERT_NE(side.OpenQuietly(show, expected), EOpenStatus::Opened);
        }
        // Two empty messages would compare equal below, so the open must have said something.
        ASSERT_FALSE(expected.empty());

        CScriptedHost host;
        CMemorySettingsStore store;
        std::string message;
        {
            // The session is gone before the checks run, so they also cover whatever its
            // destruction does.
            CFormSession session(host, store, nullptr, SystemClock());
            EXPECT_FALSE(session.Start(show, 0, message));
        }
        EXPECT_EQ(message, expected);
        EXPECT_TRUE(host.Messages().empty());
        EXPECT_TRUE(host.StatusTexts().empty());
        EXPECT_EQ(store.WriteCount(), 0);
        EXPECT_EQ(Names(dir.Path()), before);
    }
}

}  // namespace
