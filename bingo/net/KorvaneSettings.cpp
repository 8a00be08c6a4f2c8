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

// The port the host took for a setting of 0; 0 while it has taken none.
std::atomic<uint16_t> boundPort{0};

}  // namespace

uint16_t KorvaneSettings::Port() {
    int64_t port = engine::Settings::Value<int64_t>("bingo", "port", 7788);
    if (port < 0 || port > 65535) throw std::runtime_error("bingo settings: port out of range");
    if (port == 0) return boundPort.load();
    return static_cast<uint16_t>(port);
}

void KorvaneSettings::SetBoundPort(uint16_t port) { boundPort.store(port); }

std::string KorvaneSettings::CipherKeyPrefix() { return RequiredText("cipherKeyPrefix"); }

std::string KorvaneSettings::CipherIvSource() { return RequiredText("cipherIvSource"); }
