/*
 * Reads the two waiting times and holds them to their range. The checks are separate functions, in
 * seconds for stored values and in milliseconds for limits set in code.
 */
#include "mail/mail_time_limits.h"

#include "platform/settings_store.h"

namespace {
int ReadSeconds(const CSettingsStore& settings, const char* key, int defaultSeconds) {
    // The default serves twice, for a missing key and for a value out of range: 0 or 4000 with
    // default 30 gives 30.
    return WaitSecondsOrDefault(settings.GetInt("Settings", key, defaultSeconds), defaultSeconds);
}
}  // namespace

int WaitSecondsOrDefault(int seconds, int defaultSeconds) {
    return seconds >= 1 && seconds <= kMaxWaitSeconds ? seconds : defaultSeconds;
}

std::chrono::milliseconds WaitOrDefault(std::chrono::milliseconds limit, int defaultSeconds) {
    if (limit > std::chrono::milliseconds::zero() && limit <= std::chrono::seconds(kMaxWaitSeconds)) return limit;
    return std::chrono::seconds(defaultSeconds);
}

CMailTimeLimits ReadMailTimeLimits(const CSettingsStore& settings) {
    CMailTimeLimits limits;
    limits.connect = std::chrono::seconds(ReadSeconds(settings, kSmtpConnectTimeoutKey, kDefaultConnectSeconds));
    limits.reply = std::chrono::seconds(ReadSeconds(settings, kSmtpReplyTimeoutKey, kDefaultReplySeconds));
    return limits;
}
