#pragma once

#include <cstdint>
#include <string>

// The loop-back protocol's settings, from content/settings/bingo.json: the host's port and the
// body cipher's key prefix and IV source (secrets: never logged).
class KorvaneSettings {
public:
    static constexpr const char* kHost = "127.0.0.1";

    // "port", 7788 when absent. A port of 0 lets the host take a free one; once it has, this is
    // the port it took, so the title's client connects there.
    static uint16_t Port();
    static void SetBoundPort(uint16_t port);
    static std::string CipherKeyPrefix();
    static std::string CipherIvSource();
};
