/*
 * Draws the lobby bar's piggy icon from the state PiggyBankModule holds and asks the server for
 * that state again when it may have changed. Events drive it: a state response redraws the icon, a
 * spin adds its bet to a local estimate, and the countdowns write the time labels. The estimate
 * only decides when to send a request; the icon's own state comes from the module. isStateChange
 * joins the two: a predicted change or a return to the lobby sets it, and OnPiggyBankGetMax uses
 * it up to show the hint once.
 */
#include "lobby/rewards/PiggyBankView.h"

#include "app/lobby/LobbyController.h"
#include "app/lobby/LobbyViewSupport.h"
#include "core/EventManager.h"
#include "core/extensions/StringExtension.h"
#include "core/routine/CoroutineV2.h"
#include "data/GameDatasManager.h"
#include "data/UserData.h"
#include "data/models/GameModuleManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "lobby/rewards/PigBase.h"
#include "lobby/rewards/PiggyBankModule.h"
#include "lobby/rewards/RewardRequest.h"
#include "lobby/rewards/RewardViews.h"
#include "net/WebService.h"

using Common::Event::EventCallback;
using Common::Event::EventManager;
using Common::Event::EventTable::PiggyBankUpdate;
using Common::Event::EventTable::UserUpdate;
using Korvane::Slot::SlotGameToLobbyUpdate;

using RewardViews::SetActive;
using RewardViews::SetText;

// animator is not listed here because Init takes it from the widget's own components.
ENGINE_TYPE(PiggyBankView, "PiggyBankView") {
    type.Base<LobbyBarWidget>()
        .Field("lockedState", &PiggyBankView::lockedState)
        .Field("underLevelObj", &PiggyBankView::underLevelObj)
        .Field("gradeUnlockText", &PiggyBankView::gradeUnlockText)
        .Field("maxLab", &PiggyBankView::maxLab)
        .Field("countDownObj", &PiggyBankView::countDownObj)
        .Field("timeEndObj", &PiggyBankView::timeEndObj)
        .Field("goldPigTimeText", &PiggyBankView::goldPigTimeText)
        .Field("silverPigTimeText", &PiggyBankView::silverPigTimeText);
}

engine::Coroutine PiggyBankView::Init() {
    // The callbacks go in before the request, so that the response event finds a listener.
    AddEvent();
    animator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
    if (PiggyBankModule* module = RewardViews::Module<PiggyBankModule>()) co_yield module->GetPiggyBankState();
}

void PiggyBankView::SwitchPiggyIconStates() {
    const PiggyBankModule* module = RewardViews::Module<PiggyBankModule>();
    // Until a reply has filled ResultData there is nothing to draw, and the icon stays as it is.
    if (!module || !module->ResultData) return;
    if (module->ResultData->piggyBankState->state == 0) {
        UnlockPiggy(false);
        return;
    }
    UnlockPiggy(true);
    // The icon takes the higher of the two pig states: silver 1 and gold 2 give 2, so one full pig
    // is enough for the badge.
    piggyIconState =
        module->curSilverPigState < module->curGoldPigState ? module->curGoldPigState : module->curSilverPigState;
    // This has to follow UnlockPiggy, which hides maxLab every time.
    SetActive(maxLab, piggyIconState == 2);
    SetTrigger("Idle");
}

// The name is recorded even when there is no live animator to receive it.
void PiggyBankView::SetTrigger(const char* trigger) {
    lastTrigger = trigger;
    if (engine::Animator* live = animator.Get()) live->SetTrigger(trigger);
}

void PiggyBankView::OnPiggyBankGetMax(const Common::Event::EventParam&) {
    // Both conditions are needed: a change not yet announced, and an icon already at 2.
    // piggyIconState is what SwitchPiggyIconStates last stored, so for a newly full pig the state
    // response must be handled before this event.
    if (!isStateChange || piggyIconState != 2) return;
    isStateChange = false;
    // The hint outlives a closed bar: it hides through a handle that checks the node still exists.
    CoroutineV2::Single([](engine::Ref<PiggyBankView> view) -> engine::Coroutine {
        // The view comes in as a parameter because the coroutine frame keeps its parameters, while
        // captures would die with the temporary lambda.
        PiggyBankView* live = view.Get();
        if (!live) co_return;
        engine::Ref<engine::GameObject> hint = live->countDownObj;
        SetActive(hint, true);
        live->ShowPiggyEndTimeText();
        co_yield engine::WaitForSeconds(HintSeconds);
        SetActive(hint, false);
    }(engine::Ref<PiggyBankView>(this)))
        ->Start(nullptr);
}

