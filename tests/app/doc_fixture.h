#pragma once
// A document in a fresh work folder, with the settings in memory and the
// clerk's messages recorded.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "app/doc_settings.h"
#include "app/document.h"
#include "headless/scripted_host.h"
#include "platform/clock.h"
#include "platform/settings_store.h"
#include "support/temp_dir.h"

inline std::string ShowFixture(const std::string& name) { return std::string(SHOWRITE_TEST_DATA) + "/shows/" + name; }

class CDocTest : public ::testing::Test {
protected:
    CDocTest() : m_settings(m_store, m_dir.File("BACKUP00.rsk")), m_doc(m_host, m_settings, m_clock) { m_dir.WorkIn(); }

    // A copy of a fixture in the work folder, with one text replaced.
    std::string CopyFixture(const std::string& name, const std::string& from = {}, const std::string& to = {}) {
        std::string bytes = CTempDir::ReadFile(ShowFixture(name));
        if (!from.empty()) {
            const std::size_t at = bytes.find(from);
            EXPECT_NE(at, std::string::npos) << from;
            if (at != std::string::npos) bytes.replace(at, from.size(), to);
        }
        const std::string path = m_dir.File(name);
        CTempDir::WriteFile(path, bytes);
        return path;
    }

    CTempDir m_dir;
    CFixedClock m_clock{1018300000};  // April 2002, so trailers and dates of change stay put
    CScriptedHost m_host;
    CMemorySettingsStore m_store;
    CStoreDocSettings m_settings;
    CRoskDoc m_doc;
};
