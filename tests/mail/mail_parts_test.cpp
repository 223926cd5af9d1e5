// The small pieces of the mail client that need no server: the server
// setting, the time limit settings, and where a reply ends.
#include <gtest/gtest.h>

#include <string>

#include "mail/mail_server.h"
#include "mail/mail_time_limits.h"
#include "mail/smtp_reply.h"
#include "platform/settings_store.h"

namespace {

TEST(MailServer, NameWithOrWithoutPort) {
    struct CCase {
        const char* setting;
        const char* host;
        const char* port;
    };
    const CCase cases[] = {
        {"smtp.club.example", "smtp.club.example", "25"},
        {"127.0.0.1:2525", "127.0.0.1", "2525"},
        {"[::1]:2525", "::1", "2525"},
        {"[::1]", "::1", "25"},
        {"::1", "::1", "25"},
        {"smtp.club.example:mail", "smtp.club.example:mail", "25"},
        {"smtp.club.example:", "smtp.club.example:", "25"},
    };
    for (const CCase& c : cases) {
        CMailServer server = ParseMailServer(c.setting);
        EXPECT_EQ(server.host, c.host) << c.setting;
        EXPECT_EQ(server.port, c.port) << c.setting;
    }
}

TEST(MailTimeLimits, SettingsOrDefaults) {
    struct CCase {
        const char* connect;  // nullptr: not in the settings
        const char* reply;
        int connectSeconds;
        int replySeconds;
    };
    const CCase cases[] = {
        {nullptr, nullptr, 30, 60}, {"5", "120", 5, 120},   {"0", "-4", 30, 60},
        {"soon", "3601", 30, 60},   {"3600", "1", 3600, 1},
    };
    for (const CCase& c : cases) {
        CMemorySettingsStore settings;
        if (c.connect) settings.SetText("Settings", "SMTP Connect Timeout", c.connect);
        if (c.reply) settings.SetText("Settings", "SMTP Reply Timeout", c.reply);
        CMailTimeLimits limits = ReadMailTimeLimits(settings);
        EXPECT_EQ(limits.connect, std::chrono::seconds(c.connectSeconds)) << (c.connect ? c.connect : "-");
        EXPECT_EQ(limits.reply, std::chrono::seconds(c.replySeconds)) << (c.reply ? c.reply : "-");
    }
}

// The client's own limits, as a test gives them: anything above nothing up
// to the longest wait the settings allow, otherwise the default.
TEST(MailTimeLimits, ClientLimitsOrDefaults) {
    using std::chrono::milliseconds;
    const struct {
        milliseconds given;
        milliseconds kept;
    } cases[] = {
        {milliseconds(300), milliseconds(300)},
        {milliseconds(1), milliseconds(1)},
        {std::chrono::seconds(kMaxWaitSeconds), std::chrono::seconds(kMaxWaitSeconds)},
        {std::chrono::seconds(kMaxWaitSeconds) + milliseconds(1), std::chrono::seconds(kDefaultReplySeconds)},
        {milliseconds(0), std::chrono::seconds(kDefaultReplySeconds)},
        {milliseconds(-5), std::chrono::seconds(kDefaultReplySeconds)},
    };
    for (const auto& c : cases) EXPECT_EQ(WaitOrDefault(c.given, kDefaultReplySeconds), c.kept) << c.given.count();
}

TEST(SmtpReply, EndsAtTheLineEndOfItsLastLine) {
    struct CCase {
        std::string received;
        size_t length;
        int code;
    };
    const CCase cases[] = {
        {"250 ok\r\n", 8, 250},
        {"250 ok", 0, 250},
        {"250 ok\r", 0, 250},
        {"250-first\r\n", 0, 250},
        {"250-first\r\n250 last\r\n", 21, 250},
        {"250-first\r\n250 last\r\n221 next\r\n", 21, 250},
        {"250-first\r\n451 last\r\n", 21, 451},
        {"250\r\n", 5, 250},
        {"hello there\r\n", 13, 0},
        {"25 short\r\n", 10, 0},
    };
    for (const CCase& c : cases) {
        EXPECT_EQ(SmtpReplyLength(c.received), c.length) << c.received;
        std::string reply = c.length ? c.received.substr(0, c.length) : c.received;
        EXPECT_EQ(SmtpReplyCode(reply), c.code) << c.received;
    }
}

}  // namespace
