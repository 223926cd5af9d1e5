#pragma once
// An application object in a fresh work folder: settings in memory, the
// clerk's messages recorded, the printer and About box asked of a
// recording window system.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <memory>
#include <string>
#include <vector>

#include "app/app_host.h"
#include "app/rosk_app.h"
#include "doc_fixture.h"
#include "headless/scripted_host.h"
#include "platform/clock.h"
#include "platform/settings_store.h"
#include "support/temp_dir.h"

class CRecordingAppHost : public CAppHost {
public:
    bool SelectPrinterNamed(const std::string& name) override {
        printers.push_back(name);
        return true;
    }
    void RunPrintSetup() override { ++printSetups; }
    void ShowAbout(const std::string& title, const std::string& text) override { about.push_back(title + "|" + text); }

    std::vector<std::string> printers;
    int printSetups = 0;
    std::vector<std::string> about;
};

// Moves the file's modification time on, as another program's write would.
inline void TouchLater(const std::string& path, std::time_t seconds) {
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    const struct timespec times[2] = {{0, UTIME_OMIT}, {info.st_mtime + seconds, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

class CAppTest : public ::testing::Test {
protected:
    CAppTest() { m_dir.WorkIn(); }

    // A copy of a fixture show in the work folder, with one text replaced.
    std::string CopyShow(const std::string& fixture, const std::string& as, const std::string& from = {},
                         const std::string& to = {}) {
        std::string bytes = CTempDir::ReadFile(ShowFixture(fixture));
        if (!from.empty()) {
            const std::size_t at = bytes.find(from);
            EXPECT_NE(at, std::string::npos) << from;
            if (at != std::string::npos) bytes.replace(at, from.size(), to);
        }
        const std::string path = m_dir.File(as);
        CTempDir::WriteFile(path, bytes);
        return path;
    }

    CRoskApp& MakeApp() {
        m_app = std::make_unique<CRoskApp>(m_host, m_store, &m_appHost, m_clock);
        return *m_app;
    }
    // A started application; the test fails when start-up refuses.
    CRoskApp& StartApp(const std::string& commandLineFile = {}) {
        CRoskApp& app = MakeApp();
        EXPECT_TRUE(app.StartUp(commandLineFile));
        return app;
    }
    // Every message text shown so far.
    std::vector<std::string> MessageTexts() const {
        std::vector<std::string> texts;
        for (const CRecordedMessage& message : m_host.Messages()) texts.push_back(message.text);
        return texts;
    }

    CTempDir m_dir;
    CFixedClock m_clock{1018300000};
    CScriptedHost m_host;
    CMemorySettingsStore m_store;
    CRecordingAppHost m_appHost;
    std::unique_ptr<CRoskApp> m_app;
};