// Picks the end time for the hint and stores it in piggyCountDownState. The result is 0 without a
// module or while the icon is not at 2.
int32_t PiggyBankView::CheckPiggyCountDownState() {
    const PiggyBankModule* module = RewardViews::Module<PiggyBankModule>();
    if (piggyIconState != 2 || !module) {
        piggyCountDownState = 0;
    } else if (module->curSilverPigState == 2 && module->curGoldPigState == 2) {
        // With both pigs full the earlier end wins: gold at 100 and silver at 200 give 1, while
        // equal times give 2.
        piggyCountDownState = module->goldPigEndTime < module->silverPigEndTime ? 1 : 2;
    } else {
        piggyCountDownState = module->curSilverPigState == 2 ? 2 : 1;
    }
    return piggyCountDownState;
}

// Hides every line first, so at most one stays on. The choice is one-based: 2 shows timeEndObj[1],
// and 0 leaves them all hidden.
void PiggyBankView::ShowPiggyEndTimeText() {
    const int32_t shown = CheckPiggyCountDownState();
    for (const auto& line : timeEndObj) SetActive(line, false);
    if (shown >= 1 && static_cast<size_t>(shown) <= timeEndObj.size())
        SetActive(timeEndObj[static_cast<size_t>(shown - 1)], true);
}

// The two lockedState entries are switched as a pair; with fewer than two entries neither is
// touched. The badge goes off in both cases, and the caller turns it on again if a pig is full.
void PiggyBankView::UnlockPiggy(bool unlocked) {
    if (lockedState.size() > 1) {
        SetActive(lockedState[0], !unlocked);
        SetActive(lockedState[1], unlocked);
    }
    SetActive(maxLab, false);
}

void PiggyBankView::AddTempPiggyBankValue(int32_t betAmount) {
    PiggyBankModule* module = RewardViews::Module<PiggyBankModule>();
    if (!module || !module->ResultData) return;
    const auto& state = *module->ResultData->piggyBankState;
    // Estimates one pig after a bet. add gathers the shares of the bets, while coin stays the
    // figure of the last reply. With coin 900, max 1000 and feedback 0.5, a bet of 100 makes add
    // 50 and temp 950, so next is 1; a second such bet makes temp 1000 and next 2.
    const auto predict = [betAmount](int32_t pigState, int32_t coin, int32_t max, float feedback, float& add,
                                     float& temp, int32_t& next) {
        // A full pig gains nothing more: temp sits at the maximum and next equals the current
        // state, so this pig causes no request.
        if (pigState == 2) {
            add = 0;
            temp = static_cast<float>(max);
            next = 2;
            return;
        }
        add += static_cast<float>(betAmount) * feedback;
        temp = static_cast<float>(coin) + add;
        next = temp >= static_cast<float>(max) ? 2 : 1;
    };
    predict(module->curSilverPigState, state.silverPigCoin, state.silverPigMax, module->silverPigFeedback,
            tempAddSilverPigCoin, tempSilverPigCoin, nextSilverPigState);
    predict(module->curGoldPigState, state.goldPigCoin, state.goldPigMax, module->goldPigFeedback, tempAddGoldPigCoin,
            tempGoldPigCoin, nextGoldPigState);
    if (piggyIconState != 2) SetTrigger("Coin");
    // As long as both predictions match the module's states, the sums are kept and no request goes
    // out.
    if (nextSilverPigState == module->curSilverPigState && nextGoldPigState == module->curGoldPigState) return;
    isStateChange = true;
    // Both sums start over even if only one pig changed state, since the one request covers both
    // pigs.
    tempAddSilverPigCoin = tempAddGoldPigCoin = 0;
    RequestState();
}

void PiggyBankView::OnClickPiggyIcon() {
    const PiggyBankModule* module = RewardViews::Module<PiggyBankModule>();
    // Before the first reply the panel asks the server itself.
    if (!module || !module->ResultData || module->ResultData->piggyBankState->state != 0) {
        // Set on each unlocked tap, because an earlier tap on the locked icon leaves the flag
        // false.
        enableShowPanel = true;
        return;
    }
    enableShowPanel = false;
    if (engine::Text* label = gradeUnlockText.Get())
        label->SetText(StringExtension::ExCombineString(LobbyViewSupport::Msg(1560), module->ResultData->unlockGrade));
    SetActive(underLevelObj, true);
    StartCoroutine([](engine::Ref<PiggyBankView> view) -> engine::Coroutine {
        co_yield engine::WaitForSeconds(HintSeconds);
        // The handle is read again after the wait, as the widget may have been destroyed in those
        // three seconds.
        if (PiggyBankView* live = view.Get()) SetActive(live->underLevelObj, false);
    }(engine::Ref<PiggyBankView>(this)));
}

void PiggyBankView::BackToLobbyUpdate() {
    // Arms the hint on every return, so a pig that was already full is announced again at the next
    // OnPiggyBankGetMax.
    isStateChange = true;
    // This server fills the pigs from every game, so any return reads them again.
    if (LobbyController::LobbyGameType != LobbyGameType::None) RequestState();
}

