#pragma once

#include "engine/anim/Animator.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/ui/FreeBoardGroup.h"
#include "slot/games/Hesperyn/NextRoundCountView.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Korvane::Slot::Hesperyn {

// A bout's board that counts the next-bout counter's spins out, one by one, into the free-spin total.
class FreeBoardGroup_200019 : public FreeBoardGroup {
public:
    std::shared_ptr<SoundService> soundService;  // injected
    engine::Ref<NextRoundCountView> nextRoundCountView;
    float addInterval = 0.2f;
    std::string addNumSoundName = "Sound_FreeAddNum";
    float delayCompleteTime = 2;
    engine::Ref<engine::Animator> timesAnimator;
    std::string addNumTrigger = "addNum";
    std::string freeMaxCountTextName = "TMP_FreeSpinTotalRoundText";
    engine::Ref<engine::Text> freeMaxCountText;

    FreeBoardGroup_200019() = default;
    FreeBoardGroup_200019(const FreeBoardGroup_200019&) = default;

    void PlayBoard(const std::string& text, const std::shared_ptr<engine::Sprite>& sp2, Callback callBack) override;
    // The sound of step `i` of a count-out, from 0: "01" to "10", then from "01" again, 21 apart.
    static std::string AddNumIndex(int32_t i);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    engine::Coroutine CountOut();
    void End();

    Callback counting_;  // the end of the count under way
};

}  // namespace Korvane::Slot::Hesperyn
