/*
 * Splits the server setting into host and port. Text that fits neither form with a port comes back
 * whole as the host, with the default port and portGiven false.
 */
#include "mail/mail_server.h"

namespace {
bool IsPort(const std::string& text) {
    if (text.empty() || text.size() > 5) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}
}  // namespace

CMailServer ParseMailServer(const std::string& server) {
    CMailServer result;
    result.host = server;
    if (!server.empty() && server[0] == '[') {
        size_t close = server.find(']');
        if (close == std::string::npos) return result;
        std::string rest = server.substr(close + 1);
        // After the bracket only nothing or a port may follow: "[::1]:587" gives "::1" and "587",
        // while "[::1]x" stays whole, brackets included.
        if (!rest.empty() && !(rest[0] == ':' && IsPort(rest.substr(1)))) return result;
        result.host = server.substr(1, close - 1);
        if (!rest.empty()) result.port = rest.substr(1);
        result.portGiven = !rest.empty();
        return result;
    }
    // More than one colon is a bare IPv6 address, which takes no port.
    size_t colon = server.find(':');
    // With nothing before the colon there is no host to split off.
    if (colon == std::string::npos || colon == 0 || server.find(':', colon + 1) != std::string::npos) return result;
    std::string port = server.substr(colon + 1);
    if (!IsPort(port)) return result;
    result.host = server.substr(0, colon);
    result.port = port;
    result.portGiven = true;
    return result;
}
