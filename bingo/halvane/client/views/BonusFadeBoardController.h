#pragma once

#include "bingo/halvane/client/views/BonusGameControllerBase.h"
#include "engine/object/Ref.h"

namespace engine {
class Coroutine;
}  // namespace engine

namespace Korvane::Bingo::Common {
class CustomTweenColor;
}  // namespace Korvane::Bingo::Common

namespace Korvane::Bingo::Halvane {

// The black cover over the battle: at the start it stands two seconds, asks for the boss and
// fades out while the boss is presented; at the end it fades in and, faded in, closes the battle.
// Its waits do not look at the machine lock.
class BonusFadeBoardController : public BonusGameControllerBase {
public:
    void OnChangeState(EBonusState currentState) override;
    // A resumed battle is seen at once: the cover is made clear.
    void OnRecover() override;
    // The cover's tween has finished a pass.
    void OnFadeOver();
    engine::Coroutine WaitSecondToFadeOut();
    void OnDestory();
    // The cover's colour is not clear.
    bool Covering() const;

    // Scene value: the cover's colour tween, forward fading it in.
    engine::Ref<Common::CustomTweenColor> m_Board;

protected:
    void Start() override;
    // The cover's tween may outlive this view in a scene being torn down.
    void OnDestroy() override { OnDestory(); }

private:
    EBonusState m_CurrentBonusState = EBonusState::CloseingBonusGame;
};

}  // namespace Korvane::Bingo::Halvane
