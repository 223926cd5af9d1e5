/*
 * Wraps poll so that a wait keeps to its deadline even when signals interrupt it.
 */
#include "mail/socket_wait.h"

#include <poll.h>

#include <cerrno>

bool WaitForSocket(int fd, short events, CSocketDeadline deadline) {
    for (;;) {
        // Rounded up, as 0.4 ms cut to 0 would end the wait early.
        auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd entry{fd, events, 0};
        int ready = poll(&entry, 1, static_cast<int>(left.count()));
        if (ready > 0) return true;
        if (ready < 0 && errno != EINTR) return true;
    }
}
