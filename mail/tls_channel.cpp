/*
 * Runs the client side of TLS over a descriptor it borrows. Handshake builds context and session,
 * sets the certificate checks and connects; Send and Receive use that session and need its success
 * first. All three repeat their OpenSSL call in a loop, with Retry turning an unfinished result
 * into a wait or a final outcome. OpenSSL's error queue belongs to the thread, so it is emptied
 * before the calls whose result Retry judges.
 */
#include "mail/tls_channel.h"

#include <arpa/inet.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>

namespace {

// Decides between the two checks in Handshake: an address is compared with the certificate's IP
// entries, a name with its host names.
bool IsAddress(const std::string& host) {
    unsigned char buffer[sizeof(in6_addr)];
    return inet_pton(AF_INET, host.c_str(), buffer) == 1 || inet_pton(AF_INET6, host.c_str(), buffer) == 1;
}

}  // namespace

CTlsChannel::~CTlsChannel() {
    // The descriptor stays open: SSL_set_fd does not hand over its ownership.
    if (m_ssl) SSL_free(m_ssl);
    if (m_context) SSL_CTX_free(m_context);
}

void CTlsChannel::TakeOpenSslError(const char* fallback) {
    unsigned long code = ERR_get_error();
    if (code == 0) {
        m_error = fallback;
    } else {
        char text[256];
        ERR_error_string_n(code, text, sizeof text);
        m_error = text;
    }
    ERR_clear_error();
}

ETlsResult CTlsChannel::Handshake(const std::string& host, const std::string& caFile, CSocketDeadline deadline) {
    ERR_clear_error();
    m_context = SSL_CTX_new(TLS_client_method());
    if (!m_context) {
        TakeOpenSslError("no TLS context");
        return ETlsResult::kFailed;
    }
    SSL_CTX_set_min_proto_version(m_context, TLS1_2_VERSION);
    SSL_CTX_set_verify(m_context, SSL_VERIFY_PEER, nullptr);
    // A failure here is passed over, as caFile may still supply the CA; without any CA the
    // verification fails.
    if (SSL_CTX_set_default_verify_paths(m_context) != 1) ERR_clear_error();
    if (!caFile.empty() && SSL_CTX_load_verify_locations(m_context, caFile.c_str(), nullptr) != 1) {
        ERR_clear_error();
        m_error = "the CA file '" + caFile + "' cannot be read";
        return ETlsResult::kUnverified;
    }
    m_ssl = SSL_new(m_context);
    if (!m_ssl || SSL_set_fd(m_ssl, m_fd) != 1) {
        TakeOpenSslError("no TLS session");
        return ETlsResult::kFailed;
    }
    X509_VERIFY_PARAM* param = SSL_get0_param(m_ssl);
    if (IsAddress(host)) {
        X509_VERIFY_PARAM_set1_ip_asc(param, host.c_str());
    } else {
        X509_VERIFY_PARAM_set_hostflags(param, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
        SSL_set1_host(m_ssl, host.c_str());
        // Sent in the handshake so that a server with several names can choose the matching
        // certificate; it takes names only, not addresses.
        SSL_set_tlsext_host_name(m_ssl, host.c_str());
    }
    for (;;) {
        int result = SSL_connect(m_ssl);
        if (result == 1) return ETlsResult::kOk;
        // Asked before Retry, so that a rejected certificate is told apart from other failures;
        // until a check fails the value is X509_V_OK and the loop goes on.
        long verified = SSL_get_verify_result(m_ssl);
        if (verified != X509_V_OK) {
            ERR_clear_error();
            m_error = X509_verify_cert_error_string(verified);
            return ETlsResult::kUnverified;
        }
        switch (Retry(result, deadline)) {
            case ENetResult::kOk: continue;
            case ENetResult::kTimedOut: return ETlsResult::kTimedOut;
            default: return ETlsResult::kFailed;
        }
    }
}

// kOk means: repeat the same call. The direction to wait for comes from OpenSSL, since a read may
// have to write first and a write to read.
ENetResult CTlsChannel::Retry(int result, CSocketDeadline deadline) {
    int error = SSL_get_error(m_ssl, result);
    switch (error) {
        case SSL_ERROR_WANT_READ:
            return WaitForSocket(m_fd, POLLIN, deadline) ? ENetResult::kOk : ENetResult::kTimedOut;
        case SSL_ERROR_WANT_WRITE:
            return WaitForSocket(m_fd, POLLOUT, deadline) ? ENetResult::kOk : ENetResult::kTimedOut;
        case SSL_ERROR_ZERO_RETURN: m_error = "the server ended the encrypted connection"; return ENetResult::kClosed;
        case SSL_ERROR_SYSCALL:
            if (ERR_peek_error() == 0) {
                m_error = "the server closed the connection";
                return ENetResult::kClosed;
            }
            TakeOpenSslError("TLS failure");
            return ENetResult::kFailed;
        default: TakeOpenSslError("TLS failure"); return ENetResult::kFailed;
    }
}

ENetResult CTlsChannel::Send(std::string_view bytes, CSocketDeadline deadline) {
    while (!bytes.empty()) {
        ERR_clear_error();
        size_t written = 0;
        // After a wait the same bytes are passed again, as OpenSSL demands; bytes moves on only
        // after success.
        int result = SSL_write_ex(m_ssl, bytes.data(), bytes.size(), &written);
        if (result == 1) {
            bytes.remove_prefix(written);
            continue;
        }
        ENetResult next = Retry(result, deadline);
        if (next != ENetResult::kOk) return next;
    }
    return ENetResult::kOk;
}

ENetResult CTlsChannel::Receive(std::string& into, CSocketDeadline deadline) {
    for (;;) {
        ERR_clear_error();
        char block[4096];
        size_t count = 0;
        // Read before waiting: OpenSSL may hold decrypted bytes already.
        int result = SSL_read_ex(m_ssl, block, sizeof block, &count);
        if (result == 1) {
            into.append(block, count);
            return ENetResult::kOk;
        }
        ENetResult next = Retry(result, deadline);
        if (next != ENetResult::kOk) return next;
    }
}

void CTlsChannel::Shutdown() {
    if (!m_ssl) return;
    // One call sends the closing notice and does not wait for the server's.
    SSL_shutdown(m_ssl);
    ERR_clear_error();
}
