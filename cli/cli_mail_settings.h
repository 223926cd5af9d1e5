#pragma once
// The mail settings for a subcommand that sends mail: the program's own
// settings file (the tool with Qt reads it), and the password for the
// settings' user from SHOWRITE_SMTP_PASSWORD or the first line of standard
// input, never from the command line, where any user of the machine could
// read it.
#include <string>

#include "cli/command.h"
#include "mail/mail_settings.h"

inline constexpr const char* kSmtpPasswordVariable = "SHOWRITE_SMTP_PASSWORD";

CMailSettings ReadCliMailSettings(CCliContext& context);

// The variable is taken out of the environment once read.
std::string ReadCliMailPassword();
