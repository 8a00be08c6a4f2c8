#pragma once

#include <cstdint>
#include <string>

// The loop-back protocol's settings, from content/settings/bingo.json: the host's port and the
// body cipher's key prefix and IV source (secrets: never logged).
class KorvaneSettings {
public:
    static constexpr const char* kHost = "127.0.0.1";

    // "port", 7788 when absent.
    static uint16_t Port();
    static std::string CipherKeyPrefix();
    static std::string CipherIvSource();
};
