/*
 * Shows one timed reward as either a countdown or its collect buttons, and sends the request that
 * collects it. After Init has subscribed to the time-rewards channel, status and countdown events
 * drive the display, while a collect event plays the effect and passes the rewards on. Clicks end
 * in Collect, which lets one request run at a time; the outcome comes back as channel events, not
 * through the coroutine. A derived class supplies the events, the amount, the readiness test and
 * the request.
 */
#include "lobby/rewards/TimeBonusView.h"

#include "app/lobby/LobbyViewSupport.h"
#include "core/EventManager.h"
#include "core/extensions/NumberExtension.h"
#include "core/extensions/StringExtension.h"
#include "core/routine/CoroutineV2.h"
#include "data/models/GameModuleManager.h"
#include "data/models/ResourceManager.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "lobby/rewards/RewardFx.h"
#include "lobby/rewards/RewardGates.h"
#include "lobby/rewards/RewardVideos.h"
#include "lobby/rewards/TimeRewardsModule.h"
#include "net/WebService.h"

using Common::Event::EventCallback;
using Common::Event::EventManager;
using Common::Event::EventParam;
using Common::Event::EventTable::TimeRewardsUpdate;
using LobbyViewSupport::Msg;

namespace {

TimeRewardsModule* Module() { return RewardGates::Module<TimeRewardsModule>(); }

}  // namespace

// The panel calls this for each state event whose flag is false, so it can run more than once on
// the same view.
void TimeBonusView::Init() {
    auto* channel = EventManager::TimeRewardsEvent();
    const Events events = BonusEvents();
    LobbyViewSupport::AddOnce(channel, events.collect, EventCallback::Bind(this, &TimeBonusView::OnRewardCollect));
    LobbyViewSupport::AddOnce(channel, events.statusChange, EventCallback::Bind(this, &TimeBonusView::ApplyStatus));
    LobbyViewSupport::AddOnce(channel, events.countDown, EventCallback::Bind(this, &TimeBonusView::OnCountDown));
    // Whether the buttons act follows the module's state (the lucky bonus under way or over).
    LobbyViewSupport::AddOnce(channel, TimeRewardsUpdate::OnStateChange,
                              EventCallback::Bind(this, &TimeBonusView::ApplyStatus));
    if (const TimeRewardsModule* module = Module(); module && BonusText)
        BonusText->SetText(NumberExtension::ExFormatNumberWithComma(BaseRewards(*module)));
    // Status events raised before the subscription were missed, so the display is set from the
    // module's present state.
    ApplyStatus();
}

// Runs from OnClose and again from OnDestroy. The callbacks are bound afresh from the same object
// and method, so each line here must match one in Init.
void TimeBonusView::RemoveEvent() {
    auto* channel = EventManager::TimeRewardsEvent();
    const Events events = BonusEvents();
    LobbyViewSupport::Remove(channel, events.collect, EventCallback::Bind(this, &TimeBonusView::OnRewardCollect));
    LobbyViewSupport::Remove(channel, events.statusChange, EventCallback::Bind(this, &TimeBonusView::ApplyStatus));
    LobbyViewSupport::Remove(channel, events.countDown, EventCallback::Bind(this, &TimeBonusView::OnCountDown));
    LobbyViewSupport::Remove(channel, TimeRewardsUpdate::OnStateChange,
                             EventCallback::Bind(this, &TimeBonusView::ApplyStatus));
}

void TimeBonusView::ApplyStatus(const EventParam&) {
    const TimeRewardsModule* module = Module();
    const bool collectable = module && IsCanCollect(*module);
    LobbyViewSupport::SetActive(ButtonsContainer, collectable);
    LobbyViewSupport::SetActive(CountDownTextContainer, !collectable);
    // The text stays hidden until the next countdown event brings a value, so an outdated time is
    // not shown after a status change.
    if (CountdownText) CountdownText->gameObject()->SetActive(false);
    // A button that would not act in this state does not offer itself.
    const bool acts = module && Acts(*module);
    if (engine::GameObject* buttons = ButtonsContainer.Get())
        for (engine::Button* button : buttons->GetComponentsInChildren<engine::Button>(true))
            button->SetInteractable(acts);
}

