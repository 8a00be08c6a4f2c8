/*
 * Runs the auto-play menu and holds the state of automatic play. Start reads the chosen toggles
 * into a round budget and an extra-ball policy, counts off the first round, updates the displays
 * and presses Play through the controller. Stop takes one of two paths, depending on the game
 * phase, and both hide the displays and reset budget, running flag and policy. The first instance
 * to awake registers itself for both the static accessor and the IAutoPlayManager interface, and
 * only that instance clears them again.
 */
#include "bingo/common/client/AutoPlayManager.h"

#include "bingo/common/PatternBingoModel.h"
#include "bingo/common/client/PBController.h"
#include "engine/assets/ValueConverters.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Korvane::Bingo::Client {

ENGINE_TYPE(AutoPlayManager::Rules, "Korvane.Bingo.Client.AutoPlayManager.Rules") {
    type.Field("stopInExtraBallShowsAutoPlayPicture", &AutoPlayManager::Rules::stopInExtraBallShowsAutoPlayPicture);
}

ENGINE_TYPE(AutoPlayManager, "Korvane.Bingo.Client.AutoPlayManager") {
    type.Base<engine::Behaviour>()
        .Field("OpenPosition", &AutoPlayManager::OpenPosition)
        .Field("ClosePosition", &AutoPlayManager::ClosePosition)
        .Field("AutoRoundSeeting", &AutoPlayManager::AutoRoundSeeting)
        .Field("AutoRoundtoggle", &AutoPlayManager::AutoRoundtoggle)
        .Field("ExtraBallTypetoggle", &AutoPlayManager::ExtraBallTypetoggle)
        .Field("CountingLeftRoundObject", &AutoPlayManager::CountingLeftRoundObject)
        .Field("LeftRoundsText", &AutoPlayManager::LeftRoundsText)
        .Field("UnlimitImage", &AutoPlayManager::UnlimitImage)
        .Field("AutoPlayButton", &AutoPlayManager::AutoPlayButton)
        .Field("PlayButton", &AutoPlayManager::PlayButton)
        .Field("MaskCollider", &AutoPlayManager::MaskCollider)
        .Field("rules", &AutoPlayManager::rules)
        .Method("AutoProcessStart", &AutoPlayManager::AutoProcessStart)
        .Method("ClickStopButton", &AutoPlayManager::ClickStopButton)
        .Method("OpenMenu", &AutoPlayManager::OpenMenu);
}

namespace {
// The constant exists only for its initialiser, which registers the Rules converter during static
// initialisation.
[[maybe_unused]] const bool kRulesRecord = [] {
    engine::ValueConverters::RegisterRecord<AutoPlayManager::Rules>();
    return true;
}();
}  // namespace

void AutoPlayManager::Awake() {
    if (_instance) return;
    _instance = this;
    IAutoPlayManager::Instance() = this;
    // The scene places the menu under its controller, which a scene file cannot name by type.
    if (!Pbcontroller) Pbcontroller = GetComponentInParent<PBController>();
    transform()->SetLocalPosition(ClosePosition);
}

void AutoPlayManager::Ondestroy() {
    // Runs from both OnDestroy and the destructor. The second call finds _instance already cleared
    // and returns, and a duplicate manager that never registered leaves the registered one in
    // place.
    if (_instance != this) return;
    _instance = nullptr;
    IAutoPlayManager::Instance() = nullptr;
}

bool AutoPlayManager::IsMaskEnable() const { return MaskCollider && MaskCollider->activeInHierarchy(); }

void AutoPlayManager::OpenMenu() { transform()->SetPosition(OpenPosition); }
void AutoPlayManager::CloseMenu() { transform()->SetPosition(ClosePosition); }
// No flag records an open menu: it counts as open while its position equals OpenPosition.
bool AutoPlayManager::IsMenuOpen() const { return transform()->position() == OpenPosition; }

bool AutoPlayManager::CheckCreditSufficient() const {
    if (!RIZori::PatternBingoModel::Current()) return false;
    const auto& m = *RIZori::PatternBingoModel::Current();
    // Widened before multiplying, so a large bet times the card count is computed in 64 bits. A
    // bet of 50 on 4 cards costs 200: a credit of 200 passes, 199 does not.
    const int64_t cost = int64_t{m.iBet()} * m.iCardCount();
    // Negative costs are accepted first, because the cast to unsigned would turn them into huge
    // amounts.
    return cost < 0 || m.TotalCredit() >= static_cast<uint64_t>(cost);
}

void AutoPlayManager::AutoProcessStart() {
    if (CheckCreditSufficient()) {
        SettingAutoRound();
        SettingExtraBallType();
        // The round about to start is already counted here, so a choice of 10 shows 9 left.
        // SetLeftRounds stops at 0, which also covers an unlimited choice made while the count is
        // 0.
        SetLeftRounds(LeftRounds() - 1);
        SettingLeftRoundText();
        CloseMenu();
        if (AutoPlayButton)
            AutoPlayButton->SendMessage("SetStopButton", engine::SendMessageOptions::DontRequireReceiver);
    } else {
        CloseMenu();
    }
    // Play is pressed even when the credit falls short; the round is then requested without auto
    // play having been set up.
    if (Pbcontroller) Pbcontroller->ButtonClicked(ButtonMessage::Play);
}

