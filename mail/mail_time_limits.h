#pragma once
// How long the mail client waits: for the connection, and for each reply
// (also for the server to take what is sent). In the settings, section
// "Settings", keys "SMTP Connect Timeout" and "SMTP Reply Timeout", in
// seconds; a missing value, or one outside 1 to 3600, means the default.
// The client itself counts milliseconds, so that tests need not wait whole
// seconds for a silent server.
#include <chrono>

class CSettingsStore;

inline constexpr const char* kSmtpConnectTimeoutKey = "SMTP Connect Timeout";
inline constexpr const char* kSmtpReplyTimeoutKey = "SMTP Reply Timeout";
inline constexpr int kDefaultConnectSeconds = 30;
inline constexpr int kDefaultReplySeconds = 60;
inline constexpr int kMaxWaitSeconds = 3600;

struct CMailTimeLimits {
    std::chrono::milliseconds connect = std::chrono::seconds(kDefaultConnectSeconds);
    std::chrono::milliseconds reply = std::chrono::seconds(kDefaultReplySeconds);
};

CMailTimeLimits ReadMailTimeLimits(const CSettingsStore& settings);

// seconds when it is within 1 to kMaxWaitSeconds, otherwise defaultSeconds.
int WaitSecondsOrDefault(int seconds, int defaultSeconds);

// limit when it is more than nothing and at most kMaxWaitSeconds, otherwise
// defaultSeconds.
std::chrono::milliseconds WaitOrDefault(std::chrono::milliseconds limit, int defaultSeconds);
