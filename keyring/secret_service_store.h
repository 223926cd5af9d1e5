#pragma once
// The desktop's keyring (the Secret Service: GNOME Keyring, KWallet) through
// libsecret. Unavailable when no session bus or no keyring is running; then
// the program keeps the password in memory only. The header keeps glib out
// of whoever uses it.
#include <string>

#include "platform/secret_store.h"

class CSecretServiceStore : public CSecretStore {
public:
    // Looks for the keyring at the first use, not before.
    bool IsAvailable() const override;
    bool Lookup(const std::string& account, std::string& secret) override;
    bool Store(const std::string& account, const std::string& secret) override;
    void Forget(const std::string& account) override;

private:
    mutable bool m_checked = false;
    mutable bool m_available = false;
};
