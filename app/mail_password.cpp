/*
 * Finds the mail password in memory first, then in the keyring, and last by asking, and keeps
 * whatever it finds in memory under one account key for user and server.
 */
#include "app/mail_password.h"

bool CMailPassword::Get(const std::string& server, const std::string& user, const CAsk& ask, std::string& password) {
    password.clear();
    if (user.empty()) return false;
    const std::string account = Account(server, user);
    if (m_memory.Lookup(account, password)) return true;
    // A keyring hit is copied to memory, so later calls in this run are answered without the
    // keyring.
    if (HasKeyring() && m_keyring->Lookup(account, password)) {
        m_memory.Store(account, password);
        return true;
    }
    if (!ask || !ask(password)) {
        WipeSecret(password);
        return false;
    }
    // An answer goes to memory only; the keyring is written by Set alone.
    m_memory.Store(account, password);
    return true;
}

void CMailPassword::Set(const std::string& server, const std::string& user, const std::string& password,
                        bool remember) {
    const std::string account = Account(server, user);
    m_memory.Store(account, password);
    if (!HasKeyring()) return;
    if (remember)
        m_keyring->Store(account, password);
    else
        m_keyring->Forget(account);
}
