#pragma once
// Email Confirmed (F11) once the form's Confirm Entry went through: the
// confirmation of the confirm list as one plain-text mail to the first
// listed owner with an address, composed through the report frame's line
// operations (so tab stops give the printed columns), logged in "sent.txt",
// with "email.txt" appended. A mail the server refused at any step is not
// reported as sent and leaves the list as it was; the clerk is told why.
// Its block in "sent.txt" is written once the server has answered, and
// ends with "*** NOT SENT" unless the server took the mail.
#include <functional>
#include <string>

#include "mail/mail_settings.h"
#include "mail/mail_time_limits.h"
#include "mail/send_mail.h"

class CConfirmList;
class CHost;
class CReportFrame;
class CRoskDoc;

inline constexpr const char* kSentLogName = "sent.txt";
inline constexpr const char* kEmailAppendixName = "email.txt";
inline constexpr const char* kNoClerkAddress = "No email address set for entry clerk.";
inline constexpr const char* kNoDestination = "no destination email address.";
inline constexpr const char* kNotSent = "The confirmation was not sent.";

// The cover dialog: shown with the number of entries, who the mail goes to
// ("Jane Smith <jane@example.com>") and the text to start from; gives false
// when the clerk closed it without Send, else the text.
using CAskCoverText = std::function<bool(int entries, const std::string& recipient, std::string& cover)>;

// The notice for an entry that came by e-mail.
extern const char* const kEmailEntryNotice;

enum class EEmailOutcome { NothingSent, Refused, Sent };

struct CEmailResult {
    EEmailOutcome outcome = EEmailOutcome::NothingSent;
    // Refused: why, in words for the clerk (as the message box said it).
    EMailFailure failureKind = EMailFailure::kNone;
    std::string failure;
    // Sent and the clearing question answered Yes: the list was grouped;
    // saved tells whether the show data file then was.
    bool grouped = false;
    bool saved = false;
};

CEmailResult EmailConfirmed(CRoskDoc& document, CConfirmList& list, CHost& host, CReportFrame& frame,
                            const std::string& server, CMailTimeLimits limits, const CAskCoverText& askCover);
// Through the program's mail settings; password is for the settings' user
// (empty without a log-in).
CEmailResult EmailConfirmed(CRoskDoc& document, CConfirmList& list, CHost& host, CReportFrame& frame,
                            const CMailSettings& settings, const std::string& password, const CAskCoverText& askCover);
