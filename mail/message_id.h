#pragma once
// The "Message-ID" of one mail: "LEFT.YYYYMMDDHHMMSS.RANDOM@DOMAIN", valid
// as the mail standard wants it (no blanks, nothing above 127) and unique
// even for mails of one exhibitor sent in the same second: the time stamp
// (universal time) and 64 random bits make it so. DOMAIN is the sender's,
// so the id says where it comes from; a sender without a usable domain
// gives "showrite.invalid".
#include <ctime>
#include <string>

// left: what a reader should see first (the exhibitor number); anything in
// it that a message id cannot hold is dropped.
std::string MakeMessageId(const std::string& left, const std::string& senderAddress, std::time_t now);

// A dot-atom of the mail standard: letters, digits and !#$%&'*+-/=?^_`{|}~
// in parts that dots separate, none of them empty.
bool IsDotAtom(const std::string& text);
