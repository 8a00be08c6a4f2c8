#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Vector.h"

#include <cstdint>
#include <vector>

namespace Korvane::Slot::Drosmere {

// A wild in row r stands at y = 2.3 - 2.3 r over the middle reel (x = 0).
float WildY(float row);

enum class eWildLogoEvent : int32_t { Play = 0, Stop = 1, StopById = 2, Result = 3, Paus = 4, Resume = 5 };

enum class CardEvents : int32_t {
    ExplosionComplete = 0,
    SelectComplete = 1,
    OpenComplete = 2,
    HideComplete = 3,
    ShowResultComplete = 4,
    CardonClick = 5
};

// The three wild logos over the board: a pulse wave while a round runs, one raised for the hit wild.
class WildMultiplierLogo : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> wildSprite;  // wilds 1, 2, 3
    int32_t CurrentWWID = 0;
    engine::Vector3 LowScale{0.9f, 0.9f, 1}, NormalScale{1, 1, 1}, HighScale{1.2f, 1.2f, 1},
        HighScaleLv2{1.4f, 1.4f, 1};

    WildMultiplierLogo() = default;
    WildMultiplierLogo(const WildMultiplierLogo&) = default;

    void DoEvent(eWildLogoEvent event, int32_t id);

protected:
    void OnDestroy() override;

private:
    engine::Transform* Logo(int32_t index) const;
    void PlayWave();
    void KillAll();
};

}  // namespace Korvane::Slot::Drosmere
