#pragma once

#include <cstdint>
#include <string>

// An IPv4 address in dotted form and a port.
struct IPEndPoint {
    std::string Address = "127.0.0.1";
    uint16_t Port = 0;

    std::string ToString() const { return Address + ":" + std::to_string(Port); }
};
