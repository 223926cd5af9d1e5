#include "mail/mail_time_limits.h"

#include "platform/settings_store.h"

namespace {
int ReadSeconds(const CSettingsStore& settings, const char* key, int defaultSeconds) {
    return WaitSecondsOrDefault(settings.GetInt("Settings", key, defaultSeconds), defaultSeconds);
}
}  // namespace

int WaitSecondsOrDefault(int seconds, int defaultSeconds) {
    return seconds >= 1 && seconds <= kMaxWaitSeconds ? seconds : defaultSeconds;
}

CMailTimeLimits ReadMailTimeLimits(const CSettingsStore& settings) {
    CMailTimeLimits limits;
    limits.connectSeconds = ReadSeconds(settings, kSmtpConnectTimeoutKey, kDefaultConnectSeconds);
    limits.replySeconds = ReadSeconds(settings, kSmtpReplyTimeoutKey, kDefaultReplySeconds);
    return limits;
}
