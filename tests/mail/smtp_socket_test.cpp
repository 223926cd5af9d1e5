// The mail client's name look-up waits no longer than the connection would.
#include "mail/smtp_socket.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

namespace {

// A name server that does not answer until the test lets it.
std::mutex g_mutex;
std::condition_variable g_changed;
bool g_answer = false;
bool g_answered = false;

int SilentLookUp(const char*, const char*, const addrinfo*, addrinfo** found) {
    std::unique_lock<std::mutex> lock(g_mutex);
    g_changed.wait(lock, [] { return g_answer; });
    *found = nullptr;
    g_answered = true;
    g_changed.notify_all();
    return EAI_AGAIN;
}

void ReleaseNothing(addrinfo*) {}

TEST(SmtpSocket, ALookUpThatDoesNotAnswerEndsAtTheLimit) {
    CSmtpSocket socket;
    socket.SetNameLookup({&SilentLookUp, &ReleaseNothing});
    EXPECT_EQ(socket.Resolve("mail.example.com", "25", std::chrono::milliseconds(300)), ENetResult::kTimedOut);
    EXPECT_EQ(socket.Error(), "the name look-up did not answer in time");
    EXPECT_EQ(socket.Connect(std::chrono::milliseconds(300)), ENetResult::kFailed);  // nothing to connect to

    // The late answer is dropped by the look-up's own thread.
    std::unique_lock<std::mutex> lock(g_mutex);
    g_answer = true;
    g_changed.notify_all();
    g_changed.wait(lock, [] { return g_answered; });
}

TEST(SmtpSocket, TheSystemsLookUpStillAnswers) {
    CSmtpSocket socket;
    EXPECT_EQ(socket.Resolve("localhost", "25", std::chrono::seconds(30)), ENetResult::kOk);
    EXPECT_EQ(socket.Resolve("no-such-host.invalid", "25", std::chrono::seconds(30)), ENetResult::kFailed);
    EXPECT_FALSE(socket.Error().empty());
}

}  // namespace
