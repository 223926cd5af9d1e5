// The small pieces of the mail client that need no server: the server
// setting, the mail settings, the time limit settings, where a reply ends,
// what EHLO offers and the quoted-printable text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mail/mail_server.h"
#include "mail/mail_settings.h"
#include "mail/mail_time_limits.h"
#include "mail/message_id.h"
#include "mail/quoted_printable.h"
#include "mail/smtp_extensions.h"
#include "mail/smtp_reply.h"
#include "platform/settings_store.h"

namespace {

// Checks the parsing and formatting helpers of the mail client through their return values alone,
// without opening a connection. Most tests run a table of inputs against expected results, and the
// settings tests use a store in memory, so no settings file is touched. Together they fix what the
// client relies on: how a server name and its limits are read, when a reply is complete and
// whether it fits its command, and how text and message ids are made fit for mail.
TEST(MailServer, NameWithOrWithoutPort) {
    struct CCase {
        const char* setting;
        const char* host;
        const char* port;
    };
    // A port is split off only when it is a number after a single colon or after brackets. So
    // "::1" is a host as a whole, and "smtp.club.example:mail" keeps its odd ending in the host,
    // where it shows up in an error instead of quietly becoming port 25 of another name.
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
    // Whole seconds from 1 to 3600 are taken. Anything else gives the default of 30 or 60 and is
    // not moved to the nearest limit: "3601" becomes 60, not 3600.
    const CCase cases[] = {
        {nullptr, nullptr, 30, 60}, {"5", "120", 5, 120},   {"0", "-4", 30, 60},
        {"soon", "3601", 30, 60},   {"3600", "1", 3600, 1},
    };
    for (const CCase& c : cases) {
        // A new store for each case, so that a nullptr really means a missing setting and not the
        // value of the case before.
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
    // One millisecond above the longest wait already falls back to the default passed in, and so
    // do zero and negative waits.
    for (const auto& c : cases) EXPECT_EQ(WaitOrDefault(c.given, kDefaultReplySeconds), c.kept) << c.given.count();
}

TEST(SmtpReply, EndsAtTheLineEndOfItsLastLine) {
    struct CCase {
        std::string received;
        // The bytes up to and including the line end of the reply's last line, or 0 while more
        // must be read. "250-first" and "250 last" with their line ends are 11 + 10 = 21, and a
        // following "221 next" is left for the next command.
        size_t length;
        // Taken from the last line, so 250 followed by 451 counts as 451. A line without a
        // three-digit code gives 0 but still has a length, so the client does not go on waiting
        // for it.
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
        // An incomplete reply is passed on whole and can yield a code too, as "250 ok" does. The
        // code therefore says nothing about completeness; the length has to be looked at first.
        std::string reply = c.length ? c.received.substr(0, c.length) : c.received;
        EXPECT_EQ(SmtpReplyCode(reply), c.code) << c.received;
    }
}

TEST(MailSettings, ReadBackAsWrittenAndUnknownWordsAreNone) {
    CMemorySettingsStore store;
    CMailSettings empty = ReadMailSettings(store);
    EXPECT_EQ(empty.security, EMailSecurity::kNone);
    EXPECT_EQ(empty.port, 0);
    CMailSettings mail;
    mail.server = "smtp.club.example";
    mail.port = 2587;
    mail.security = EMailSecurity::kStartTls;
    mail.user = "clerk@club.example";
    mail.caFile = "/etc/club-ca.pem";
    WriteMailSettings(store, mail);
    EXPECT_EQ(store.GetText("Settings", "SMTP", ""), "smtp.club.example");
    EXPECT_EQ(store.GetText("Settings", "SMTP Security", ""), "starttls");
    CMailSettings back = ReadMailSettings(store);
    EXPECT_EQ(back.server, mail.server);
    EXPECT_EQ(back.port, mail.port);
    EXPECT_EQ(back.security, mail.security);
    EXPECT_EQ(back.user, mail.user);
    EXPECT_EQ(back.caFile, mail.caFile);
    // Writing the same again writes nothing.
    int writes = store.WriteCount();
    // What was read back is written once more, and the count must stand still: a value equal to
    // the stored one is left alone.
    WriteMailSettings(store, back);
    EXPECT_EQ(store.WriteCount(), writes);
    // The words are matched with their exact case, so "STARTTLS" is as unknown as "ssl", although
    // "starttls" is the word that was written above.
    for (const char* word : {"STARTTLS", "ssl", ""}) EXPECT_EQ(MailSecurityOf(word), EMailSecurity::kNone) << word;
    store.SetText("Settings", "SMTP Port", "70000");
    // 70000 is above the highest port, 65535. It reads as 0, the same as no port at all, and is
    // not cut down to 4464.
    EXPECT_EQ(ReadMailSettings(store).port, 0);
    EXPECT_EQ(DefaultMailPort(EMailSecurity::kImplicitTls), 465);
    EXPECT_EQ(DefaultMailPort(EMailSecurity::kStartTls), 587);
    // ParseMailServer fills in 25 when the port is missing, so the port alone cannot tell a typed
    // 25 from the default; portGiven can.
    EXPECT_TRUE(ParseMailServer("a.example:2525").portGiven);
    EXPECT_FALSE(ParseMailServer("a.example").portGiven);
}

TEST(SmtpExtensions, ReadFromTheLinesAfterTheGreeting) {
    // The offers are found in any case of letters, as "8bitmime" shows, and methods the client has
    // no flag for, such as XOAUTH2, are passed over.
    CSmtpExtensions found = ParseEhloReply(
        "250-mail.example greets you, STARTTLS fan\r\n250-SIZE 35882577\r\n250-8bitmime\r\n"
        "250-AUTH LOGIN PLAIN XOAUTH2\r\n250-STARTTLS\r\n250 HELP\r\n");
    EXPECT_TRUE(found.startTls);
    EXPECT_TRUE(found.eightBitMime);
    EXPECT_TRUE(found.authPlain);
    EXPECT_TRUE(found.authLogin);
    EXPECT_EQ(found.size, 35882577u);
    // A word in the greeting line is no offer; AUTH=LOGIN is an old spelling.
    CSmtpExtensions few = ParseEhloReply("250-STARTTLS 8BITMIME\r\n250-AUTH=LOGIN\r\n250 SIZE\r\n");
    EXPECT_FALSE(few.startTls);
    EXPECT_FALSE(few.eightBitMime);
    EXPECT_TRUE(few.authLogin);
    EXPECT_FALSE(few.authPlain);
    // SIZE without a number is no limit to hold to, and reads as 0 just like a missing SIZE.
    EXPECT_EQ(few.size, 0u);
}

TEST(QuotedPrintable, EncodesWhatSevenBitCannotCarry) {
    struct CCase {
        std::string line;
        std::vector<std::string> encoded;
    };
    // An encoded line has at most 76 characters, including the "=" of a soft break, so 77 letters
    // become 75 and "=", then two more. After 74 letters the three characters of "=E9" no longer
    // fit before the break and move down together. A blank or tab at the end is escaped because it
    // could be lost on the way, and an empty line still gives one line.
    const CCase cases[] = {
        {"plain text", {"plain text"}},
        {"", {""}},
        {"J\xF6rg = 100%", {"J=F6rg =3D 100%"}},
        {"trailing blank ", {"trailing blank=20"}},
        {"tab\t", {"tab=09"}},
        {"\x01\x7F", {"=01=7F"}},
        {std::string(76, 'a'), {std::string(76, 'a')}},
        {std::string(77, 'a'), {std::string(75, 'a') + "=", "aa"}},
        // An escape is never split by a soft break.
        {std::string(74, 'a') + "\xE9" + "b", {std::string(74, 'a') + "=", "=E9b"}},
    };
    for (const CCase& c : cases) EXPECT_EQ(QuotedPrintableLines(c.line), c.encoded) << c.line;
}

TEST(QuotedPrintable, HeaderWordsOnlyForEightBitText) {
    EXPECT_EQ(EncodedWords("Cat Club"), "Cat Club");
    // In a header word a blank is written as "_", so a real underscore has to be escaped, as do
    // "=" and "?", which have a meaning of their own there.
    EXPECT_EQ(EncodedWords("Ren\xE9 = a_b?"), "=?ISO-8859-1?Q?Ren=E9_=3D_a=5Fb=3F?=");
    std::string words = EncodedWords(std::string(60, 'x') + "\xFC");
    // An encoded word may have 75 characters: 15 for the opening, 58 letters and 2 for the end.
    // The rest goes into a second word, and a reader drops the blank between the two, so the text
    // joins up again.
    EXPECT_EQ(words, "=?ISO-8859-1?Q?" + std::string(58, 'x') + "?= =?ISO-8859-1?Q?xx=FC?=");
}

TEST(SmtpReply, EachCommandHasTheRepliesItMayGet) {
    struct CCase {
        ESmtpExpect expect;
        std::vector<int> fit;
        std::vector<int> unfit;
    };
    // Only kPositive takes a whole class, 200 to 299; the others want one exact code. Even a
    // friendly 250 is wrong where 354 is due, and 0, the code of an unreadable reply, fits
    // nothing.
    const CCase cases[] = {
        {ESmtpExpect::kPositive, {200, 221, 250, 251, 299}, {0, 199, 334, 354, 421, 550}},
        {ESmtpExpect::kReady, {220}, {221, 250, 354, 421}},
        {ESmtpExpect::kData, {354}, {250, 334, 451, 554}},
        {ESmtpExpect::kLoggedIn, {235}, {250, 334, 535}},
        {ESmtpExpect::kChallenge, {334}, {235, 250, 354}},
    };
    for (const CCase& c : cases) {
        for (int code : c.fit) EXPECT_TRUE(SmtpReplyFits(c.expect, code)) << code;
        for (int code : c.unfit) EXPECT_FALSE(SmtpReplyFits(c.expect, code)) << code;
    }
}

TEST(MessageId, ValidWhateverTheNumberAndTheSenderHold) {
    struct CCase {
        const char* left;
        const char* sender;
        const char* start;
        const char* domain;
    };
    const CCase cases[] = {
        {"12", "clerk@club.example", "12.", "club.example"},
        {"12 Club F\xE9lin", "clerk@club.example", "12ClubFlin.", "club.example"},
        {"", "clerk@club.example", "", "club.example"},
        {"7", "clerk", "7.", "showrite.invalid"},
        {"7", "clerk@my club.example", "7.", "showrite.invalid"},
        {"7", "clerk@club..example", "7.", "showrite.invalid"},
        {"7", "clerk@caf\xE9.example", "7.", "showrite.invalid"},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.sender);
        const std::string id = MakeMessageId(c.left, c.sender, 1018300000);
        // 1018300000 seconds is 2002-04-08 21:06:40 in UTC, so the result does not depend on the
        // machine's time zone. Only this beginning is compared, because what follows differs from
        // call to call.
        const std::string expected = std::string(c.start) + "20020408210640.";
        EXPECT_EQ(id.substr(0, expected.size()), expected) << id;
        EXPECT_EQ(id.substr(id.find('@') + 1), c.domain);
        EXPECT_TRUE(IsDotAtom(id.substr(0, id.find('@')))) << id;
    }
    // The same number in the same second: two ids all the same.
    EXPECT_NE(MakeMessageId("7", "a@b.example", 1), MakeMessageId("7", "a@b.example", 1));
    for (const char* bad : {"", ".a", "a.", "a..b", "a b", "a@b", "caf\xE9"}) EXPECT_FALSE(IsDotAtom(bad)) << bad;
    EXPECT_TRUE(IsDotAtom("a.b-c_d"));
}

}  // namespace