void TimeBonusView::OnCountDown(const EventParam& obj) {
    const float* remaining = LobbyViewSupport::Arg<float>(obj, 0);
    if (!CountdownText || !remaining) return;
    // The fraction is cut off, not rounded: 3725.9 becomes 3725, which is 1 hour, 2 minutes and 5
    // seconds.
    CountdownText->SetText(StringExtension::ExCombineString(
        Msg(1521), NumberExtension::ExFormatTimeHHMMSS(static_cast<int64_t>(*remaining))));
    CountdownText->gameObject()->SetActive(true);
}

void TimeBonusView::OnRewardCollect(const EventParam& obj) {
    const TimeRewardsModule* module = Module();
    if (module) PlayCollect(*module);
    const auto* rows = LobbyViewSupport::Arg<RewardFx::Rows>(obj, 0);
    RewardFx::Rows rewards = rows ? *rows : RewardFx::Rows{};
    // The callback keeps its own copy of the rewards because rows points into the event's payload,
    // which need not outlive this handler.
    RewardFx::OnReward(LobbyViewSupport::NowCanvas(), rewards, RewardFXType::CustomStartPos,
                       FXPos ? FXPos->transform() : nullptr,
                       [rewards] { ResourceManager::AddResourceItemsFromServer(rewards); }, {});
}

void TimeBonusView::Collect(bool isWatchAds) {
    TimeRewardsModule* module = Module();
    if (!module || collecting_ || !Acts(*module)) return;
    collecting_ = true;
    // A click before the reward is ready asks the server for the current state instead, and
    // isWatchAds then has no effect.
    engine::Coroutine request = IsCanCollect(*module) ? Request(*module, isWatchAds) : module->CheckTimeRewards(false);
    CoroutineV2::Single(Sending(engine::Ref<TimeBonusView>(this), std::move(request)))
        ->Start(&Pellarine::Lobby::WebService::Instance());
}

void TimeBonusView::OnClickWatchAds() {
    const TimeRewardsModule* module = Module();
    // The same gates as in Collect are tested before the advert, so that a player does not watch
    // one while a request is already running.
    if (!module || collecting_ || !Acts(*module)) return;
    if (!IsCanCollect(*module)) {
        Collect(false);
        return;
    }
    RewardVideos::Play(RewardVideos::AdsType::TimeBonus, engine::WeakBind(this, &TimeBonusView::OnAdFinished), {});
}

// Static and holding a Ref, because the routine runs on the web service and can outlast the view.
engine::Coroutine TimeBonusView::Sending(engine::Ref<TimeBonusView> view, engine::Coroutine request) {
    co_yield std::move(request);
    // The module's requests end normally on failure too, so the buttons work again either way.
    // They raise their events before ending, so handlers of those events still see isCollecting()
    // as true.
    if (TimeBonusView* live = view.Get()) live->collecting_ = false;
}

ENGINE_TYPE(TimeBonusView, "TimeBonusView") {
    type.Base<engine::Behaviour>()
        .Field("BonusText", &TimeBonusView::BonusText)
        .Field("CountdownText", &TimeBonusView::CountdownText)
        .Field("ButtonsContainer", &TimeBonusView::ButtonsContainer)
        .Field("CountDownTextContainer", &TimeBonusView::CountDownTextContainer)
        .Field("FXPos", &TimeBonusView::FXPos)
        .Method("OnClickCollect", &TimeBonusView::OnClickCollect)
        .Method("OnClickWatchAds", &TimeBonusView::OnClickWatchAds)
        .Method("OnAdFinished", &TimeBonusView::OnAdFinished);
}
