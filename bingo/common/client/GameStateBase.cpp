/*
 * Supplies what the states share: named messages to scene objects, access to the model, the stake
 * check, lamp switching and debug traces. Messages are looked up by name and skip missing targets,
 * so a state can run with part of the scene absent. Of the base handlers for entry, exit, notices
 * and buttons, only Enter does more than trace: it tells the controller's object that the state
 * changed, so an override must still call it.
 */
#include "bingo/common/client/GameStateBase.h"

#include "bingo/base/BingoDefines.h"
#include "bingo/base/PBDebug.h"
#include "bingo/common/PatternBingoModel.h"
#include "bingo/common/client/PBController.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/NetMath.h"

namespace Korvane::Bingo::Client {

using engine::GameObject;
using engine::SendMessageOptions;

namespace {
std::string Name(GameState state) { return bingo_detail::StateName(state); }
std::string ButtonName(ButtonMessage message) { return bingo_detail::StateName(message); }
// The flow's trace runs on every state change and notice; its lines are built only when written.
bool Tracing() { return engine::Log::Enabled(engine::LogLevel::Debug); }
}  // namespace

// A model must be current before a state calls this, since the pointer is dereferenced without a
// check.
RIZori::PatternBingoModel& GameStateBase::Model() { return *RIZori::PatternBingoModel::Current(); }

// Text matches only if it equals the plain decimal digits of the lock type: were Credit 3, the
// text "3" and the number 3 would match, but "03" would not.
bool GameStateBase::IsCreditLock(const Notification& notify) {
    const std::string* text = notify.m_data.TryAs<std::string>();
    const int32_t* number = notify.m_data.TryAs<int32_t>();
    const int32_t credit = static_cast<int32_t>(udeLimitLockType::Credit);
    return (text && *text == std::to_string(credit)) || (number && *number == credit);
}

void GameStateBase::Send(const engine::Ref<GameObject>& target, std::string_view message, const engine::Any& value) {
    if (GameObject* object = target.Get()) object->SendMessage(message, value, SendMessageOptions::DontRequireReceiver);
}

void GameStateBase::SendToGui(std::string_view childPath, std::string_view message, const engine::Any& value) const {
    GameObject* gui = goGui.Get();
    if (!gui) return;
    if (engine::Transform* child = gui->transform()->Find(childPath))
        child->gameObject()->SendMessage(message, value, SendMessageOptions::DontRequireReceiver);
}

void GameStateBase::SendRecord(const MessageDictionary& record) {
    if (recordArgument_.Is<MessageDictionary>())
        recordArgument_.As<MessageDictionary>() = record;
    else
        recordArgument_ = engine::Any(record);
    Send(goGui, "HU_Number", recordArgument_);
}

// Paths are relative to UI_BoardUnder, so "Button_Play" reaches "UI_BoardUnder/Button_Play". Only
// the mute flag changes, leaving the source's clip and volume alone.
void GameStateBase::MuteClicks(const std::vector<std::string>& paths, bool mute) const {
    if (!goGui) return;
    for (const std::string& path : paths)
        if (engine::Transform* button = goGui->transform()->Find("UI_BoardUnder/" + path))
            if (auto* click = button->gameObject()->GetComponent<engine::AudioSource>()) click->mute = mute;
}

bool GameStateBase::CheckIsOverBetOneCiredt() const {
    if (!m_cPBController || !m_cPBController->checksMinimumBet) return true;
    const auto& m = Model();
    // The denomination is widened to 64 bits before the multiplication, so the product is not
    // limited to 32 bits. A denomination of 25 with 3 cards at bet 1 gives 75 and fails; with 4
    // cards it gives 100, above 99, and passes. One of 2.5 counts as 2.
    const auto denom = static_cast<int64_t>(engine::NetMath::Round(m.fCurrentDenom()));
    return denom * m.iCardCount() * m.iBet() > kMostStakeUnderOneCredit;
}

void GameStateBase::Enter() {
    if (Tracing()) engine::Log::Debug("GameStateBase", "State:" + Name(m_iState) + " Enter");
    Send(goPBController, "ChangeStateByFSM");
}

void GameStateBase::Exit() {
    if (Tracing()) engine::Log::Debug("GameStateBase", "State:" + Name(m_iState) + " Exit");
}

void GameStateBase::OnNotify(const Notification& notify) {
    if (!Tracing()) return;
    engine::Log::Debug("GameStateBase", "State:" + Name(m_iState) + " OnNotify");
    engine::Log::Debug("GameStateBase", "Msg code:" + std::to_string(notify.m_iMsgCode));
}

void GameStateBase::ButtonClicked(ButtonMessage message) {
    if (!Tracing()) return;
    engine::Log::Debug("GameStateBase", "State:" + Name(m_iState) + " ButtonClicked");
    engine::Log::Debug("GameStateBase", "Button Message:" + ButtonName(message));
}

// A state whose option stays 0 switches no lamp, nor does a machine without IO buttons; the log
// line is written either way.
void GameStateBase::SwitchButtonLight(bool bSwitch) {
    PBDebug::WriteLog(bSwitch ? "SwtichButtonLight True" : "SwtichButtonLight False");
    if (m_iButtonLightOption != 0 && Model().cSettings().bHasIOButton())
        Model().IO_ButtonLedSet(m_iButtonLightOption, bSwitch);
}

}  // namespace Korvane::Bingo::Client
