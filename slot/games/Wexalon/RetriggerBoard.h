#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "slot/framework/autoplay/AutoPlayProxy.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/ui/FreeBoardGroup.h"
#include "slot/framework/ui/FreeBoardViewMediator.h"
#include "slot/framework/ui/IConsoleLines.h"
#include "slot/games/Wexalon/FeatureProxy.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot::Wexalon {

// Picks a face-down card for the player after a while when auto-play (or, if allowed, a replay)
// runs; the delay counts real time. Disabling it drops the pending pick.
class WexalonHangingBehavior : public engine::Behaviour {
public:
    struct CardSelectEvent {
        int32_t index = 0;
    };

    bool dependOnSlotAgent = true;
    bool usingInReplayMode = false;
    float delayTime = 10;
    float delayTime_Replay = 2.5f;
    std::function<void(int32_t)> onHangingComplete;
    std::shared_ptr<AutoPlayProxy> autoPlayProxy;  // injected
    std::shared_ptr<RecoveryProxy> recoveryProxy;  // injected
    std::shared_ptr<FeatureProxy> featureProxy;    // injected

    void Stop();
    bool IsPending() const { return pending_.IsActive(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    void Schedule(float seconds);
    engine::Tween pending_;
};

// A light that runs round a closed path for ever.
class WexalonPathPlayer : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenerder;
    std::vector<engine::Vector3> pathArray;
    engine::Tween tween;
    float duration = 20;

    void Play();
    void Stop();
};

// Where the extra-spins token flies: the free-spin counter.
class WexalonTweenTarget : public engine::Behaviour {
public:
    static WexalonTweenTarget* Instance;
    engine::Ref<engine::Transform> target;

protected:
    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};

// The retrigger's pick board: eight cards, the turned ones greyed; one face-down card is picked
// (by a touch or by the timer), shows the dealt result and the board closes after its effect.
class WexalonRetriggerBoard : public FreeBoardGroup, public IConsoleLines {
public:
    enum class ShowTextType { SELECT = 0, WILD = 1, FREESPIN = 2 };

    engine::Ref<WexalonHangingBehavior> hangingBehaivor;
    std::vector<engine::Ref<engine::Button>> cardButtons;
    std::vector<engine::Ref<engine::SpriteRenderer>> cardRenerders;
    engine::Ref<engine::GameObject> selectCardTextGroup;
    engine::Ref<engine::GameObject> getLockWildTextGroup;
    engine::Ref<engine::GameObject> getFreeSpinTextGroup;
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    std::shared_ptr<SoundService> soundService;  // injected
    std::shared_ptr<engine::Sprite> unselect;
    std::shared_ptr<engine::Sprite> freeSpin;
    std::shared_ptr<engine::Sprite> lockWildOne;
    std::shared_ptr<engine::Sprite> lockWildTwo;
    std::shared_ptr<engine::Sprite> lockWildThree;
    float waitCompleteTime = 2;
    std::vector<engine::Ref<WexalonPathPlayer>> spotLight;
    engine::Ref<engine::Transform> addSpinTarget;
    engine::Ref<engine::SpriteRenderer> addSpinObject;
    std::shared_ptr<engine::Sprite> moveAddSpinSprite;
    std::shared_ptr<engine::Sprite> moveCompleteAddSpinSprite;
    float moveAddSpinDuration = 0.5f;
    float addSpinOffSetY = 0.5f;
    float offSetYDuration = 0.5f;

    WexalonRetriggerBoard() = default;
    WexalonRetriggerBoard(const WexalonRetriggerBoard&) = default;

    // `text` is the card row as "_"-joined numbers; the image is not used.
    void PlayBoard(const std::string& text, const std::shared_ptr<engine::Sprite>& sp, Callback callback) override;
    void SelectCard(int32_t index);
    void PlayAddSpin(int32_t index);
    engine::Coroutine WaitComplete();
    void OnRetriggerComplete();
    void OnAddSpinMoveComplete();
    void OnAddSpinFeatureComplete();
    void SetShowText(ShowTextType type);
    void SetCard(int32_t index, int32_t value, bool needGray);
    void SetCard(const std::vector<int32_t>& values, bool needGray);
    void SetAllCardInteractable(bool value);
    // The caption shown, for the console: "SELECT", "WILD", "FREESPIN" or empty.
    std::string ShownText() const;
    // "card pick: SELECT, cards 10_10_1_10_10_10_10_10 | tap <the first face-down card>".
    void AppendConsoleLines(std::vector<std::string>& lines) const override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Vector3 CardPosition(int32_t index) const;
    void Finish();

    bool picked_ = false;  // one pick per opening
    std::vector<engine::Tween> moves_;
    engine::CoroutineHandle waitComplete_;
};

// The game's free boards: the retrigger board shows the card row instead of the added spins, and
// its close restores the next spin's max-trigger flag and lets the counter add the spins.
class WexalonFreeBoardViewMediator : public FreeBoardViewMediator {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    void Register(IView* view) override;
    void ShowRetriggerBoard() override;
    void OnFeatureRetriggerBoardComplete();
};

}  // namespace Korvane::Slot::Wexalon
