#pragma once

#include <memory>
#include <string>

struct ssl_ctx_st;

// The files one end of the loop-back protocol needs for TLS: its own certificate (PEM, the chain
// up to but without the authority may follow it) and private key, and the authority that must have
// signed the peer's certificate.
struct TlsFiles {
    std::string certificate;
    std::string key;
    std::string authority;
};

// One end's TLS settings, shared by all its connections. Both ends verify each other: the host
// requires a client certificate signed by the authority, and the client requires the host's,
// issued for the address it connects to. TLS 1.2 is the oldest version either accepts.
class TlsContext {
public:
    enum class Role { Server, Client };

    // Throws std::runtime_error naming the file that cannot be read or does not fit.
    static std::shared_ptr<const TlsContext> FromFiles(Role role, const TlsFiles& files);
    ~TlsContext();
    TlsContext(const TlsContext&) = delete;
    TlsContext& operator=(const TlsContext&) = delete;

    Role role() const { return role_; }
    ssl_ctx_st* Native() const { return context_; }

private:
    TlsContext(Role role, ssl_ctx_st* context) : role_(role), context_(context) {}

    Role role_;
    ssl_ctx_st* context_;
};
