#pragma once

#include "engine/anim/Animator.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Delegate.h"
#include "engine/render/SpriteRenderer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Korvane::Slot {

// One drawn symbol: a static foreground sprite while idle, an animator state by name when asked,
// with a callback once the state has played to its end. An idle symbol holds no controller on its
// animator, so it costs no animation.
class SymbolView : public engine::Behaviour {
public:
    using CallBack = engine::Delegate<void(SymbolView*)>;

    engine::Ref<engine::SpriteRenderer> foreground;
    // The controller kept while the symbol is idle; attached by the next play.
    std::shared_ptr<engine::RuntimeAnimatorController> animatorController;
    CallBack callBack;
    engine::CoroutineHandle callBackCoroutine;

    SymbolView() = default;
    SymbolView(const SymbolView& other);

    int32_t id() const { return _id; }
    void Setid(int32_t value) { _id = value; }
    bool isPlaying() const { return isPlaying_; }
    void SetisPlaying(bool value) { isPlaying_ = value; }
    // The animator of the symbol's object, fetched on first use; null when the object has none.
    engine::Animator* animator();

    virtual void SetSymbolID(int32_t id);
    virtual void SetForegroundSpriteActive(bool active);
    virtual void Show();
    virtual void Hide();
    virtual void SetLayer(const std::string& layerName);
    virtual void SetSortingOrder(int32_t sortingOrder);

    void SetForeground(const std::shared_ptr<engine::Sprite>& sprite);
    void SetForegroundSpriteAlpha(bool isAlpha);
    // From normalised time `frame`; a state already playing from the start is not restarted, but
    // the callback is replaced and its wait starts again from where the state stands.
    void PlayAnimation(std::string_view playID, float frame, CallBack callback = {});
    // Win and landing states are named after symbol ids.
    void PlayAnimation(int32_t playID, float frame, CallBack callback = {});
    // Freezes on the frame shown and drops the callback's wait.
    void StopAnimation();
    float GetCurrentPlayFrame();
    float GetAnimationDuration();
    bool IsPlayClipName(std::string_view clipName);
    void SetRuntimeAnimatorController(const std::shared_ptr<engine::RuntimeAnimatorController>& controller);

protected:
    // Takes the controller off the animator; game symbols override it.
    void Awake() override;
    void OnDisable() override;
    engine::Coroutine CallBackIEnumerator();

private:
    void StopCallBackWait();

    int32_t _id = 0;
    engine::Ref<engine::Animator> _animator;
    bool isPlaying_ = false;
};

// Plays `state` on `view` and calls `done` when it ends; at once when the view has no animation
// to play or is not running, so no presentation waits for a clip that is not there.
void PlayThen(SymbolView* view, std::string_view state, std::function<void()> done);

}  // namespace Korvane::Slot
