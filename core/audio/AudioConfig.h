#pragma once

#include <memory>
#include <string_view>

namespace Drevon::AudioV2 {

// The fade times of fading players, from the built-in resource "AudioConfig"
// ({"PlayFadeInTime": 0.5, "StopFadeOutTime": 0.5}); 0.5 s each without one.
class AudioConfig {
public:
    float PlayFadeInTime = 0.5f;
    float StopFadeOutTime = 0.5f;

    // Loaded on first use, then kept.
    static std::shared_ptr<AudioConfig> instance();
    // From the resource's text; null (logged) when it is not a settings object. Absent members
    // keep their defaults; negative times count as 0.
    static std::shared_ptr<AudioConfig> FromResource(std::string_view text);
    // The next instance() loads again (tests change the resources).
    static void Forget();

private:
    static inline std::shared_ptr<AudioConfig> _instance;
};

}  // namespace Drevon::AudioV2
