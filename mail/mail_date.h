#pragma once
// The text of the "Date" header: "Fri, 04 Jul 2025 12:30:05 -0400". Day and
// month names are English whatever the locale says, and the offset is the
// one in force at that moment (daylight saving included), with its minutes.
#include <ctime>
#include <string>

// local: broken-down local time with tm_gmtoff set, as CClock::Local gives.
std::string MailDateText(const std::tm& local);
