/*
 * Acts as the message hub of the game's GUI: calls arriving by name become text lines, pictures,
 * clips or further messages to the frame, the buttons and the pattern table. Start restores state
 * through Model1 and sets the idle look, and OnDestroy saves the state again. Scene references are
 * checked before use, so a title may leave parts out. The frame may sit on this same object or
 * elsewhere, and several methods branch on that so the frame does not get a message twice.
 */
#include "bingo/common/client/views/SymbolMessageController.h"

#include "app/LobbyGameUpdate.h"
#include "bingo/base/PBDebug.h"
#include "bingo/common/client/Model1.h"
#include "bingo/common/client/views/FrameController.h"
#include "bingo/host/SceneRecorder.h"
#include "engine/anim/Animation.h"
#include "engine/assets/ValueConverters.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/TextMesh.h"

#include <charconv>
#include <system_error>

using namespace engine;

// RoundStart reads the first switch. WildBall reads the second, and only where it found no
// separate child "Frame" to message.
ENGINE_TYPE(Korvane::Bingo::Client::MessageHubRules, "Korvane.Bingo.Client.MessageHubRules") {
    using R = Korvane::Bingo::Client::MessageHubRules;
    type.Field("roundStartHidesFrame", &R::roundStartHidesFrame).Field("wildBallHidesFrame", &R::wildBallHidesFrame);
}

ENGINE_TYPE(Korvane::Bingo::Client::SymbolMessageController, "Korvane.Bingo.Client.SymbolMessageController") {
    using C = Korvane::Bingo::Client::SymbolMessageController;
    type.Base<Behaviour>()
        .Field("idleMessages", &C::idleMessages)
        .Field("ballMessages", &C::ballMessages)
        .Field("idleMessageIndex", &C::idleMessageIndex)
        .Field("_splash", &C::_splash)
        .Field("serverID", &C::serverID)
        .Field("mainMessage", &C::mainMessage)
        .Field("centerMessage", &C::centerMessage)
        .Field("sasMessage", &C::sasMessage)
        .Field("doorMessage", &C::doorMessage)
        .Field("lockMessage", &C::lockMessage)
        .Field("tmWarningMessage", &C::tmWarningMessage)
        .Field("ticketPrinterMessage", &C::ticketPrinterMessage)
        .Field("insufficientExtraBall", &C::insufficientExtraBall)
        .Field("insufficientMainCard", &C::insufficientMainCard)
        .Field("printTicketAnim", &C::printTicketAnim)
        .Field("bestNumber", &C::bestNumber)
        .Field("ticketOutAnimation", &C::ticketOutAnimation)
        .Field("frame", &C::frame)
        .Field("Buttons", &C::Buttons)
        .Field("GameInfoMessage", &C::GameInfoMessage)
        .Field("GameDoorCloseInfoMessage", &C::GameDoorCloseInfoMessage)
        .Field("strWarningMsgPrefix", &C::strWarningMsgPrefix)
        .Field("rules", &C::rules)
        .Method("ShowMessage", &C::ShowMessage)
        .Method("ShowMessageCenter", &C::ShowMessageCenter)
        .Method("Clear", &C::Clear)
        .Method("BallMessage", &C::BallMessage)
        .Method("WildBall", &C::WildBall)
        .Method("SetWildBallDecided", &C::SetWildBallDecided)
        .Method("RoundStart", &C::RoundStart)
        .Method("FinishDrawBall", &C::FinishDrawBall)
        .Method("SwitchButtons", &C::SwitchButtons)
        .Method("SwitchAutoPlay", &C::SwitchAutoPlay)
        .Method("ButtonClickedUpward", &C::ButtonClickedUpward)
        .Method("ChangeNumber", &C::ChangeNumber)
        .Method("BetButtonPress", &C::BetButtonPress)
        .Method("CardButtonPress", &C::CardButtonPress)
        .Method("StandBy", &C::StandBy)
        .Method("PatternsStopBlink", &C::PatternsStopBlink)
        .Method("SetGameInfoMessage", &C::SetGameInfoMessage)
        .Method("CloseGameInfoMessage", &C::CloseGameInfoMessage)
        .Method("SetDoorCloseInfoMessage", &C::SetDoorCloseInfoMessage)
        .Method("CloseDoorCloseInfoMessage", &C::CloseDoorCloseInfoMessage)
        .Method("PlaceYourBet", &C::PlaceYourBet)
        .Method("NoMoreBet", &C::NoMoreBet)
        .Method("GameOver", &C::GameOver)
        .Method("WaitStartUp", &C::WaitStartUp)
        .Method("NewGameStart", &C::NewGameStart)
        .Method("Dicing", &C::Dicing)
        .Method("Lose", &C::Lose)
        .Method("ServerId", &C::ServerId)
        .Method("HU_Cashout", &C::HU_Cashout)
        .Method("TicketTaken", &C::TicketTaken)
        .Method("DisplayHardwareStatus", &C::DisplayHardwareStatus)
        .Method("BuyIn", &C::BuyIn)
        .Method("Next", &C::Next)
        .Method("Hide", &C::Hide)
        .Method("SetWarningMessage", &C::SetWarningMessage)
        .Method("CloseWarningMessage", &C::CloseWarningMessage);
}

