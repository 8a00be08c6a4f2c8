#pragma once

#include "bingo/common/CustomTweenScale.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include "engine/runtime/Vector.h"

#include <cstdint>
#include <functional>

namespace engine {
class Coroutine;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace Korvane::Bingo::Halvane {

class BonusDamegeEffectText;

// The player's boxer: the sound of each punch (through the scene's sound player), a moment after the move starts, and
// the burst and flying damage number of a point's last blow. One copy of each damage-number template
// is made when the boxer starts and flown by every blow; a blow while it still flies makes another,
// gone when it lands.
class BonusCharacter : public engine::Behaviour {
public:
    static constexpr float kSoundDelay = 0.3f;
    static constexpr float kEffectDelay = 0.2f;

    // Scene values: the normal and the critical damage-text templates, where they appear, and
    // the two bursts.
    engine::Ref<engine::GameObject> m_EffectObject, m_CriticleEffectObject, CreateRoot;
    engine::Ref<Common::CustomTweenScale> m_DamageEffectBoard, m_DamageCriticleEffectBoard;
    // A damage number has reached the board.
    std::function<void()> m_OnMoveOver;
    // The hit burst's picture, taken when the boxer starts: "Bonus_Boom02" for a level's final
    // point, "Bonus_Boom01" otherwise.
    engine::Ref<engine::SpriteRenderer> DamageEffectBoardSprite;

    // A punch's sound, a moment after the move starts.
    engine::Coroutine PlaySound(bool isMiss, bool isFinalBallAndLastAni, bool isBossDefeat, bool isCriticalScore);
    // Sends `score` flying to `moveOverTarget`; a score of 0 or less shows and tells nothing.
    engine::Coroutine PlayEffect(engine::Vector3 moveOverTarget, int32_t score, bool isFinalScore, bool isCriticle);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void MoveOver();
    void BeginRelaunchedTexts();

    // The copy made of a template when the boxer starts, hidden between its flights.
    struct KeptText {
        const engine::GameObject* pattern = nullptr;
        engine::Ref<BonusDamegeEffectText> text;
    };
    KeptText keptText_, keptCriticalText_;
    int32_t beforeUpdateHook_ = 0;
};

}  // namespace Korvane::Bingo::Halvane
