#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Animation;
class Coroutine;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace Korvane::Bingo::Halvane {

// The fight board before a level's last punches: speed lines while its music runs, then the blow
// and the side that won; it tells when its show is over. Its waits hold while the machine is
// locked.
class BonusBattleBoardController : public engine::Behaviour {
public:
    // A lock-aware wait counts unlocked steps of this length.
    static constexpr float kWaitStep = 0.2f;

    // Scene values.
    engine::Ref<engine::Animation> m_BattleingObj;
    engine::Ref<engine::GameObject> m_SpeedObj;
    // The level's boss on the board and the board's closing picture.
    engine::Ref<engine::SpriteRenderer> m_BattleingBossSprite, m_BattleingBossPlayOverSprite;
    std::function<void()> OnPlayEnd;

    // The show, started by the battle on this board.
    engine::Coroutine PlayFadein(bool isDefeatBoss, int32_t BossID);
    // Holds (true) or frees the speed lines' and the board's clips; the flow of this title does
    // not call it.
    void OnMachineLock(bool isLock);
    // The board's sprites for the level and the clip it shows now.
    const std::string& BossSprite() const { return bossSprite_; }
    const std::string& PlayOverSprite() const { return playOverSprite_; }
    bool Showing() const { return showing_; }
    // Unlocked steps a wait of `t` seconds takes.
    static int32_t WaitSteps(float t);
    // Waits `t` seconds counted in steps of kWaitStep that began unlocked.
    static engine::Coroutine WaitSecontByMachine(float t);

protected:
    void Awake() override;
    void Start() override;

private:
    void Show(bool on);

    engine::Ref<engine::Animation> speedLines_;
    std::string bossSprite_, playOverSprite_;
    bool showing_ = false;
};

}  // namespace Korvane::Bingo::Halvane
