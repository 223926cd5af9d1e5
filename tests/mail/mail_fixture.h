#pragma once
// What every mail test starts from: a fresh work folder as the current
// directory, where the text log "trace.txt" lands, and the addresses of
// the entry clerk and of an owner.
#include <gtest/gtest.h>

#include <string>

#include "mail/send_mail.h"
#include "persistence/text_log.h"
#include "support/temp_dir.h"

namespace mailtest {

class CMailTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_work.WorkIn();
        LogResetName();
    }

    std::string LogText() const { return CTempDir::ReadFile(m_work.File("trace.txt")); }

    static void Address(CSendMail& mail) {
        mail.SetSender("clerk@club.example");
        mail.SetRecipient("owner@home.example");
    }

    CTempDir m_work;
};

}  // namespace mailtest