namespace Korvane::Bingo::Client {

namespace {
// The constant exists only so that its initialiser runs: it registers MessageHubRules, the type of
// the hub's rules field, as a record during static initialisation.
[[maybe_unused]] const bool kHubRecords = [] {
    engine::ValueConverters::RegisterRecord<MessageHubRules>();
    return true;
}();

// Matched against the whole text, case included; any other wording is shown as an ordinary
// message.
constexpr const char* kInsufficientCredit = "Insufficient Credit";
constexpr int32_t kWildBallFontSize = 25;
constexpr int32_t kFourCardLayout = 4;

void Show(const Ref<GameObject>& object, bool on) {
    if (GameObject* target = object.Get()) target->SetActive(on);
}
// An empty clip name plays the component's default clip.
void PlayOn(const Ref<GameObject>& object, std::string_view clip = {}) {
    GameObject* target = object.Get();
    Animation* animation = target ? target->GetComponent<Animation>() : nullptr;
    if (!animation) return;
    if (clip.empty())
        animation->Play();
    else
        animation->Play(clip);
}
}  // namespace

void SymbolMessageController::Start() {
    // Load gets this object before the steps below read its fields; Save in OnDestroy is the
    // counterpart.
    Model1::Instance().Load(*this);
    SplashRule();
    // Zero flags switch off all five status displays until the first real status arrives.
    DisplayHardwareStatus(0);
    if (Animation* animation = GetComponent<Animation>(); animation && animation->clip) {
        animation->Play();
        // The default clip runs at half speed, so a 4 s clip takes 8 s.
        if (AnimationState* state = (*animation)[animation->clip->name]) state->speed = 0.5f;
    }
    const std::string scene = SceneRecorder::SceneRecorder::GetCurrentScene();
    // A case-sensitive substring test: "MainBase" clears the messages, "mainbase" does not.
    if (scene.find("Base") != std::string::npos || scene.find("Bonus") != std::string::npos) Clear();
    HideLine(tmWarningMessage);
    HideLine(GameInfoMessage);
    HideLine(GameDoorCloseInfoMessage);
    // The default applies only where the scene gave no prefix of its own.
    if (strWarningMsgPrefix.empty()) strWarningMsgPrefix = "[System Warning]";
}

void SymbolMessageController::OnDestroy() { Model1::Instance().Save(*this); }

// The credit text is a signal, not something to print: it shows a picture, leaves the main line as
// it was and tells the "BallSet" object under the root to run DisableExtraballBlocker.
void SymbolMessageController::ShowMessage(const std::string& text) {
    if (text == kInsufficientCredit) {
        InsufficientCredit(insufficientExtraBall);
        if (Transform* balls = transform()->root()->Find("BallSet"))
            balls->gameObject()->SendMessage("DisableExtraballBlocker", SendMessageOptions::DontRequireReceiver);
        return;
    }
    SetMain(text);
}

void SymbolMessageController::ShowMessageCenter(const std::string& text) {
    if (text == kInsufficientCredit) {
        // The card area's own picture where the scene has one.
        InsufficientCredit(insufficientMainCard ? insufficientMainCard : insufficientExtraBall);
        return;
    }
    if (TextMesh* line = centerMessage.Get()) line->text = text;
}

// Hides the credit pictures and the best-number hint along with the two text lines; the hardware
// status displays are left alone.
void SymbolMessageController::Clear() {
    SetMain("");
    if (TextMesh* line = centerMessage.Get()) line->text.clear();
    Show(insufficientExtraBall, false);
    Show(insufficientMainCard, false);
    Show(bestNumber, false);
}

// The hint of the layout on screen: the frame's card count says which; without it the four-card
// layout, the only one the cards take in play.
void SymbolMessageController::WildBall() {
    if (TextMesh* line = mainMessage.Get()) line->fontSize = kWildBallFontSize;
    Show(bestNumber, true);
    // Four stays in force when there is no separate frame, no count label, or no readable number
    // in it.
    int32_t cards = kFourCardLayout;
    // A frame view on this object is the frame; a child "Frame" only where the scene keeps the
    // view there.
    Transform* shownFrame = SharedFrame() ? nullptr : transform()->Find("Frame");
    if (rules.wildBallHidesFrame && !shownFrame) {
        // Without a frame reference the view is looked for on this object. Calling the component
        // directly, not by message, reaches the FrameController alone.
        GameObject* view = frame.Get() ? frame.Get() : gameObject();
        if (auto* shown = view->GetComponent<FrameController>()) shown->Hide();
    }
    if (shownFrame) {
        shownFrame->gameObject()->SendMessage("Hide", SendMessageOptions::DontRequireReceiver);
        if (Transform* count = shownFrame->Find("DisplayCrads/Number_Cards"))
            if (const TextMesh* label = count->gameObject()->GetComponent<TextMesh>()) {
                const std::string& text = label->text;
                int32_t value = 0;
                // from_chars skips no leading spaces, and the end check demands that the whole
                // text is a number: "20" gives 20, while "20 cards", " 20" and an empty label
                // leave 4.
                const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
                if (error == std::errc() && end == text.data() + text.size()) cards = value;
            }
    }
    // A count of 4 or less plays the four-card clip; 5 or 20 plays the other.
    PlayOn(bestNumber, cards <= kFourCardLayout ? "BestNumber4Card" : "BestNumber20Card");
}

void SymbolMessageController::RoundStart() {
    // Sent to the frame itself, also where it shares this object: no other view there takes
    // this message.
    if (rules.roundStartHidesFrame)
        if (GameObject* view = frame.Get()) view->SendMessage("Hide", SendMessageOptions::DontRequireReceiver);
    ToButtons("SwitchButtons", engine::Any(false));
}

// This method is itself the receiver of "Hide", so sending that message to its own object would
// call it again without end. The comparison with gameObject() prevents that.
void SymbolMessageController::Hide() {
    // A frame view on this object has had the message already.
    if (GameObject* view = frame.Get(); view && view != gameObject())
        view->SendMessage("Hide", SendMessageOptions::DontRequireReceiver);
}

// With the default prefix, "Low paper" is shown as "[System Warning]:Low paper".
void SymbolMessageController::SetWarningMessage(const std::string& sMsg) {
    ShowLine(tmWarningMessage, strWarningMsgPrefix + ":" + sMsg);
}

void SymbolMessageController::SetWildBallDecided() { Show(bestNumber, false); }

// Hands the click to the parent object under another name, "ButtonClicked"; a hub without a parent
// drops it.
void SymbolMessageController::ButtonClickedUpward(ButtonMessage message) {
    if (Transform* parent = transform()->parent())
        parent->gameObject()->SendMessage("ButtonClicked", Any(message), SendMessageOptions::DontRequireReceiver);
}

// Stops the object's animation and rewinds the idle messages so the betting prompt stands alone;
// Lose starts the animation again.
void SymbolMessageController::PlaceYourBet() {
    if (Animation* animation = GetComponent<Animation>()) {
        animation->Stop();
        idleMessageIndex = 0;
    }
    SetMain("PLACE  YOUR  BETS");
}

void SymbolMessageController::Lose() {
    if (Animation* animation = GetComponent<Animation>()) animation->Play();
    SetMain("");
}

void SymbolMessageController::ServerId(int32_t id) {
    PBDebug::Log("Serverid : " + std::to_string(id));
    if (TextMesh* line = serverID.Get()) line->text = std::to_string(id);
}

// TicketTaken hides this display again, and so does any DisplayHardwareStatus call whose flags
// lack the TicketOut bit.
void SymbolMessageController::HU_Cashout() {
    Show(ticketOutAnimation, true);
    PlayOn(printTicketAnim);
}

void SymbolMessageController::TicketTaken() { Show(ticketOutAnimation, false); }

// Each call sets all five displays from flags, so the caller must pass the complete status, not
// just the bits that changed.
void SymbolMessageController::DisplayHardwareStatus(int32_t flags) {
    // An enumerator's value is a bit position, not a mask: value 3 tests 1 << 3, which is 8.
    auto bit = [flags](HardwareStatus status) { return (flags & (1 << static_cast<int32_t>(status))) != 0; };
    auto label = [](const Ref<TextMesh>& line, bool on) {
        if (TextMesh* text = line.Get()) text->gameObject()->SetActive(on);
    };
    label(doorMessage, bit(HardwareStatus::Door));
    Show(ticketOutAnimation, bit(HardwareStatus::TicketOut));
    label(lockMessage, bit(HardwareStatus::Lock));
    label(sasMessage, bit(HardwareStatus::SAS));
    label(ticketPrinterMessage, bit(HardwareStatus::TicketPrinter));
}

// Clearing _splash first is what lets SplashRule destroy the splash; a second call finds none and
// does nothing.
void SymbolMessageController::BuyIn() {
    _splash = false;
    SplashRule();
}

void SymbolMessageController::Next() {
    const auto count = static_cast<int32_t>(idleMessages.size());
    // The second modulo keeps a negative index in range, as % keeps the sign in C++. With 5
    // messages, 4 goes to 0, and -3 gives (-2 + 5) % 5 = 3. An empty list gives 0 and avoids
    // dividing by zero.
    idleMessageIndex = count > 0 ? ((idleMessageIndex + 1) % count + count) % count : 0;
}

// The lobby is told on every call, even when the scene has no picture to show.
void SymbolMessageController::InsufficientCredit(const engine::Ref<engine::GameObject>& picture) {
    Show(picture, true);
    PlayOn(picture);
    LobbyGameUpdate::OnGameToLobbyTrigger(LobbyGameUpdate::BingoGameToLobbyUpdate::ON_CREDIT_NOT_ENOUGH, {});
}

// The splash is destroyed, not hidden, so setting _splash back to true later does not bring it
// back.
void SymbolMessageController::SplashRule() {
    if (_splash) return;
    if (Transform* splash = transform()->Find("Splash")) Object::Destroy(splash->gameObject());
}

void SymbolMessageController::SetMain(const std::string& text) {
    if (TextMesh* line = mainMessage.Get()) line->text = text;
}

// A bar without a handler for the message is accepted, because no receiver is required.
void SymbolMessageController::ToButtons(std::string_view message, const Any& value) {
    if (GameObject* bar = Buttons.Get()) bar->SendMessage(message, value, SendMessageOptions::DontRequireReceiver);
}

void SymbolMessageController::ToPatterns(std::string_view message) { ToChild("Patterns", message); }

// A missing child is skipped silently, which lets StandBy address parts that a given scene may
// lack.
void SymbolMessageController::ToChild(std::string_view child, std::string_view message) {
    if (Transform* found = transform()->Find(child))
        found->gameObject()->SendMessage(message, SendMessageOptions::DontRequireReceiver);
}

// The idle look of the GUI's link marks, pattern table and frame; a title whose GUI lacks one of
// them (its link marks sit on the card module) passes on to the others.
void SymbolMessageController::StandBy() {
    ToChild("LinkModule", "StandBy");
    ToPatterns("StandBy");
    // A frame view on this object has had the message already.
    if (!SharedFrame()) ToChild("Frame", "StandBy");
}

// True when a FrameController sits on the hub's own object. A message sent to that object reaches
// both, so forwarding it would make the frame handle it twice.
bool SymbolMessageController::SharedFrame() const { return GetComponent<FrameController>() != nullptr; }

// The text is set before the object is activated, so the line does not come up with its old
// wording. HideLine only deactivates and leaves the text in place.
void SymbolMessageController::ShowLine(const Ref<TextMesh>& line, const std::string& text) {
    if (TextMesh* label = line.Get()) {
        label->text = text;
        label->gameObject()->SetActive(true);
    }
}

void SymbolMessageController::HideLine(const Ref<TextMesh>& line) {
    if (TextMesh* label = line.Get()) label->gameObject()->SetActive(false);
}

}  // namespace Korvane::Bingo::Client
