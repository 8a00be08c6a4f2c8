#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Delegate.h"
#include "engine/render/TextMesh.h"

namespace Korvane::Bingo::Common {
class CustomTweenFloat;
class CustomTweenScale;
}  // namespace Korvane::Bingo::Common

namespace Korvane::Bingo::Client {

// Rolls up the prizes of the big patterns paid in a bonus round, then pulses. A roll started
// while another runs goes on from the total the earlier one rolls to, so a round's big patterns
// add up on the counter.
class BonusRollingWinOnRoundController : public engine::Behaviour {
public:
    // Callers take it off a pattern clip's length to get the roll time.
    static constexpr float TweenOverWaitTime = 1.5f;

    void Init();
    void ResetData();
    void StartRolling(int32_t targetValue, float time);
    void EndRolling();
    int32_t TargetMoney() const { return m_TargetMoney; }
    // The counter as it stands, for the console; empty while it is hidden.
    std::string Describe() const;

    engine::Ref<engine::TextMesh> m_Text;
    engine::Ref<Common::CustomTweenFloat> m_Tween;
    engine::Ref<Common::CustomTweenScale> m_TweenScale;
    // Holds (true) or frees the roll's tween where it stands.
    engine::Delegate<void(bool)> OndeleteAction;

protected:
    void Awake() override { Init(); }

private:
    void ShowValue(float value);
    void RollFinished();

    int32_t m_TargetMoney = 0;
};

// Copies the base game's win figure into the bonus side. The base win text lies outside the bonus
// prefab: without a reference it is found at its place in the scene.
class BonusWinNumber : public engine::Behaviour {
public:
    static constexpr const char* kBaseWinPath = "PBController/GUI/UI_BoardUnder/Meters/Win";
    void ShowGameWin();
    engine::Ref<engine::TextMesh> baseWinNumber;
};

}  // namespace Korvane::Bingo::Client