void AutoPlayManager::SettingAutoRound() {
    // Must be set before ShowAutoProcess, which does nothing while auto play is off.
    isAutoPlay = true;
    size_t first = AutoRoundtoggle.size();
    for (size_t k = 0; k < AutoRoundtoggle.size(); ++k)
        if (AutoRoundtoggle[k] && AutoRoundtoggle[k]->isOn()) {
            first = k;
            break;
        }
    // Toggle 0 means unlimited, as does having none on. The others are shifted by one against
    // AutoRoundSeeting: with {10, 20}, toggle 1 gives 10 and toggle 2 gives 20.
    if (first == 0 || first == AutoRoundtoggle.size()) {
        isUnlimited = true;
        ShowAutoProcess();
        return;
    }
    isUnlimited = false;
    ShowAutoProcess();
    // A toggle without a round count of its own plays without limit rather than read past the list.
    if (first - 1 < AutoRoundSeeting.size())
        _leftRounds = AutoRoundSeeting[first - 1];
    else
        isUnlimited = true;
}

void AutoPlayManager::SettingExtraBallType() {
    for (size_t k = 0; k < ExtraBallTypetoggle.size(); ++k) {
        if (!ExtraBallTypetoggle[k] || !ExtraBallTypetoggle[k]->isOn()) continue;
        // The toggle order must match the enum: 0 BuyAll, 1 BuyNone, 2 Ask. A later toggle keeps
        // the previous policy, while none on falls through to BuyAll.
        if (k < 3) ExtraType = static_cast<ExtraBallType>(k);
        return;
    }
    ExtraType = ExtraBallType::BuyAll;
}

void AutoPlayManager::SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void AutoPlayManager::ShowAutoProcess() {
    if (!isAutoPlay) return;
    SetShown(UnlimitImage.Get(), isUnlimited);
    SetShown(CountingLeftRoundObject.Get(), !isUnlimited);
}

void AutoPlayManager::UnShowAutoProcess() {
    SetShown(UnlimitImage.Get(), false);
    SetShown(CountingLeftRoundObject.Get(), false);
}

void AutoPlayManager::SettingLeftRoundText() {
    if (LeftRoundsText) LeftRoundsText->SetText(std::to_string(LeftRounds()));
}

void AutoPlayManager::PauseAutoProcess() {
    // The budget and policy are static, so they are reset here rather than left to carry over into
    // the next scene.
    _leftRounds = 0;
    isAutoPlay = false;
    ExtraType = ExtraBallType::Ask;
}

void AutoPlayManager::ClickStopButton() {
    const GameState state = Pbcontroller ? Pbcontroller->CurrentState() : GameState::None;
    // Either state can only have come from a controller that is set, so Pbcontroller is used below
    // without another check.
    if (state == GameState::PlayExtraBall || state == GameState::WaitingForChooseWildBall) {
        ClickStopInPlayExtraBallState();
        // The Buy and End buttons come back for the phase auto play leaves.
        if (engine::Transform* under = Pbcontroller->transform()->Find("GUI/UI_BoardUnder"))
            under->gameObject()->SendMessage("ControllerExtraBallAndCancelButton", engine::Any(true),
                                             engine::SendMessageOptions::DontRequireReceiver);
        return;
    }
    ClickStopInOthersStates();
}

void AutoPlayManager::ClickStopInPlayExtraBallState() {
    if (rules.stopInExtraBallShowsAutoPlayPicture && AutoPlayButton)
        AutoPlayButton->SendMessage("SetButtonTexture", engine::Any(std::string("ButtonAutoPlay")),
                                    engine::SendMessageOptions::DontRequireReceiver);
    UnShowAutoProcess();
    PauseAutoProcess();
}

void AutoPlayManager::ClickStopInOthersStates() {
    if (AutoPlayButton)
        AutoPlayButton->SendMessage("SetButtonTexture", engine::Any(std::string("ButtonAutoPlay")),
                                    engine::SendMessageOptions::DontRequireReceiver);
    if (PlayButton) {
        // Only this path brings the Play button back; a stop in the extra-ball or wild-ball phase
        // restores the Buy and End buttons instead.
        PlayButton->SetActive(true);
        // Play shows its first (released) frame of the strip again.
        if (auto* renderer = PlayButton->GetComponent<engine::Renderer>())
            if (const auto material = renderer->sharedMaterial())
                material->SetMainTextureOffset(engine::Vector2::zero());
    }
    UnShowAutoProcess();
    PauseAutoProcess();
}

void AutoPlayManager::StopAutoProcess() {
    PauseAutoProcess();
    ShowAutoProcess();
}

}  // namespace Korvane::Bingo::Client
