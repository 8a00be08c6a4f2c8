#pragma once

#include "engine/anim/Animator.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/ui/BoardRecords.h"
#include "slot/framework/ui/IBoardLabel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot {

class FreeBoardExtendViewMediator;

// One board of a chained free-game board: plays for its animation's length or a fixed time, with
// its sounds and music, and may then wait for the player's tap. Frozen until played.
class Board : public engine::Behaviour {
public:
    using Callback = std::function<void()>;

    std::shared_ptr<SoundService> soundService;             // injected
    std::shared_ptr<FreeBoardExtendViewMediator> mediator;  // injected
    engine::Ref<engine::Animator> animator;
    std::shared_ptr<engine::RuntimeAnimatorController> animatorController;  // held aside while idle
    SoundControl soundControl;
    PlayBoard playBoard;
    engine::Ref<IBoardLabel> label;
    Callback callback;
    engine::CoroutineHandle callBackCoroutine;
    engine::CoroutineHandle delayBoardCoroutine;
    bool isWaitClick = false;
    engine::Ref<engine::GameObject> click;  // shown while the board waits for the tap
    int32_t curSoundPlayedCount = 0;

    Board() = default;
    Board(const Board&) = default;

    virtual void Play(const std::string& text, Callback callBack);
    virtual void SoundProcess();
    virtual void CheckSoundPlayComplete(const std::string& sound);
    virtual void OnSoundQueue(const std::string& sound, const std::vector<std::string>& sounds, int32_t curIndex);
    virtual void OnSoundPlayComplete();

    void OnPlayComplete();
    void OnComplete();
    void OnSpinDown();
    void SetVisible(bool show);
    void SetText(const std::string& text);
    engine::Coroutine CallBackDelay(float seconds);
    engine::Coroutine BoardDelay();

protected:
    void Awake() override;

private:
    // Calls `ended` once the effect stops; a sound without a clip counts as ended at once, so
    // the sounds after it and the music still follow.
    void PlayEffect(const std::string& sound, std::function<void()> ended);
};

}  // namespace Korvane::Slot
