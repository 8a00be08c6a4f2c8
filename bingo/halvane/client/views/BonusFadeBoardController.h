#pragma once

#include "bingo/halvane/client/views/BonusGameControllerBase.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Korvane::Bingo::Halvane {

// The cover over the battle: at the start it stands two seconds, asks for the boss and fades out;
// at the end it fades in and closes the battle.
class BonusFadeBoardController : public BonusGameControllerBase {
public:
    static constexpr float kStartTime = 2.0f;
    static constexpr float kFadeTime = 0.5f;

    void OnChangeState(EBonusState currentState) override;

    // Scene values.
    engine::Ref<engine::GameObject> m_Cover;

protected:
    void Update() override;

private:
    void ShowCover(bool shown);
    float startLeft_ = -1, fadeOutLeft_ = -1, fadeInLeft_ = -1;
};

}  // namespace Korvane::Bingo::Halvane
