#include "bingo/net/KorvaneSettings.h"

#include "engine/runtime/Settings.h"

#include <stdexcept>

namespace {

std::string RequiredText(const char* key) {
    const nlohmann::json& doc = engine::Settings::Get("bingo");
    auto it = doc.find(key);
    if (it == doc.end() || !it->is_string() || it->get_ref<const std::string&>().empty()) {
        throw std::runtime_error(std::string("bingo settings lack the text \"") + key + "\"");
    }
    return it->get<std::string>();
}

}  // namespace

uint16_t KorvaneSettings::Port() {
    int64_t port = engine::Settings::Value<int64_t>("bingo", "port", 7788);
    if (port < 0 || port > 65535) throw std::runtime_error("bingo settings: port out of range");
    return static_cast<uint16_t>(port);
}

std::string KorvaneSettings::CipherKeyPrefix() { return RequiredText("cipherKeyPrefix"); }

std::string KorvaneSettings::CipherIvSource() { return RequiredText("cipherIvSource"); }
