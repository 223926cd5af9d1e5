#include "cli/cli_mail_settings.h"

#include <cstdlib>
#include <iostream>

#include "platform/settings_store.h"
#if SHOWRITE_CLI_DRAWS
#include "ui/qt_settings_store.h"
#endif

CMailSettings ReadCliMailSettings() {
#if SHOWRITE_CLI_DRAWS
    CQtSettingsStore store;
#else
    // main hands the mail commands to the tool with Qt, which reads the
    // program's settings file; this store is never read.
    CMemorySettingsStore store;
#endif
    return ReadMailSettings(store);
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
