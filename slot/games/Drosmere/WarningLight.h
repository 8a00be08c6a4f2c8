/*
 * Declares a light that flashes a sprite and reports the end through a callback given to Play.
 */
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Color.h"

#include <cstdint>
#include <functional>

namespace Korvane::Slot::Drosmere {

// Flashes high, low, high, low, then calls back: 0.2 s plus four colour changes after Play.
class WarningLight : public engine::Behaviour {
public:
    static constexpr float START_DELAY = 0.2f;
    static constexpr int32_t FLASHES = 2;

    // The default low colour is white with alpha 0, so the default flash is a fade in and out.
    engine::Color LowColor = engine::Color(1, 1, 1, 0);
    engine::Color HighColor = engine::Color::white();
    float duration = 0.25f;
    engine::Ref<engine::SpriteRenderer> GB;
    // Highs completed in the current play, counted up as ToHigh ends and compared with FLASHES as
    // ToLow ends.
    int32_t HightTimes = 0;
    std::function<void()> CallBack;

    WarningLight() = default;
    WarningLight(const WarningLight&) = default;

    void Play(std::function<void()> callback);
    void Pause();
    void Resume();

protected:
    void OnDestroy() override;

private:
    void ToHigh(float delay);
    void ToLow();
};

}  // namespace Korvane::Slot::Drosmere
