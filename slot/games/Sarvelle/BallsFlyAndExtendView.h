#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Vector.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/reels/ReelSetting.h"
#include "slot/framework/reels/SymbolView.h"
#include "slot/framework/reels/SymbolViewInfo.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/ui/IConsoleLines.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot::Sarvelle {

class BallsFlyAndExtendMediator;

// The wild flight of a free round: one, two or four rows of wilds fly from the counter into the
// top rows of reels 1 to 4, row after row; from round 16 on only the closing sound plays.
class BallsFlyAndExtendView : public engine::Behaviour, public IView, public IConsoleLines {
public:
    static constexpr int32_t kPoolSize = 16;  // four reels of four rows
    static constexpr const char* kFlyingLayer = "Game9";
    static constexpr const char* kLandedLayer = "Game4";

    std::shared_ptr<BallsFlyAndExtendMediator> mediator;  // injected
    std::shared_ptr<SoundService> soundService;           // injected
    engine::Ref<SymbolView> symbolViewPrefab;
    std::shared_ptr<engine::Sprite> wildSprite;
    float flyTime = 0;
    float biggerTime = 0;
    float disappearTime = 0;
    float fixSoundTime = 0;  // not read
    float flyIntervalTime = 0;
    float fixDelayTime = 0;  // hundredths of a second, as the next two
    float fixDelayTimeForSuperCard = 0;
    float fixDelayTimeForSuperCardPlus = 0;
    bool onFlyingEnd = false;
    engine::Vector3 originPostion;
    engine::Vector3 originScale{1, 1, 1};
    std::vector<std::vector<engine::Vector3>> ReelPosition;  // [reel][row]
    std::deque<engine::Ref<SymbolView>> SymbolViewPool;
    std::deque<engine::Ref<SymbolView>> SymbolViewWaitingForRecover;
    engine::Ref<engine::GameObject> flyObject;
    engine::AnimationCurve flyCurve;
    // The curve's keys as the scene gives them, (time, value) each; they build the curve.
    std::vector<engine::Vector2> flyCurveKeys;
    std::shared_ptr<ReelSetting> reelSetting;
    int32_t delayShowWildCount = 0;
    float fullDelayTime = 0;

    BallsFlyAndExtendView() = default;
    BallsFlyAndExtendView(const BallsFlyAndExtendView&) = default;

    void SetReelPosition(const std::vector<std::vector<SymbolViewInfo>>& symbolViewInfo);
    void SetFeatureUIPosition(engine::Vector2 position);
    void DoBallsFlyAndExtend(int32_t specialFeatureIndex, int32_t roundNumber);
    engine::Ref<SymbolView> GetSymbolView();
    void RecoverAllSymbolView();
    engine::Coroutine DoLerpMove(int32_t x, int32_t y, engine::Ref<SymbolView> obj);
    void FlyEnd() { onFlyingEnd = true; }
    engine::Coroutine DoDisappear(int32_t rowCount);
    bool showing() const { return showing_; }

    void AppendConsoleLines(std::vector<std::string>& lines) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Coroutine DoFly(int32_t specialFeatureIndex);
    engine::Coroutine DoSound();
    float SymbolTime() const;
    void PlayFX(const char* name);
    void Complete();

    bool showing_ = false;
};

}  // namespace Korvane::Slot::Sarvelle
