/*
 * Keeps one lobby icon in step with the wheel. Server replies land in the module, whose event
 * leads to SwitchBigWheelStates; that lays out the icon and resets the local bet counters. Between
 * replies each slot spin adds its bet to those counters and moves the fill, and reaching the
 * target asks the server again. Handlers are live only between Show (or Init) and Hide, and
 * lastMultipleIndex carries the previous layout's index so that a rise or fall can be told from a
 * first layout.
 */
#include "lobby/rewards/BigWheelView.h"

#include "engine/tween/Tweens.h"

#include "app/lobby/LobbyController.h"
#include "app/lobby/LobbyViewSupport.h"
#include "core/EventManager.h"
#include "core/routine/CoroutineV2.h"
#include "data/models/GameModuleManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "lobby/rewards/BigWheelModule.h"
#include "lobby/rewards/RewardRequest.h"
#include "lobby/rewards/RewardViews.h"
#include "net/WebService.h"
#include "ui/core/PanelManager.h"

using Common::Event::EventCallback;
using Common::Event::EventManager;
using Common::Event::EventTable::BigWheelUpdate;
using Korvane::Slot::SlotGameToLobbyUpdate;

using RewardViews::SetActive;
using RewardViews::SetText;

ENGINE_TYPE(BigWheelView, "BigWheelView") {
    type.Base<LobbyBarWidget>()
        .Field("root", &BigWheelView::root)
        .Field("bigWheelStates", &BigWheelView::bigWheelStates)
        .Field("wheelMultipleText", &BigWheelView::wheelMultipleText)
        .Field("isDownBarUIObj", &BigWheelView::isDownBarUIObj)
        .Field("buttonBoard", &BigWheelView::buttonBoard)
        .Field("iconBar", &BigWheelView::iconBar)
        .Field("iconSlider", &BigWheelView::iconSlider);
}

engine::Coroutine BigWheelView::Init() {
    AddHandlers();
    // The copy outside the bottom bar starts hidden, and Hide also takes back the handlers just
    // added. Only the bottom-bar copy asks for the wheel's state here.
    if (!isDownBarUIObj) {
        Hide();
        co_return;
    }
    SetButtonBoard(true);
    SetActive(root, true);
    if (BigWheelModule* module = RewardViews::Module<BigWheelModule>()) co_yield module->GetBigWheelIconState();
}

void BigWheelView::Show() {
    AddHandlers();
    // -2 means that nothing has been laid out since the icon was shown. The next reply then sets a
    // baseline and is not taken for a change. -1 would not do, as it is multipleIndex's own
    // starting value.
    lastMultipleIndex = -2;
    SetButtonBoard(isDownBarUIObj);
    SetActive(root, true);
    // This server counts the bets of every game, so the return from any game reads the wheel again.
    if (LobbyController::LobbyGameType != LobbyGameType::None) RequestState();
}

void BigWheelView::Hide() {
    RemoveHandlers();
    SetButtonBoard(false);
    SetActive(root, false);
}

void BigWheelView::SetButtonBoard(bool on) {
    if (engine::Image* board = buttonBoard.Get()) board->SetEnabled(on);
}

void BigWheelView::OnOpenGame() {
    if (!isDownBarUIObj && LobbyController::LobbyGameType == LobbyGameType::SlotGame)
        Show();
    else
        Hide();
}

void BigWheelView::BackToLobbyUpdate() {
    if (isDownBarUIObj)
        Show();
    else
        Hide();
}

void BigWheelView::SwitchBigWheelStates() {
    const BigWheelModule* module = RewardViews::Module<BigWheelModule>();
    // Without a stored reply the icon keeps its present look, so this check stays ahead of the
    // loop that turns the looks off.
    if (!module || !module->ResultData()) return;
    for (const auto& look : bigWheelStates) SetActive(look, false);
    const auto& wheel = *module->ResultData()->bigWheelState;
    state = wheel.state;
    multipleIndex = wheel.multipleIndex;
    // Going from -2 to 1 is a first layout and not a change; going from 1 to 2, or from -1 to 0,
    // is a change.
    isMultipleChange = lastMultipleIndex != -2 && lastMultipleIndex != multipleIndex;
    if (state < 2) {
        // A negative state turns into a huge size_t and fails this test, so no look is switched on
        // and the bar is hidden below.
        if (static_cast<size_t>(state) < bigWheelStates.size())
            SetActive(bigWheelStates[static_cast<size_t>(state)], true);
        // State 1 shows progress toward the next multiplier; state 0 has no bar.
        if (state == 1)
            SetIconSliderValue();
        else
            SetActive(iconBar, false);
    } else {
        // State 2 and everything above it share the third look.
        if (bigWheelStates.size() > 2) SetActive(bigWheelStates[2], true);
        SetIconMultiple((*wheel.wheelMultiple)[static_cast<size_t>(multipleIndex)]);
        SetIconSliderValue();
    }
    if (isMultipleChange) {
        SetMultipleAnim(multipleIndex);
        // The panel opens by itself only when the top index is reached by a change, and not while
        // manualClosePanel is set. The flag is cleared once a change brings the index below the
        // top, so the next climb can open the panel again.
        if (multipleIndex == BigWheelModule::TopMultipleIndex &&
            !GameModuleManager::Get<BigWheelModule>().manualClosePanel)
            CoroutineV2::StartCoroutine(PanelManager::Instance().AddObject(
                PanelType::BigWheelPanel, LobbyViewSupport::NowCanvas(), PopType::None, {}));
        if (multipleIndex < BigWheelModule::TopMultipleIndex)
            GameModuleManager::Get<BigWheelModule>().manualClosePanel = false;
    } else if (multipleIndex == BigWheelModule::TopMultipleIndex) {
        // A first or repeated layout at the top only sets the trigger; it does not open the panel.
        SetMultipleAnim(BigWheelModule::TopMultipleIndex);
    }
    // Stored last because the comparison above needs the previous index. AddTempSliderValue reads
    // it too, to stop counting at the top.
    lastMultipleIndex = multipleIndex;
}

