/*
 * Opens and uses one non-blocking TCP connection, with its waits bounded by deadlines. Resolve
 * fills m_addresses, Connect walks that list and leaves the open descriptor in m_fd, and Send and
 * Receive then work on it directly. After a successful StartTls they go through m_tls instead,
 * which borrows the same descriptor. A failed TLS handshake closes the connection, so later calls
 * give kClosed until Connect succeeds again.
 */
#include "mail/smtp_socket.h"

#include <netdb.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

#include "mail/socket_wait.h"
#include "mail/tls_channel.h"

namespace {

using CSteady = std::chrono::steady_clock;

CSmtpSocket::CDeadline DeadlineIn(std::chrono::milliseconds limit) { return CSteady::now() + limit; }

}  // namespace

CSmtpSocket::CSmtpSocket() = default;

CSmtpSocket::~CSmtpSocket() { Close(); }

namespace {
// One look-up, shared by the caller and the thread that runs it. A caller
// that gives up at its limit leaves the thread to end by itself; the
// thread then drops the answer.
struct CPendingLookup {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    bool abandoned = false;
    int status = 0;
    addrinfo* found = nullptr;
};
}  // namespace

ENetResult CSmtpSocket::Resolve(const std::string& host, const std::string& port, std::chrono::milliseconds limit) {
    m_addresses.clear();
    // The system's look-up has no time limit of its own (a name server that
    // never answers holds it for minutes): it runs on a thread of its own
    // and is waited for no longer than the connection would be.
    auto pending = std::make_shared<CPendingLookup>();
    // A copy, since the thread may still run when this object is gone; for the same reason the
    // thread captures host and port by value and not this.
    const CNameLookup lookup = m_lookup;
    std::thread([pending, lookup, host, port] {
        addrinfo hints{};
        hints.ai_family = AF_UNSPEC;
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* found = nullptr;
        const int status = lookup.lookUp(host.c_str(), port.c_str(), &hints, &found);
        std::lock_guard<std::mutex> lock(pending->mutex);
        if (pending->abandoned) {
            if (status == 0 && found) lookup.release(found);
            return;
        }
        pending->status = status;
        pending->found = found;
        pending->done = true;
        pending->finished.notify_one();
    }).detach();

    std::unique_lock<std::mutex> lock(pending->mutex);
    if (!pending->finished.wait_until(lock, DeadlineIn(limit), [&] { return pending->done; })) {
        // Set while the mutex is held: the thread either sees it and releases the list itself, or
        // has already set done, and then the caller releases it below.
        pending->abandoned = true;
        m_error = "the name look-up did not answer in time";
        return ENetResult::kTimedOut;
    }
    if (pending->status != 0) {
        m_error = gai_strerror(pending->status);
        return ENetResult::kFailed;
    }
    for (addrinfo* it = pending->found; it; it = it->ai_next) {
        // An address larger than sockaddr_storage would overrun the copy.
        if (it->ai_addrlen > sizeof(sockaddr_storage)) continue;
        CAddress address{};
        std::memcpy(&address.address, it->ai_addr, it->ai_addrlen);
        address.length = it->ai_addrlen;
        address.family = it->ai_family;
        m_addresses.push_back(address);
    }
    // The list can go now, as m_addresses holds copies; Connect can be called again without a new
    // look-up.
    if (pending->found) lookup.release(pending->found);
    return m_addresses.empty() ? ENetResult::kFailed : ENetResult::kOk;
}

