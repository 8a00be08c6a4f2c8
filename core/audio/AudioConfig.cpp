/*
 * Supplies the two fade times, read from a JSON resource at most once until Forget() drops the
 * cached object. instance() passes the resource text to FromResource(), and when there is no text
 * or it is rejected, it caches a default-built config, so its result is never null.
 */
#include "core/audio/AudioConfig.h"

#include "engine/assets/Resources.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

ENGINE_TYPE(Drevon::AudioV2::AudioConfig, "Drevon.AudioV2.AudioConfig") {
    type.Field("PlayFadeInTime", &Drevon::AudioV2::AudioConfig::PlayFadeInTime)
        .Field("StopFadeOutTime", &Drevon::AudioV2::AudioConfig::StopFadeOutTime);
}

namespace Drevon::AudioV2 {

namespace {

constexpr const char* kLogSource = "Drevon.AudioV2.AudioConfig";

bool ReadSeconds(const nlohmann::json& root, const char* key, float& out) {
    auto it = root.find(key);
    // An absent key counts as success and leaves out untouched, so the member initialiser stays in
    // force.
    if (it == root.end()) return true;
    if (!it->is_number() || !std::isfinite(it->get<double>())) {
        engine::Log::Error(kLogSource, std::string("AudioConfig: ") + key + " must be a number of seconds");
        return false;
    }
    // Negative times are clamped: -0.25 becomes 0, while 0.75 is kept.
    out = std::max(0.0f, it->get<float>());
    return true;
}

}  // namespace

std::shared_ptr<AudioConfig> AudioConfig::instance() {
    if (_instance) return _instance;
    if (std::optional<std::string> text = engine::Resources::LoadText("AudioConfig")) _instance = FromResource(*text);
    if (!_instance) _instance = std::make_shared<AudioConfig>();
    return _instance;
}

std::shared_ptr<AudioConfig> AudioConfig::FromResource(std::string_view text) {
    // With exceptions turned off, malformed text yields a discarded value, which the next test
    // catches.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        engine::Log::Error(kLogSource, "AudioConfig: expected a JSON object; the defaults apply");
        return nullptr;
    }
    auto config = std::make_shared<AudioConfig>();
    // One bad member rejects the whole object, including a valid time read before it.
    if (!ReadSeconds(root, "PlayFadeInTime", config->PlayFadeInTime) ||
        !ReadSeconds(root, "StopFadeOutTime", config->StopFadeOutTime))
        return nullptr;
    return config;
}

void AudioConfig::Forget() { _instance = nullptr; }

}  // namespace Drevon::AudioV2
