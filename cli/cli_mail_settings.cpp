#include "cli/cli_mail_settings.h"

#include <cstdlib>
#include <iostream>
#include <memory>

#include "cli/cli_qt.h"
#include "platform/settings_store.h"

CMailSettings ReadCliMailSettings(CCliContext& context) {
    // The tool without Qt hands the mail commands to the tool with Qt, which
    // reads the program's settings file; this store is never read.
    if (!context.qt) return ReadMailSettings(CMemorySettingsStore());
    const std::unique_ptr<const CSettingsStore> store = context.qt->ProgramSettings();
    return ReadMailSettings(*store);
}

std::string ReadCliMailPassword() {
    std::string password;
    if (const char* given = std::getenv(kSmtpPasswordVariable)) {
        password = given;
        // Programs started from here need not see it.
        unsetenv(kSmtpPasswordVariable);
        return password;
    }
    std::getline(std::cin, password);
    if (!password.empty() && password.back() == '\r') password.pop_back();
    return password;
}
