#pragma once
// The mail password for the run: from the keyring when one is running and
// holds it, else the one given earlier in this run, else asked for once
// and kept in memory until the program ends. Never a setting or a file.
#include <functional>
#include <string>

#include "platform/secret_store.h"

class CMailPassword {
public:
    // keyring: null, or one that may be unavailable; then memory only.
    explicit CMailPassword(CSecretStore* keyring) : m_keyring(keyring) {}

    // Asks the clerk; false when the clerk cancelled.
    using CAsk = std::function<bool(std::string& password)>;

    bool HasKeyring() const { return m_keyring && m_keyring->IsAvailable(); }
    // The password for user at server; false when there is none and the
    // question was cancelled (or there is no user: nothing to log in).
    bool Get(const std::string& server, const std::string& user, const CAsk& ask, std::string& password);
    // A password the clerk typed (in the mail settings): for this run, and
    // in the keyring when asked to and one is running; without remember,
    // the keyring forgets what it held.
    void Set(const std::string& server, const std::string& user, const std::string& password, bool remember);

    static std::string Account(const std::string& server, const std::string& user) { return user + "@" + server; }

private:
    CSecretStore* m_keyring;
    CMemorySecretStore m_memory;
};
