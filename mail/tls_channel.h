#pragma once
// TLS over a connected non-blocking socket, through OpenSSL. The peer's
// certificate must chain to the system's CA store or to the extra CA file,
// and must name the host (or carry the address, when the host is one);
// anything less ends the handshake. TLS 1.2 is the oldest version spoken.
#include <string>
#include <string_view>

#include "mail/smtp_socket.h"
#include "mail/socket_wait.h"

struct ssl_st;
struct ssl_ctx_st;

class CTlsChannel {
public:
    explicit CTlsChannel(int fd) : m_fd(fd) {}
    ~CTlsChannel();
    CTlsChannel(const CTlsChannel&) = delete;
    CTlsChannel& operator=(const CTlsChannel&) = delete;

    ETlsResult Handshake(const std::string& host, const std::string& caFile, CSocketDeadline deadline);
    ENetResult Send(std::string_view bytes, CSocketDeadline deadline);
    ENetResult Receive(std::string& into, CSocketDeadline deadline);
    // Says goodbye to the peer without waiting for its answer.
    void Shutdown();
    // Why the last call failed, in OpenSSL's or the verifier's words.
    const std::string& Error() const { return m_error; }

private:
    // One step of OpenSSL's I/O: result > 0 is done; otherwise waits as
    // OpenSSL asks and gives kOk to try again, or the failure.
    ENetResult Retry(int result, CSocketDeadline deadline);
    void TakeOpenSslError(const char* fallback);

    int m_fd;
    ssl_ctx_st* m_context = nullptr;
    ssl_st* m_ssl = nullptr;
    std::string m_error;
};
