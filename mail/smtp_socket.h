#pragma once
// The TCP connection to the mail server, over POSIX sockets, optionally
// encrypted with TLS (OpenSSL) once it is open. Every wait has a time
// limit, and a write to a connection the server has closed gives an error
// instead of a signal that would end the program.
#include <netdb.h>
#include <sys/socket.h>

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

enum class ENetResult { kOk, kFailed, kTimedOut, kClosed };

// How a TLS handshake ended; kUnverified: the server's certificate is not
// trusted or not for that host, and the connection is not used.
enum class ETlsResult { kOk, kUnverified, kFailed, kTimedOut };

class CTlsChannel;

class CSmtpSocket {
public:
    using CDeadline = std::chrono::steady_clock::time_point;

    CSmtpSocket();
    ~CSmtpSocket();
    CSmtpSocket(const CSmtpSocket&) = delete;
    CSmtpSocket& operator=(const CSmtpSocket&) = delete;

    // The system's name look-up, getaddrinfo and freeaddrinfo unless a
    // test puts its own in place.
    struct CNameLookup {
        int (*lookUp)(const char* host, const char* port, const addrinfo* hints, addrinfo** found);
        void (*release)(addrinfo* found);
    };
    void SetNameLookup(const CNameLookup& lookup) { m_lookup = lookup; }

    // Looks the name up within the limit: kFailed when it has no address,
    // kTimedOut when the answer does not come in time.
    ENetResult Resolve(const std::string& host, const std::string& port, std::chrono::milliseconds limit);
    // Tries each address found, in order, each within the limit.
    ENetResult Connect(std::chrono::milliseconds limit);
    // Sends every byte, or gives up when the server takes none for the limit.
    ENetResult Send(std::string_view bytes, std::chrono::milliseconds limit);
    // Appends what arrives next, waiting until something does or the deadline.
    ENetResult Receive(std::string& into, CDeadline deadline);
    // Starts TLS on the open connection: TLS 1.2 or newer, the certificate
    // checked against the system's CA store (and caFile when not empty) and
    // against host. From then on Send and Receive are encrypted.
    ETlsResult StartTls(const std::string& host, const std::string& caFile, CDeadline deadline);
    bool IsEncrypted() const;
    void Close();
    bool IsOpen() const { return m_fd >= 0; }
    // The system's words for the last failure.
    const std::string& Error() const { return m_error; }

private:
    struct CAddress {
        sockaddr_storage address;
        socklen_t length;
        int family;
    };

    void SetError(int error);
    ENetResult TlsResult(ENetResult result);

    std::unique_ptr<CTlsChannel> m_tls;
    CNameLookup m_lookup{&getaddrinfo, &freeaddrinfo};
    std::vector<CAddress> m_addresses;
    int m_fd = -1;
    std::string m_error;
};