void BigWheelView::AddTempSliderValue(int32_t betAmount) {
    BigWheelModule* module = RewardViews::Module<BigWheelModule>();
    // Nothing is left to fill at the top, and a zero target, as before the first layout, would
    // make the division below meaningless.
    if (lastMultipleIndex == BigWheelModule::TopMultipleIndex || !module || tempNextTargetBetAmount == 0) return;
    // The sum is done unsigned so that an overflow wraps instead of being undefined, as it would
    // be for signed values.
    tempBetAmount = static_cast<int32_t>(static_cast<uint32_t>(tempBetAmount) + static_cast<uint32_t>(betAmount));
    // With 900 counted, a target of 1200 and a bet of 300, the fill becomes 1.0 and the test below
    // sends a request.
    tempBetPercentage = static_cast<float>(tempBetAmount) / static_cast<float>(tempNextTargetBetAmount);
    module->TempBetPercentage = tempBetPercentage;
    MoveSlider(tempBetPercentage);
    // The local count is only an estimate, so the server confirms the step. Until a reply resets
    // the counters, each further spin asks again.
    if (tempBetAmount >= tempNextTargetBetAmount) RequestState();
}

void BigWheelView::SetIconSliderValue() {
    BigWheelModule* module = RewardViews::Module<BigWheelModule>();
    if (!module) return;
    // The module's figures replace the local estimate: the fill moves to them, and later spins
    // count on from them.
    betPercentage = module->BetPercentage();
    module->TempBetPercentage = betPercentage;
    SetActive(iconBar, true);
    MoveSlider(betPercentage);
    tempBetAmount = static_cast<int32_t>(module->CurrentBetAmount());
    tempNextTargetBetAmount = static_cast<int32_t>(module->NextTargetBetAmount());
}

// The fill moves from where it stands to `fill`; a later move takes over from the point reached.
void BigWheelView::MoveSlider(float fill) {
    // Finds the running tween through the target set below. Without this, two tweens would write
    // to the slider at once.
    engine::Tweens::Kill(this);
    engine::Slider* slider = iconSlider.Get();
    if (!slider) return;
    engine::Ref<engine::Slider> target = iconSlider;
    // The tween calls this over half a second, so the slider is checked on each step in case it
    // has gone.
    engine::Tweens::Value(slider->value(), fill, SliderSeconds, [target](float value) {
        if (target) target->SetValue(value);
    }).SetTarget(this);
}

void BigWheelView::SetIconMultiple(int32_t multiple) {
    for (const auto& label : wheelMultipleText)
        if (engine::Text* live = label.Get()) live->SetText(std::to_string(multiple) + "<size=90%>X");
}

// Index 4 and above picks the max trigger, anything lower the up trigger. Only the name is
// recorded here.
void BigWheelView::SetMultipleAnim(int32_t index) { lastTrigger = index > 3 ? "PlayMaxMutiple" : "PlayUpMutiple"; }

void BigWheelView::RequestState() {
    if (BigWheelModule* module = RewardViews::Module<BigWheelModule>())
        RewardRequest::StartBound(module->GetBigWheelIconState());
}

// The event's own values are ignored and the layout reads the module, so the module must hold the
// reply before the event is raised.
void BigWheelView::OnBigWheelIconStateResponse(const Common::Event::EventParam&) { SwitchBigWheelStates(); }

void BigWheelView::OnSlotSpinDown(const Common::Event::EventParam& obj) {
    // An event that is empty, or whose first value is not an int32_t, adds nothing to the count.
    const auto* bet = obj && !obj->empty() ? (*obj)[0].TryAs<int32_t>() : nullptr;
    if (bet) AddTempSliderValue(*bet);
}

// Init and Show both come here, possibly with no Hide between them. Each event and method bound
// here needs its match in RemoveHandlers.
void BigWheelView::AddHandlers() {
    if (auto* channel = EventManager::BigWheelEvent())
        channel->AddCallbackOnce(BigWheelUpdate::OnBigWheelIconStateResponse,
                                 EventCallback::Bind(this, &BigWheelView::OnBigWheelIconStateResponse));
    if (auto* channel = EventManager::SlotGameToLobbyEvent())
        channel->AddCallbackOnce(SlotGameToLobbyUpdate::ON_SPIN_DOWN,
                                 EventCallback::Bind(this, &BigWheelView::OnSlotSpinDown));
}

void BigWheelView::RemoveHandlers() {
    if (auto* channel = EventManager::BigWheelEvent())
        channel->RemoveCallback(BigWheelUpdate::OnBigWheelIconStateResponse,
                                EventCallback::Bind(this, &BigWheelView::OnBigWheelIconStateResponse));
    if (auto* channel = EventManager::SlotGameToLobbyEvent())
        channel->RemoveCallback(SlotGameToLobbyUpdate::ON_SPIN_DOWN,
                                EventCallback::Bind(this, &BigWheelView::OnSlotSpinDown));
}

void BigWheelView::OnDestroy() {
    // The tween and the handlers both refer to this object, so neither may outlive it.
    engine::Tweens::Kill(this);
    RemoveHandlers();
}
