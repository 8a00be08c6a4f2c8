#pragma once

#include "engine/anim/Animator.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/reels/SymbolViewInfo.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/ui/IConsoleLines.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot::Hesperyn {

class LockWildViewMediator;

// The free game's lock wilds over the reels: wild k over reel k + 1. Bout 1 shows wild 0, bout 2
// adds wild 2, bout 3 wild 1; a bout's new wild slides in from one already there.
class LockWildView : public engine::Behaviour, public IView, public IConsoleLines {
public:
    static constexpr int32_t kWilds = 3;
    static constexpr const char* kLayer = "Game2";
    static constexpr std::array<int32_t, kWilds> kOrders{200, 210, 205};

    std::shared_ptr<LockWildViewMediator> mediator;  // injected
    std::shared_ptr<SoundService> soundService;      // injected
    std::vector<engine::Ref<engine::Animator>> lockWild;
    engine::Ref<engine::GameObject> symbolView;  // the wild's template, with its animator
    float moveDurations = 0.8f;
    float fadeOutDuration = 1.0f;
    std::string moveWildClip = "Sound_FreeWILDMove";
    std::string moveTriggerName = "move";
    std::string fadeOutTriggerName = "fadeOut";
    engine::Ref<engine::GameObject> wildMask;  // shown while a wild slides

    LockWildView() = default;
    LockWildView(const LockWildView&) = default;

    // Makes the wilds once, hidden, each over the top cell of its reel.
    void Init(const std::vector<std::vector<SymbolViewInfo>>& allSymbols);
    // Shows the wilds of `currentBout`, hiding none.
    void SetLockWild(int32_t currentBout);
    void Hide();
    // Slides the new wild of bout 2 or 3 in and reports the end to the mediator, also when there
    // is nothing to slide.
    void MoveLockWild(int32_t currentBout);
    bool IsShown(int32_t wild) const;

    // "lock wilds: over reels 2 and 4".
    void AppendConsoleLines(std::vector<std::string>& lines) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Animator* Wild(int32_t wild) const;
    void FadeOut();
    void ReportMoveEnd();

    bool moving_ = false;  // a slide is under way and its end not yet reported
};

}  // namespace Korvane::Slot::Hesperyn
