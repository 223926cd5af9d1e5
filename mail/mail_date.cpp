/*
 * Puts a broken-down local time into mail header form, with the zone offset split into sign, hours
 * and minutes.
 */
#include "mail/mail_date.h"

#include "platform/format.h"

namespace {
const char* const kDayNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const kMonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
}  // namespace

std::string MailDateText(const std::tm& local) {
    long offset = local.tm_gmtoff;
    char sign = offset < 0 ? '-' : '+';
    if (offset < 0) offset = -offset;
    // The sign is already off: -12600 seconds gives 210 minutes, written as "-0330".
    long minutes = offset / 60;
    // An index outside the table falls back to its first name.
    int day = local.tm_wday >= 0 && local.tm_wday < 7 ? local.tm_wday : 0;
    int month = local.tm_mon >= 0 && local.tm_mon < 12 ? local.tm_mon : 0;
    return Format("%s, %02d %s %d %02d:%02d:%02d %c%02ld%02ld", kDayNames[day], local.tm_mday, kMonthNames[month],
                  local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec, sign, minutes / 60, minutes % 60);
}
