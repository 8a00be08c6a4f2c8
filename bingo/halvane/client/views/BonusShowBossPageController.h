#pragma once

#include "bingo/halvane/client/views/BonusGameControllerBase.h"
#include "engine/object/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Animation;
class Coroutine;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace Korvane::Bingo::Common {
class CustomTweenPositionMove;
class CustomTweenScale;
}  // namespace Korvane::Bingo::Common

namespace Korvane::Bingo::Halvane {

// The boss page: the figures slide in with the level's boss, the round is called, then the fight,
// and the level's music starts, looping; each wait counts only unlocked time, so a machine lock
// holds the presentation and no state is asked for while it lasts.
class BonusShowBossPageController : public BonusGameControllerBase {
public:
    void OnChangeState(EBonusState currentState) override;
    // What the page shows now, for the console: "boss page", "round N", "fight call"; empty
    // when nothing is up.
    std::string Look() const;
    // A level's music, looping; a battle put back at a level starts it without the fight call.
    static void PlayLevelMusic(int32_t level);

    // Scene values.
    std::vector<engine::Ref<Common::CustomTweenPositionMove>> m_BossStartDoll;
    // The boss picture ("Free_DoorRight01" to "03" by level).
    engine::Ref<engine::SpriteRenderer> bossSprite;
    // The round caption, with its animation, and each level's caption text.
    engine::Ref<engine::Animation> m_RoundTextSprite;
    std::vector<engine::Ref<engine::GameObject>> TMP_Rounds;
    // The fight call, and the move that takes it away.
    engine::Ref<Common::CustomTweenScale> m_FightObject;
    engine::Ref<Common::CustomTweenPositionMove> m_FightFadeOutMode;

    engine::Coroutine ShowBossProcess();
    engine::Coroutine StartFightProcess();
    engine::Coroutine WaitSecontByMachine(float t);

protected:
    void Start() override;

private:
    void ShowFigures(bool shown);
    void ShowRoundCaption(bool shown);
    void ShowFightCall(bool shown);
    int32_t Level() const;
    // Stops the music when it is one of the levels', playing or paused.
    void StopLevelMusic();
};

}  // namespace Korvane::Bingo::Halvane
