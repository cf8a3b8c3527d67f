#pragma once
#include <arpa/inet.h>

#include <string>

namespace eng {

// True for "localhost" and for IPv4 (127/8) and IPv6 (::1) loopback addresses, bracketed or not.
inline bool isLoopbackHost(std::string host) {
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    if (host == "localhost") return true;  // resolved to loopback without asking the resolver
    in_addr v4{};
    if (::inet_pton(AF_INET, host.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (::inet_pton(AF_INET6, host.c_str(), &v6) == 1) return IN6_IS_ADDR_LOOPBACK(&v6);
    return false;
}

}  // namespace eng
