#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/ui/FreeBoardGroup.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Korvane::Slot {

class FreeBoardViewMediator;

// The boards that open and close a free game: start, retrigger, complete (with or without a win)
// and the wait-for-click board, timed by their animations or by fixed durations in game time.
class FreeBoardView : public engine::Behaviour, public IView {
public:
    using Callback = std::function<void()>;

    std::string startBoardSound;
    std::string freeGameBGM;
    std::string freeGameCompleteSound;
    std::string startButtonSound;
    bool needShowStartBoard = false;
    float delayTimeWithoutStartBoard = 5;
    engine::Ref<FreeBoardGroup> startGroup;
    engine::Ref<FreeBoardGroup> retriggerGroup;
    engine::Ref<FreeBoardGroup> completeGroup;
    engine::Ref<FreeBoardGroup> completeGroup_NoFreeWin;  // optional
    engine::Ref<FreeBoardGroup> waitClickGroup;
    bool ignoreWaitForClick = false;
    float startBoardDuration = 3;
    float retriggerBoardDuration = 3;
    float completeBoardDuration = 3;
    Callback onStartBoardComplete;
    Callback onRetriggerBoardComplete;
    Callback onCompleteBoardComplete;
    std::shared_ptr<FreeBoardViewMediator> mediator;  // injected
    std::shared_ptr<SoundService> soundService;       // injected
    bool keepStartBoardShowing = false;
    engine::Tween _delayPlayShowTriggerTween;  // the start pressed for the player, pending

    FreeBoardView() = default;
    FreeBoardView(const FreeBoardView&) = default;

    virtual void ResetDelayPlayShowTriggerTween();
    virtual void DelayPlayShow(float delayTime, Callback callback);
    // The start pressed for the player.
    virtual void OnSetPlayShowTrigger();
    // The start button.
    virtual void OnClickFreeGameStart();
    virtual void ShowStartBoard(const std::string& boardLabel, const std::shared_ptr<engine::Sprite>& background);
    virtual void ShowRetriggerBoard(const std::string& boardLabel, const std::shared_ptr<engine::Sprite>& background);
    virtual void ShowCompleteBoard(int64_t winCredit, const std::shared_ptr<engine::Sprite>& background);
    // The complete board's button.
    virtual void OnClickButtonCompleteBoard();
    virtual void PlayCompleteBoardSound();
    virtual void PlayStartBoardSound();

    void HideStartGroup();
    void HideRetriggerGroup();
    void HideCompleteGroup();
    void HideWaitClickGroup();
    void ShowWaitClickBoard(const std::string& boardLabel, const std::shared_ptr<engine::Sprite>& background);
    engine::Coroutine BoardDelay(float seconds, Callback callback);
    void OnStartComplete();
    void OnRetriggerComplete();
    void OnCompleteComplete();
    // A tap: closes the wait-for-click board when it shows.
    void OnClickScreen();

protected:
    // The complete board of a free game that won `winCredit`, reading `label`.
    void ShowCompleteBoardLabel(const std::string& label, int64_t winCredit,
                                const std::shared_ptr<engine::Sprite>& background);
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void StartDelay(engine::CoroutineHandle& slot, float seconds, Callback callback);
    void StopDelay(engine::CoroutineHandle& slot);

    engine::CoroutineHandle startDelay_;
    engine::CoroutineHandle retriggerDelay_;
    engine::CoroutineHandle completeDelay_;
    bool completePending_ = false;  // the complete board reports once per showing
};

}  // namespace Korvane::Slot
