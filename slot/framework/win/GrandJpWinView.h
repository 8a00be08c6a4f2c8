/*
 * Holds the timings, clip names and running state of the jackpot show, which ShowGrandWin starts
 * and delayed callbacks carry on from the values stored here.
 */
#pragma once

#include "engine/anim/Animator.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Vector.h"
#include "engine/ui/Text.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/ui/CustomizedNumberSystem.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Korvane::Slot {

class GrandJpWinViewMediator;

// The grand jackpot board: it shows the amount, counts it up from 0 over 7 s, flies to the
// collect board and hands the amount to the total-points label.
class GrandJpWinView : public engine::Behaviour, public IView {
public:
    static constexpr float kCountSeconds = 7;

    std::shared_ptr<GrandJpWinViewMediator> mediator;  // injected
    std::shared_ptr<SoundService> soundService;        // injected
    engine::Ref<CustomizedNumberSystem> grandWinNumber;
    engine::Ref<engine::Animator> root_Anim;  // the board
    engine::Ref<engine::GameObject> collectBoard;
    float flyDuration = 0;
    engine::Ref<engine::Text> text_totalPoint;
    std::string Jackpot_Particle = "Jackpot_Particle";
    std::string Jackpot_BroadEnd = "Jackpot_BroadEnd";
    std::string Sound_LinkJackpotFire = "Sound_LinkJackpotFire";
    // Seconds from the call of ShowGrandWin to the flight, count included; at 7 or more the count
    // ends first.
    float keepShowingTime = 0;
    // Seconds from the board's arrival to the mediator's ShowComplete.
    float afterEndGrandWin = 0;
    // Seconds for the label's whole pulse, half for growing and half for shrinking.
    float pointJumpTime = 0.5f;
    // Target of the flight, set again each time one starts.
    engine::Vector3 collectBoardPos;
    engine::Vector3 originalBoardPos;
    // The full amount, kept because the count and the total label need it after ShowGrandWin has
    // returned.
    int64_t grandWin = 0;

    GrandJpWinView() = default;
    GrandJpWinView(const GrandJpWinView&) = default;

    void ShowGrandWin(int64_t amount);
    void ShowGrandWinComplete();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Null without an animator, so a board that is found also means root_Anim can be used.
    engine::GameObject* Board() const { return root_Anim ? root_Anim->gameObject() : nullptr; }
    void ShowNumber(int64_t amount);
    void OnArrived();
};

}  // namespace Korvane::Slot