// Asks only when the new level equals unlockGrade, so other level changes cost no request.
void PiggyBankView::SetUnlockState(const Common::Event::EventParam&) {
    const PiggyBankModule* module = RewardViews::Module<PiggyBankModule>();
    if (!module || !module->ResultData || !GameDatasManager::Contains<Common::Data::UserData>()) return;
    if (GameDatasManager::Get<Common::Data::UserData>().Level() == module->ResultData->unlockGrade) RequestState();
}

// The bet is the first event parameter and must be an int32_t; an empty or differently typed event
// is ignored.
void PiggyBankView::OnSlotSpinDown(const Common::Event::EventParam& obj) {
    const auto* bet = obj && !obj->empty() ? (*obj)[0].TryAs<int32_t>() : nullptr;
    if (bet) AddTempPiggyBankValue(*bet);
}

void PiggyBankView::OnSilverPigCountDown(const Common::Event::EventParam& obj) {
    if (const auto countDown = RewardViews::CountDown(obj))
        SetText(silverPigTimeText, PigBase::TimeText(countDown->first, countDown->second));
}

void PiggyBankView::OnGoldPigCountDown(const Common::Event::EventParam& obj) {
    if (const auto countDown = RewardViews::CountDown(obj))
        SetText(goldPigTimeText, PigBase::TimeText(countDown->first, countDown->second));
}

// Starts the request without waiting for it; the icon is redrawn when OnPiggyBankIconStateResponse
// arrives.
void PiggyBankView::RequestState() {
    if (PiggyBankModule* module = RewardViews::Module<PiggyBankModule>())
        RewardRequest::StartBound(module->GetPiggyBankState());
}

// Every callback added here needs its counterpart in RemoveEvent. A channel that is null is passed
// over.
void PiggyBankView::AddEvent() {
    if (auto* channel = EventManager::PiggyBankEvent()) {
        channel->AddCallbackOnce(PiggyBankUpdate::OnPiggyBankIconStateResponse,
                                 EventCallback::Bind(this, &PiggyBankView::OnIconState));
        channel->AddCallbackOnce(PiggyBankUpdate::OnSilverPigCountDown,
                                 EventCallback::Bind(this, &PiggyBankView::OnSilverPigCountDown));
        channel->AddCallbackOnce(PiggyBankUpdate::OnGoldPigCountDown,
                                 EventCallback::Bind(this, &PiggyBankView::OnGoldPigCountDown));
        channel->AddCallbackOnce(PiggyBankUpdate::OnResetTempAddValue,
                                 EventCallback::Bind(this, &PiggyBankView::OnResetTempAddValue));
        channel->AddCallbackOnce(PiggyBankUpdate::OnPiggyBankGetMax,
                                 EventCallback::Bind(this, &PiggyBankView::OnPiggyBankGetMax));
    }
    if (auto* channel = EventManager::SlotGameToLobbyEvent())
        channel->AddCallbackOnce(SlotGameToLobbyUpdate::ON_SPIN_DOWN,
                                 EventCallback::Bind(this, &PiggyBankView::OnSlotSpinDown));
    if (auto* channel = EventManager::UserEvent())
        channel->AddCallbackOnce(UserUpdate::LEVEL, EventCallback::Bind(this, &PiggyBankView::SetUnlockState));
}

// Each callback is bound afresh for the removal, so event, object and method must be the same as
// in AddEvent.
void PiggyBankView::RemoveEvent() {
    if (auto* channel = EventManager::PiggyBankEvent()) {
        channel->RemoveCallback(PiggyBankUpdate::OnPiggyBankIconStateResponse,
                                EventCallback::Bind(this, &PiggyBankView::OnIconState));
        channel->RemoveCallback(PiggyBankUpdate::OnSilverPigCountDown,
                                EventCallback::Bind(this, &PiggyBankView::OnSilverPigCountDown));
        channel->RemoveCallback(PiggyBankUpdate::OnGoldPigCountDown,
                                EventCallback::Bind(this, &PiggyBankView::OnGoldPigCountDown));
        channel->RemoveCallback(PiggyBankUpdate::OnResetTempAddValue,
                                EventCallback::Bind(this, &PiggyBankView::OnResetTempAddValue));
        channel->RemoveCallback(PiggyBankUpdate::OnPiggyBankGetMax,
                                EventCallback::Bind(this, &PiggyBankView::OnPiggyBankGetMax));
    }
    if (auto* channel = EventManager::SlotGameToLobbyEvent())
        channel->RemoveCallback(SlotGameToLobbyUpdate::ON_SPIN_DOWN,
                                EventCallback::Bind(this, &PiggyBankView::OnSlotSpinDown));
    if (auto* channel = EventManager::UserEvent())
        channel->RemoveCallback(UserUpdate::LEVEL, EventCallback::Bind(this, &PiggyBankView::SetUnlockState));
}

void PiggyBankView::OnDestroy() { RemoveEvent(); }
