#pragma once

#include "bingo/base/GenericFiniteStateMachine.h"
#include "bingo/base/IState.h"
#include "bingo/common/client/GameState.h"
#include "bingo/common/client/IGameState.h"
#include "bingo/common/client/views/IBallController.h"
#include "bingo/common/client/views/ICardModuleController.h"
#include "bingo/common/client/views/ICreditController.h"
#include "bingo/common/client/views/IPatternIconController.h"
#include "bingo/common/client/views/ViewRef.h"
#include "bingo/net/DictionaryConvert.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Any.h"

#include <string>
#include <string_view>
#include <vector>

namespace RIZori {
class PatternBingoModel;
}

namespace Korvane::Bingo::Client {

class PBController;

// The base of every state of the title's machines: the contract the machine and the controller
// drive, the references to the views and the controller, and the default logging and lamps.
class GameStateBase : public IGameState, public IState {
public:
    using Machine = GenericFiniteStateMachine<GameState>;

    explicit GameStateBase(GameState iState) : m_iState(iState) {}

    GameState iState() const { return m_iState; }
    void SetrefFSM(Machine* machine) {
        if (machine) m_refFSM = machine;
    }

    void Enter() override;
    void Exit() override;
    void UpdateState() override {}
    void OnNotify(const Notification& notify) override;
    void IOButtonEvent(int32_t, bool) override {}
    void ButtonClicked(ButtonMessage message) override;
    void Action(InputAction) override {}
    void SwitchButtonLight(bool bSwitch) override;

    // Where the title checks it (its controller's checksMinimumBet), whether the stake is above one
    // credit: the denomination rounded to whole units (halves to even) x cards x bet above
    // kMostStakeUnderOneCredit. Always true for a title without the check.
    bool CheckIsOverBetOneCiredt() const;
    // The largest stake, in hundredths, that the minimum-bet check refuses ("Minimum bet P 1.00").
    static constexpr int64_t kMostStakeUnderOneCredit = 99;

    engine::Ref<engine::GameObject> goGui;
    engine::Ref<engine::GameObject> goBallSet;
    engine::Ref<engine::GameObject> goPatternIcon;
    engine::Ref<engine::GameObject> goCardModule;
    engine::Ref<engine::GameObject> goPBController;
    ViewRef<IBallController> m_cBallController;
    ViewRef<IPatternIconController> m_cPatternIconController;
    ViewRef<ICardModuleController> m_cCardModuleController;
    ViewRef<ICreditController> m_cCreditController;
    PBController* m_cPBController = nullptr;
    engine::Ref<engine::Behaviour> m_cBonusGameManager;

protected:
    static RIZori::PatternBingoModel& Model();
    // Whether a UI_Lock notice locks for the credit limit; its lock type comes as text or as a number.
    static bool IsCreditLock(const Notification& notify);
    // A named message to a scene object; a missing object or receiver is ignored.
    static void Send(const engine::Ref<engine::GameObject>& target, std::string_view message,
                     const engine::Any& value = {});
    // The same to a child of the GUI root by path.
    void SendToGui(std::string_view childPath, std::string_view message, const engine::Any& value = {}) const;
    // Mutes (or sounds again) the click of each named button under the lower panel; a button
    // without a click sound is left alone.
    void MuteClicks(const std::vector<std::string>& paths, bool mute) const;
    // The meters' record (HU_Number) to the GUI root. Its argument is kept between sends, so a
    // record with the same keys only copies its values into the nodes that are there.
    void SendRecord(const MessageDictionary& record);
    void ChangeState(GameState next) const {
        if (m_refFSM) m_refFSM->ChangeCurrentStateTo(next);
    }
    GameState CurrentMachineState() const { return m_refFSM ? m_refFSM->CurrentState() : GameState::None; }

    GameState m_iState;
    Machine* m_refFSM = nullptr;
    bool m_bIsLockButton = false;
    int32_t m_iButtonLightOption = 0;
    bool m_bIsCanShowJackpot = false;

private:
    engine::Any recordArgument_;
};

}  // namespace Korvane::Bingo::Client
