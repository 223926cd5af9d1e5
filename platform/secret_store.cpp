/*
 * Holds secrets in a map and zeroes their bytes before they are replaced, forgotten or destroyed.
 * Lookup hands out a copy, which stays the caller's to wipe.
 */
#include "platform/secret_store.h"

void WipeSecret(std::string& secret) {
    // volatile: the compiler must not drop stores to memory about to be freed.
    volatile char* bytes = secret.data();
    for (size_t i = 0; i < secret.size(); ++i) bytes[i] = 0;
    secret.clear();
}

CMemorySecretStore::~CMemorySecretStore() {
    for (auto& [account, secret] : m_secrets) WipeSecret(secret);
}

bool CMemorySecretStore::Lookup(const std::string& account, std::string& secret) {
    auto it = m_secrets.find(account);
    if (it == m_secrets.end()) return false;
    secret = it->second;
    return true;
}

bool CMemorySecretStore::Store(const std::string& account, const std::string& secret) {
    std::string& kept = m_secrets[account];
    // Wiped before the assignment: a shorter secret could leave the old one's tail in the buffer,
    // and a longer one could free the buffer unwiped.
    WipeSecret(kept);
    kept = secret;
    return true;
}

void CMemorySecretStore::Forget(const std::string& account) {
    auto it = m_secrets.find(account);
    if (it == m_secrets.end()) return;
    WipeSecret(it->second);
    m_secrets.erase(it);
}
