/*
 * Looks up the "bingo" settings on each call and hands out checked values, throwing
 * std::runtime_error with the offending key when one does not fit. The two cipher texts share one
 * lookup, and both TLS contexts come from one routine that picks its section by role. The only
 * state kept here is the port the host reports through SetBoundPort, which Port returns in place
 * of a configured 0.
 */
#include "bingo/net/KorvaneSettings.h"

#include "engine/runtime/Settings.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <stdexcept>

namespace {

std::string RequiredText(const char* key) {
    const engine::Settings::Document doc = engine::Settings::Get("bingo");
    auto it = doc->find(key);
    if (it == doc->end() || !it->is_string() || it->get_ref<const std::string&>().empty()) {
        throw std::runtime_error(std::string("bingo settings lack the text \"") + key + "\"");
    }
    return it->get<std::string>();
}

std::string TlsText(const nlohmann::json& object, const char* key, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_string() || it->get_ref<const std::string&>().empty()) {
        throw std::runtime_error("bingo settings: \"" + where + "\" lacks the file \"" + key + "\"");
    }
    return it->get<std::string>();
}

std::shared_ptr<const TlsContext> TlsFor(TlsContext::Role role) {
    const engine::Settings::Document doc = engine::Settings::Get("bingo");
    auto tls = doc->find("tls");
    // An explicit null counts as absent. Another non-object, such as true, throws below instead of
    // quietly falling back to plain TCP.
    if (tls == doc->end() || tls->is_null()) return nullptr;
    if (!tls->is_object()) throw std::runtime_error("bingo settings: \"tls\" is not an object");
    const char* end = role == TlsContext::Role::Server ? "host" : "client";
    auto own = tls->find(end);
    if (own == tls->end() || !own->is_object()) {
        throw std::runtime_error(std::string("bingo settings: \"tls\" lacks the object \"") + end + "\"");
    }
    const std::string where = std::string("tls.") + end;
    // Braced initialisers run left to right, so with several entries lacking, the certificate is
    // reported first, then the key, then the shared authority.
    TlsFiles files{TlsText(*own, "certificate", where), TlsText(*own, "key", where), TlsText(*tls, "authority", "tls")};
    return TlsContext::FromFiles(role, files);
}

// The port the host took for a setting of 0; 0 while it has taken none.
std::atomic<uint16_t> boundPort{0};

}  // namespace

uint16_t KorvaneSettings::Port() {
    // Read as 64 bits so that 65536 or -1 reaches the range check; the cast to 16 bits would turn
    // them into 0 and 65535.
    int64_t port = engine::Settings::Value<int64_t>("bingo", "port", 7788);
    if (port < 0 || port > 65535) throw std::runtime_error("bingo settings: port out of range");
    if (port == 0) return boundPort.load();
    return static_cast<uint16_t>(port);
}

void KorvaneSettings::SetBoundPort(uint16_t port) { boundPort.store(port); }

std::string KorvaneSettings::CipherKeyPrefix() { return RequiredText("cipherKeyPrefix"); }

std::string KorvaneSettings::CipherIvSource() { return RequiredText("cipherIvSource"); }

std::shared_ptr<const TlsContext> KorvaneSettings::HostTls() { return TlsFor(TlsContext::Role::Server); }

std::shared_ptr<const TlsContext> KorvaneSettings::ClientTls() { return TlsFor(TlsContext::Role::Client); }
