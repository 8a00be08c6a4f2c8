/*
 * Declares the view of round 2's half-boards, with its scene references, its timings and the state
 * of its animations. The slash and the slide each have a flag and a start time, which FixedUpdate
 * reads on every step. The count-up has its own flag and its own three numbers.
 */
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/ui/IConsoleLines.h"

#include <cstdint>
#include <memory>

namespace Korvane::Slot::Kestavar {

// Declared ahead because the mediator's header includes this one.
class KestavarRound2StartViewMediator;
class Kestavar_R2StartViewGroup;

// Round 2's two half-boards: its spins and figures, the spins counting up from five to round 2's
// total, and a slash that cuts them apart as they slide off and fade.
class KestavarRound2StartView : public engine::Behaviour, public IView, public IConsoleLines {
public:
    std::shared_ptr<KestavarRound2StartViewMediator> mediator;  // injected
    engine::Ref<Kestavar_R2StartViewGroup> rightRoot, leftRoot;
    engine::Ref<engine::GameObject> slashPrefab;
    engine::Ref<engine::Transform> startPosition, endPosition;
    float slashMoveDuration = 0.3f;
    float boardMoveDuration = 0.5f;
    float boardOpenDelay = 0.2f;
    // The right board moves by (+x, +y) and the left by (-x, -y), so 4 and 2 end at (4, 2) and
    // (-4, -2).
    float boardXMoveDistance = 4, boardYMoveDistance = 2;
    float countUpDelay = 0.5f;
    engine::Ref<engine::GameObject> slashObj;
    bool startAlpha = false;
    // Holds the Time::time() at which the slide began, and has meaning only while startAlpha is
    // set.
    float alphaTimer = 0;
    bool startSlash = false;
    float slashTimer = 0;
    int32_t kestavarCount = 0;
    int32_t targetSpinTime = 5;
    // Runs from 5 up to targetSpinTime during a count.
    int32_t currentSpinTime = 5;

    KestavarRound2StartView() = default;
    KestavarRound2StartView(const KestavarRound2StartView&) = default;

    void ResetView();
    void ShowBoard();
    void SetBoardValue(int32_t spinTimes, int32_t figures);
    void PlayCountUp(int32_t targetTimes, int32_t figures);
    void PlayStartAnimation();
    void PlayBoardMove();
    bool countingUp() const { return countingUp_; }

    // "round 2 boards: 8 spins, 3 figures".
    void AppendConsoleLines(std::vector<std::string>& lines) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void FixedUpdate() override;

private:
    void CountUpStep();
    void SetAlpha(float alpha);
    bool BoardsShown() const;
    // Its address doubles as the tween target of the count-up, so it must remain a member of the
    // view.
    bool countingUp_ = false;
};

}  // namespace Korvane::Slot::Kestavar
