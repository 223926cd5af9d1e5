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

// 2xx and 3xx go on; 4xx (try later), 5xx and replies without a code do not.
inline bool SmtpReplyIsSuccess(int code) { return code >= 200 && code <= 399; }
