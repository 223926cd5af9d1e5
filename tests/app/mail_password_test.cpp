// The run's mail password: from the keyring when one holds it, otherwise
// asked once and kept for the run; "remember" reaches only a running keyring.
#include "app/mail_password.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/secret_store.h"

namespace {

// A keyring that may be down; the memory store does the keeping.
class CTestKeyring : public CMemorySecretStore {
public:
    // Only this answer is overridden; storing and looking up stay as the memory store does them.
    bool IsAvailable() const override { return m_running; }
    bool m_running = true;
};

// Each case asks for the same account three times and then for another one, counting how often the
// question is put.
TEST(MailPassword, AskedOnceThenKeptForTheRun) {
    struct CCase {
        const char* name;
        bool keyring;
        bool running;
        const char* inKeyring;  // nullptr: nothing stored
        int asks;
    };
    const CCase cases[] = {
        {"no keyring", false, false, nullptr, 1},
        {"keyring not running", true, false, "from keyring", 1},
        {"keyring without the password", true, true, nullptr, 1},
        {"keyring holds it", true, true, "from keyring", 0},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        CTestKeyring keyring;
        keyring.m_running = c.running;
        // The password is filed under the key Account() makes from server and user, the same pair
        // Get is given below.
        if (c.inKeyring) keyring.Store(CMailPassword::Account("smtp.example", "clerk"), c.inKeyring);
        CMailPassword passwords(c.keyring ? &keyring : nullptr);
        int asks = 0;
        auto ask = [&asks](std::string& password) {
            ++asks;
            password = "typed";
            return true;
        };
        std::string password;
        // The first send may put the question; the two after it must be served from what the run
        // kept, so the count stays at 0 or 1.
        for (int send = 0; send < 3; ++send) {
            ASSERT_TRUE(passwords.Get("smtp.example", "clerk", ask, password));
            // A count above zero means the password was typed. A case with a null inKeyring always
            // asks, so the null is not compared here.
            EXPECT_EQ(password, asks ? "typed" : c.inKeyring);
        }
        EXPECT_EQ(asks, c.asks);
        // Another account is another password.
        EXPECT_TRUE(passwords.Get("smtp.example", "other", ask, password));
        EXPECT_EQ(asks, c.asks + 1);
    }
}

TEST(MailPassword, CancelledQuestionAndNoUserGiveNone) {
    CMailPassword passwords(nullptr);
    // Starts filled, to show that a cancelled question empties the caller's string instead of
    // leaving the old text in it.
    std::string password = "left over";
    EXPECT_FALSE(passwords.Get(
        "smtp.example", "clerk", [](std::string&) { return false; }, password));
    EXPECT_EQ(password, "");
    EXPECT_FALSE(passwords.Get("smtp.example", "clerk", nullptr, password));
    bool asked = false;
    // With no user name the question is not even put: asking would set the flag and return true.
    EXPECT_FALSE(passwords.Get(
        "smtp.example", "", [&asked](std::string&) { return asked = true; }, password));
    EXPECT_FALSE(asked);
}

TEST(MailPassword, RememberReachesOnlyARunningKeyring) {
    CTestKeyring keyring;
    CMailPassword passwords(&keyring);
    const std::string account = CMailPassword::Account("smtp.example", "clerk");
    std::string stored;
    passwords.Set("smtp.example", "clerk", "first", true);
    ASSERT_TRUE(keyring.Lookup(account, stored));
    EXPECT_EQ(stored, "first");
    // Not remembered: the keyring forgets, the run keeps it.
    passwords.Set("smtp.example", "clerk", "second", false);
    EXPECT_FALSE(keyring.Lookup(account, stored));
    std::string password;
    // The null question and the emptied keyring leave the run's own copy as the one place this can
    // come from.
    EXPECT_TRUE(passwords.Get("smtp.example", "clerk", nullptr, password));
    EXPECT_EQ(password, "second");
    // The keyring is down just for the Set. It is up again before the lookup, so a miss means that
    // nothing was stored, not that the keyring could not answer.
    keyring.m_running = false;
    passwords.Set("smtp.example", "clerk", "third", true);
    keyring.m_running = true;
    EXPECT_FALSE(keyring.Lookup(account, stored));
}

}  // namespace
