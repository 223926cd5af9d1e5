#pragma once
// Per-user settings: sections of named integer and text keys.
#include <map>
#include <string>
#include <utility>

class CSettingsStore {
public:
    virtual ~CSettingsStore() = default;
    virtual bool Has(const std::string& section, const std::string& key) const = 0;
    virtual int GetInt(const std::string& section, const std::string& key, int defaultValue) const = 0;
    virtual std::string GetText(const std::string& section, const std::string& key,
                                const std::string& defaultValue) const = 0;
    virtual void SetInt(const std::string& section, const std::string& key, int value) = 0;
    virtual void SetText(const std::string& section, const std::string& key, const std::string& value) = 0;
};

// The integer a stored text stands for: its leading number, as an INI
// reader takes it; the default when it has none or it does not fit.
int SettingsIntOf(const std::string& text, int defaultValue);

// Settings held in memory: the store of the tests and of the command-line tool.
class CMemorySettingsStore : public CSettingsStore {
public:
    bool Has(const std::string& section, const std::string& key) const override;
    int GetInt(const std::string& section, const std::string& key, int defaultValue) const override;
    std::string GetText(const std::string& section, const std::string& key,
                        const std::string& defaultValue) const override;
    void SetInt(const std::string& section, const std::string& key, int value) override;
    void SetText(const std::string& section, const std::string& key, const std::string& value) override;

    // Every write, in order, so tests can see what was written back.
    int WriteCount() const { return m_writes; }

private:
    std::map<std::pair<std::string, std::string>, std::string> m_values;
    int m_writes = 0;
};
