#pragma once
// Waiting for a socket with a deadline, for the plain and the TLS layer.
#include <chrono>

using CSocketDeadline = std::chrono::steady_clock::time_point;

// Waits until fd is ready for events (POLLIN, POLLOUT); false at the
// deadline. Errors and hang-ups count as ready: the next call reports them.
bool WaitForSocket(int fd, short events, CSocketDeadline deadline);
