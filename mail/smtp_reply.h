#pragma once
// Framing of the server's replies. A reply is complete only at the line end
// of its last line: "250-" lines announce more, "250 " (or a line without
// the dash) is the last. One read from the socket may hold part of a line,
// or more than one reply.
#include <cstddef>
#include <string_view>

// The length of the first complete reply in what has been received so far,
// up to and including its last line end; 0 while it is still incomplete.
size_t SmtpReplyLength(std::string_view received);

// The three-digit code that starts the reply's last line; 0 when that line
// does not start with three digits.
int SmtpReplyCode(std::string_view reply);

// What a command may be answered with for the dialogue to go on: 220 for
// the greeting and after STARTTLS, 354 and only 354 after DATA, 235 when a
// log-in is done, 334 for its challenges, 2xx for everything else (MAIL,
// RCPT, EHLO, the end of the data, QUIT). A server that answers 250 to DATA
// never reads the text as a message, so going on would send it as commands.
enum class ESmtpExpect { kPositive, kReady, kData, kLoggedIn, kChallenge };

bool SmtpReplyFits(ESmtpExpect expect, int code);
