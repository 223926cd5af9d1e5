#pragma once
// The settings in an INI file: by default the user's
// $XDG_CONFIG_HOME/Showrite/Showrite.ini. Every write reaches the file at once.
#include <QSettings>
#include <string>

#include "platform/settings_store.h"

class CQtSettingsStore : public CSettingsStore {
public:
    CQtSettingsStore();
    explicit CQtSettingsStore(const std::string& path);

    bool Has(const std::string& section, const std::string& key) const override;
    int GetInt(const std::string& section, const std::string& key, int defaultValue) const override;
    std::string GetText(const std::string& section, const std::string& key,
                        const std::string& defaultValue) const override;
    void SetInt(const std::string& section, const std::string& key, int value) override;
    void SetText(const std::string& section, const std::string& key, const std::string& value) override;

    std::string FileName() const;

private:
    mutable QSettings m_settings;
};
