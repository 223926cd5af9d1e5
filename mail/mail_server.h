#pragma once
// The mail server setting: a server name (or address) on port 25, or
// "name:port"; an IPv6 address with a port is written "[address]:port".
#include <string>

struct CMailServer {
    std::string host;
    std::string port = "25";
    bool portGiven = false;  // the setting named the port
};

CMailServer ParseMailServer(const std::string& server);
