/*
 * Keeps mail passwords in the desktop keyring through libsecret's blocking calls. Each operation
 * first goes through IsAvailable, which probes the service once and keeps the answer in the
 * object. Store, Lookup and Forget must then use the same schema and "account" attribute, since
 * these pick out the item.
 */
#include "keyring/secret_service_store.h"

#include <libsecret/secret.h>

#include <cstdlib>

namespace {

const SecretSchema* Schema() {
    static const SecretSchema schema = {
        "org.showrite.MailPassword",
        SECRET_SCHEMA_NONE,
        {{"account", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
        0,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr};
    return &schema;
}

// Clears the error; gives whether there was one.
bool Failed(GError*& error) {
    if (!error) return false;
    g_error_free(error);
    error = nullptr;
    return true;
}

}  // namespace

bool CSecretServiceStore::IsAvailable() const {
    if (m_checked) return m_available;
    // Set before the probe, so a failed probe is final too: this object does not see a keyring
    // started later.
    m_checked = true;
    // Without a session bus libsecret would try to start one.
    if (!std::getenv("DBUS_SESSION_BUS_ADDRESS")) return false;
    GError* error = nullptr;
    SecretService* service = secret_service_get_sync(SECRET_SERVICE_NONE, nullptr, &error);
    if (Failed(error) || !service) return false;
    m_available = true;
    g_object_unref(service);
    return true;
}

bool CSecretServiceStore::Lookup(const std::string& account, std::string& secret) {
    if (!IsAvailable()) return false;
    GError* error = nullptr;
    gchar* found = secret_password_lookup_sync(Schema(), nullptr, &error, "account", account.c_str(), nullptr);
    // Null without an error means that no item matched. Either way secret keeps its old value.
    if (Failed(error) || !found) return false;
    secret = found;
    // Only after the copy above, since this call wipes the buffer and releases it.
    secret_password_free(found);
    return true;
}

bool CSecretServiceStore::Store(const std::string& account, const std::string& secret) {
    if (!IsAvailable()) return false;
    GError* error = nullptr;
    secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, "Showrite mail password", secret.c_str(), nullptr,
                               &error, "account", account.c_str(), nullptr);
    return !Failed(error);
}

void CSecretServiceStore::Forget(const std::string& account) {
    if (!IsAvailable()) return;
    GError* error = nullptr;
    secret_password_clear_sync(Schema(), nullptr, &error, "account", account.c_str(), nullptr);
    // Called only to free the error; the caller is not told.
    Failed(error);
}