ENetResult CSmtpSocket::Connect(std::chrono::milliseconds limit) {
    Close();
    ENetResult result = ENetResult::kFailed;
    for (const CAddress& address : m_addresses) {
        m_fd = socket(address.family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (m_fd < 0) {
            SetError(errno);
            continue;
        }
        if (connect(m_fd, reinterpret_cast<const sockaddr*>(&address.address), address.length) == 0)
            return ENetResult::kOk;
        if (errno == EINPROGRESS) {
            // The limit starts anew for each address: two that never answer under a limit of 10
            // seconds take about 20.
            if (WaitForSocket(m_fd, POLLOUT, DeadlineIn(limit))) {
                int error = 0;
                socklen_t length = sizeof error;
                // POLLOUT says only that the attempt has ended; SO_ERROR tells whether it
                // succeeded.
                if (getsockopt(m_fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0) return ENetResult::kOk;
                SetError(error);
                result = ENetResult::kFailed;
            } else {
                result = ENetResult::kTimedOut;
            }
        } else {
            SetError(errno);
            result = ENetResult::kFailed;
        }
        Close();
    }
    // The outcome of the last address that got a socket; kFailed when none did.
    return result;
}

ENetResult CSmtpSocket::Send(std::string_view bytes, std::chrono::milliseconds limit) {
    if (m_fd < 0) return ENetResult::kClosed;
    // One deadline for the whole call: bytes already taken do not extend it.
    CDeadline deadline = DeadlineIn(limit);
    if (m_tls) return TlsResult(m_tls->Send(bytes, deadline));
    while (!bytes.empty()) {
        // MSG_NOSIGNAL: a closed connection is an error here, not SIGPIPE.
        ssize_t sent = send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent >= 0) {
            bytes.remove_prefix(static_cast<size_t>(sent));
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            if (!WaitForSocket(m_fd, POLLOUT, deadline)) return ENetResult::kTimedOut;
        } else if (errno != EINTR) {
            SetError(errno);
            return ENetResult::kFailed;
        }
    }
    return ENetResult::kOk;
}

ENetResult CSmtpSocket::Receive(std::string& into, CDeadline deadline) {
    if (m_fd < 0) return ENetResult::kClosed;
    if (m_tls) return TlsResult(m_tls->Receive(into, deadline));
    for (;;) {
        // Waiting comes first, so a deadline already past gives kTimedOut even when bytes are
        // there to read.
        if (!WaitForSocket(m_fd, POLLIN, deadline)) return ENetResult::kTimedOut;
        char block[512];
        ssize_t received = recv(m_fd, block, sizeof block, 0);
        if (received > 0) {
            into.append(block, static_cast<size_t>(received));
            return ENetResult::kOk;
        }
        if (received == 0) return ENetResult::kClosed;
        if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
            SetError(errno);
            return ENetResult::kFailed;
        }
    }
}

ETlsResult CSmtpSocket::StartTls(const std::string& host, const std::string& caFile, CDeadline deadline) {
    if (m_fd < 0) {
        m_error = "no connection";
        return ETlsResult::kFailed;
    }
    m_tls = std::make_unique<CTlsChannel>(m_fd);
    ETlsResult result = m_tls->Handshake(host, caFile, deadline);
    if (result != ETlsResult::kOk) {
        // Copied before the reset below destroys the channel that holds the text.
        m_error = m_tls->Error();
        // Nothing more goes over a connection whose peer is not trusted.
        m_tls.reset();
        Close();
    }
    return result;
}

// m_tls outlives StartTls only after a good handshake and goes in Close, so its presence is the
// answer.
bool CSmtpSocket::IsEncrypted() const { return m_tls != nullptr; }

ENetResult CSmtpSocket::TlsResult(ENetResult result) {
    // Needs m_tls to be set. Only kFailed brings the channel's text over; other results leave
    // m_error as it was.
    if (result == ENetResult::kFailed) m_error = m_tls->Error();
    return result;
}

void CSmtpSocket::Close() {
    // The order matters: the closing notice needs the descriptor open, and the channel must be
    // gone before the system can give that number to another socket. A second call finds nothing
    // left to do.
    if (m_tls) m_tls->Shutdown();
    m_tls.reset();
    if (m_fd >= 0) close(m_fd);
    m_fd = -1;
}

void CSmtpSocket::SetError(int error) { m_error = std::strerror(error); }
