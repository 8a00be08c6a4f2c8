#include "bingo/net/TlsContext.h"

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <stdexcept>

namespace {

std::string OpenSslReason() {
    unsigned long code = ERR_get_error();
    ERR_clear_error();
    if (code == 0) return "unknown error";
    char text[256];
    ERR_error_string_n(code, text, sizeof(text));
    return text;
}

struct ContextDeleter {
    void operator()(SSL_CTX* context) const { SSL_CTX_free(context); }
};

}  // namespace

std::shared_ptr<const TlsContext> TlsContext::FromFiles(Role role, const TlsFiles& files) {
    ERR_clear_error();
    std::unique_ptr<SSL_CTX, ContextDeleter> context(SSL_CTX_new(TLS_method()));
    if (!context) throw std::runtime_error("TLS: cannot make a context: " + OpenSslReason());
    SSL_CTX_set_min_proto_version(context.get(), TLS1_2_VERSION);
    // Peers that end the stream without a close notice are closed peers; the framing notices a
    // message cut short.
    SSL_CTX_set_options(context.get(), SSL_OP_NO_RENEGOTIATION | SSL_OP_IGNORE_UNEXPECTED_EOF);
    // The sender retries a write the socket did not take from a copy of the same bytes, and
    // counts each record the socket took.
    SSL_CTX_set_mode(context.get(), SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);

    auto require = [](bool ok, const char* what, const std::string& file) {
        if (!ok) throw std::runtime_error(std::string("TLS: ") + what + " \"" + file + "\": " + OpenSslReason());
    };
    require(
        !files.certificate.empty() && SSL_CTX_use_certificate_chain_file(context.get(), files.certificate.c_str()) == 1,
        "cannot use the certificate", files.certificate);
    // Also refuses a key that does not fit the certificate.
    require(!files.key.empty() && SSL_CTX_use_PrivateKey_file(context.get(), files.key.c_str(), SSL_FILETYPE_PEM) == 1,
            "cannot use the private key", files.key);
    require(
        !files.authority.empty() && SSL_CTX_load_verify_locations(context.get(), files.authority.c_str(), nullptr) == 1,
        "cannot use the authority", files.authority);

    int verify = SSL_VERIFY_PEER;
    if (role == Role::Server) verify |= SSL_VERIFY_FAIL_IF_NO_PEER_CERT;
    SSL_CTX_set_verify(context.get(), verify, nullptr);
    return std::shared_ptr<const TlsContext>(new TlsContext(role, context.release()));
}

TlsContext::~TlsContext() { SSL_CTX_free(context_); }
