/*
 * Keeps settings in an INI file through one QSettings, with section and key joined into a single
 * name for each access. Text crosses to and from Qt as Latin-1, while file paths use the system's
 * file name encoding. Getters fall back to the caller's default for a missing key; setters sync
 * before returning.
 */
#include "ui/qt_settings_store.h"

#include <QFile>

#include "ui/paint/qt_canvas.h"

namespace {
// QSettings reads the slash as a group separator, so "View" and "Zoom" become Zoom under [View].
QString KeyOf(const std::string& section, const std::string& key) {
    return FromLatin1(section) + QLatin1Char('/') + FromLatin1(key);
}
}  // namespace

CQtSettingsStore::CQtSettingsStore() : m_settings(QSettings::IniFormat, QSettings::UserScope, "Showrite", "Showrite") {}

CQtSettingsStore::CQtSettingsStore(const std::string& path)
    : m_settings(QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size()))),
                 QSettings::IniFormat) {}

bool CQtSettingsStore::Has(const std::string& section, const std::string& key) const {
    return m_settings.contains(KeyOf(section, key));
}

int CQtSettingsStore::GetInt(const std::string& section, const std::string& key, int defaultValue) const {
    const QString name = KeyOf(section, key);
    if (!m_settings.contains(name)) return defaultValue;
    return SettingsIntOf(ToLatin1(m_settings.value(name).toString()), defaultValue);
}

std::string CQtSettingsStore::GetText(const std::string& section, const std::string& key,
                                      const std::string& defaultValue) const {
    const QString name = KeyOf(section, key);
    // Presence is tested rather than emptiness, so a stored empty text comes back empty instead of
    // as the default.
    if (!m_settings.contains(name)) return defaultValue;
    return ToLatin1(m_settings.value(name).toString());
}

void CQtSettingsStore::SetInt(const std::string& section, const std::string& key, int value) {
    m_settings.setValue(KeyOf(section, key), QString::number(value));
    m_settings.sync();
}

void CQtSettingsStore::SetText(const std::string& section, const std::string& key, const std::string& value) {
    m_settings.setValue(KeyOf(section, key), FromLatin1(value));
    m_settings.sync();
}

std::string CQtSettingsStore::FileName() const {
    QByteArray name = QFile::encodeName(m_settings.fileName());
    return std::string(name.constData(), static_cast<size_t>(name.size()));
}
