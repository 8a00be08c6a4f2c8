#pragma once

#include "bingo/net/TlsContext.h"

#include <cstdint>
#include <memory>
#include <string>

// The loop-back protocol's settings, from content/settings/bingo.json: the host's port, the
// body cipher's key prefix and IV source (secrets: never logged), and optionally TLS:
//   "tls": {"authority": FILE, "host": {"certificate": FILE, "key": FILE},
//           "client": {"certificate": FILE, "key": FILE}}
// with PEM files named absolute or from the working folder. Without "tls" both ends speak plain TCP.
class KorvaneSettings {
public:
    static constexpr const char* kHost = "127.0.0.1";

    // "port", 7788 when absent. A port of 0 lets the host take a free one; once it has, this is
    // the port it took, so the title's client connects there.
    static uint16_t Port();
    static void SetBoundPort(uint16_t port);
    static std::string CipherKeyPrefix();
    static std::string CipherIvSource();
    // The host's and the client's TLS contexts, loaded from the files named; null without "tls".
    // Throws std::runtime_error when "tls" is incomplete or a file does not serve.
    static std::shared_ptr<const TlsContext> HostTls();
    static std::shared_ptr<const TlsContext> ClientTls();
};
