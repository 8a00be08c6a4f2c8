#pragma once

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Vector.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/reels/SymbolSettingCollection.h"
#include "slot/framework/reels/SymbolView.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/ui/IConsoleLines.h"
#include "slot/games/Sabrethil/FreeAddRoundActionView.h"
#include "slot/games/Sabrethil/FreeAddRoundTempoContainer.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot::Sabrethil {

class FreeMaxRoundUpdateViewMediator;

// The added free spins: the scatters glow, copies fly to the retrigger board and shrink, the board
// plays with the number added, and the total-spins label counts up to the new total.
class FreeMaxRoundUpdateView : public engine::Behaviour, public IView, public IConsoleLines {
public:
    static constexpr int32_t kScatter = 1;
    static constexpr int32_t kMaxLabelFrom = 50;
    static constexpr float kReturnToPoolDelay = 2.0f;

    std::shared_ptr<FreeMaxRoundUpdateViewMediator> mediator;  // injected
    std::shared_ptr<SoundService> soundService;                // injected
    engine::Ref<SymbolView> symbolView;                        // template of the flying symbols
    std::shared_ptr<engine::RuntimeAnimatorController> freeSymbolFlyViewAnimator;
    std::shared_ptr<SymbolSettingCollection> symbolSettingCollection;
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::Text> tmp_totalRound;
    engine::Vector3 scatterFlyTargetPos;
    std::shared_ptr<engine::Sprite> symbolC1Glow;
    std::string scatterLayer = "Game6";
    int32_t scatterOrder = 201;
    std::deque<engine::Ref<SymbolView>> symbolViewPool;
    float beforeFlyWaitTime = 0.5f;
    float afterFlyWaitTime = 0.5f;
    float scatterFlyDuration = 0.8f;
    float freeTimesAddDuration = 0.3f;
    engine::Tween totalEffectTweener;
    engine::Vector3 scatterScaleTarget{0.1f, 0.1f, 0.1f};
    engine::Ref<engine::Animator> extraRoundBoardAnimator;
    engine::Ref<engine::ParticleSystem> particle_lv1;
    engine::Ref<engine::ParticleSystem> particle_lv2;
    engine::Ref<FreeAddRoundActionView> freeAddRoundActionView;
    engine::Ref<engine::Text> tmp_AddRounds;
    std::shared_ptr<FreeAddRoundTempoContainer> freeAddRoundTempoContainer;
    std::string animation_lv1 = "Free_ExtraRoundLv1";
    std::string animation_lv2 = "Free_ExtraRoundLv2";
    std::string scatterBeforeFlySound = "Sound_FreeAddSession_01";
    std::string scatterFlyingSound = "Sound_FreeSymbolC1Fiying";
    std::string addRoundSound = "Sound_FreeAddSession_02";
    std::string scatterHitIdle = "Free_SymbolC1HitIdle";
    int32_t totalRoundNumber = 0;
    // The board's animation ends by its event, or at the latest this long after it starts.
    float boardEndGuard = 3.0f;

    FreeMaxRoundUpdateView() = default;
    FreeMaxRoundUpdateView(const FreeMaxRoundUpdateView& other);

    void PlayScatterFly(const std::vector<engine::Vector2>& positions, int32_t totalTimes);
    void SetFreeSpinTimes(int32_t times);
    void KillTween();
    // Counts the total label up to `targetTotal`, then reports the presentation done.
    void AddTotalTimes(int32_t targetTotal);
    // The number the total label shows; `fallback` when it holds none.
    int32_t ShownTotal(int32_t fallback) const;
    bool presenting() const { return presenting_; }

    // "added spins: +3 (16 free spins in all)" while the added spins show.
    void AppendConsoleLines(std::vector<std::string>& lines) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Coroutine ScatterPresentation(std::vector<engine::Vector2> positions, int32_t totalTimes);
    SymbolView* GetSymbol();
    void ReturnSymbol(SymbolView* symbol);
    void OnFlightEnd(SymbolView* symbol);
    void ShowBoard();
    void OnAnimationComplete();
    void ShowBoardGroup(bool show);
    void Report();
    void PlayFX(const std::string& name);

    int32_t flying_ = 0;
    int32_t scatterCount_ = 0;
    int32_t added_ = 0;
    bool presenting_ = false;  // a presentation runs and its end is not yet reported
    bool boardPlaying_ = false;
    engine::CoroutineHandle routine_;
    engine::Tween boardGuard_;
};

}  // namespace Korvane::Slot::Sabrethil
