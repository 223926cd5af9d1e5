#pragma once
// Where a password may be kept between runs: the desktop's keyring, or
// only memory. An account names what the secret is for ("user@server").
#include <map>
#include <string>

class CSecretStore {
public:
    virtual ~CSecretStore() = default;
    // False when the store cannot be used now (no keyring is running).
    virtual bool IsAvailable() const = 0;
    // Gives false when it holds nothing for the account.
    virtual bool Lookup(const std::string& account, std::string& secret) = 0;
    virtual bool Store(const std::string& account, const std::string& secret) = 0;
    virtual void Forget(const std::string& account) = 0;
};

// Secrets for the length of the run; wiped when it ends.
class CMemorySecretStore : public CSecretStore {
public:
    CMemorySecretStore() = default;
    ~CMemorySecretStore() override;
    CMemorySecretStore(const CMemorySecretStore&) = delete;
    CMemorySecretStore& operator=(const CMemorySecretStore&) = delete;

    bool IsAvailable() const override { return true; }
    bool Lookup(const std::string& account, std::string& secret) override;
    bool Store(const std::string& account, const std::string& secret) override;
    void Forget(const std::string& account) override;

private:
    std::map<std::string, std::string> m_secrets;
};

// Overwrites the bytes of a secret before it is let go.
void WipeSecret(std::string& secret);
