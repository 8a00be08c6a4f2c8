#pragma once

#include "engine/object/Behaviour.h"

#include <cstdint>
#include <string>

// Connection settings a test scene holds; nothing reads them.
class ExecuteClient : public engine::Behaviour {
public:
    int32_t port = 8890;
    std::string password;
    static inline std::string lastPassword;
    float time = 0;
};
