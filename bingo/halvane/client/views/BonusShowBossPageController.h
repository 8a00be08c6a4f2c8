#pragma once

#include "bingo/halvane/client/views/BonusGameControllerBase.h"
#include "engine/object/Ref.h"

#include <string>

namespace engine {
class SpriteRenderer;
class TextMesh;
}  // namespace engine

namespace Korvane::Bingo::Halvane {

// The boss page: presents the level's boss and the round, then calls the fight and starts the
// level's music, looping; its voices and the music go through the scene's sound player.
class BonusShowBossPageController : public BonusGameControllerBase {
public:
    static constexpr float kPresentTime = 1.0f + 3.5f;
    static constexpr float kFightCallTime = 0.5f + 2.0f + 0.3f;
    // When the round and the fight are called.
    static constexpr float kRoundCallAt = 1.0f;
    static constexpr float kFightCallAt = 0.5f;

    void OnChangeState(EBonusState currentState) override;
    const std::string& Caption() const { return caption_; }

    // Scene values: the caption and the boss picture ("Free_DoorRight01" to "03" by level).
    engine::Ref<engine::TextMesh> m_Caption;
    engine::Ref<engine::SpriteRenderer> bossSprite;

protected:
    void Start() override;
    void Update() override;

private:
    void SetCaption(std::string text);
    void PlayLevelMusic();
    // Stops the music when it is one of the levels', playing or paused.
    void StopLevelMusic();
    float presentLeft_ = -1, fightLeft_ = -1, roundCallLeft_ = -1, fightCallLeft_ = -1;
    std::string caption_;
};

}  // namespace Korvane::Bingo::Halvane
