/*
 * Builds the lobby's middle view from its bundled template and keeps it running until it is
 * disabled. AddObject loads the template, places a copy under the given parent and waits for Init,
 * which registers for events, fills both lists and schedules the music. From then on events drive
 * it: a level change refills the icons, and page changes restart the advert timer. OnDisable
 * undoes the registrations and the timer, and drops the advert pictures held in the shared lobby
 * data.
 */
#include "app/lobby/LobbyMain.h"

#include "app/lobby/BingoGameIcon.h"
#include "app/lobby/LobbyAdItem.h"
#include "core/EventManager.h"
#include "core/audio/AudioManagerV2.h"
#include "core/audio/CSAudio.h"
#include "core/timer/TimerEx.h"
#include "data/CSSettingsV3.h"
#include "data/GameDatasManager.h"
#include "data/bundles/GameObjectAssetBundleRequest.h"
#include "data/bundles/LobbyAssetBundleManager.h"
#include "data/bundles/PathSetting.h"
#include "data/models/LobbyData.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/NetParse.h"
#include "ui/core/TimeManager.h"

#include <limits>

using Common::Audio::CSAudio;
using Common::Data::LobbyData;
using Common::Event::EventCallback;
using Common::Event::EventManager;
using Common::Event::EventTable::LobbyUpdate;
using Common::Event::EventTable::TimeRewardsUpdate;
using Common::Event::EventTable::UserUpdate;
using Drevon::AudioV2::AudioKind;
using Drevon::AudioV2::AudioManagerV2;
using Molvek::Timer::Core::TimerCallback;
using Pellarine::Lobby::Times::TimeManager;

namespace {

// Ten hours per countdown; StartTimer begins a new one on completion, so the turning outlasts it.
constexpr float kCarouselCountdownSeconds = 36000;

// Row 1 of the configuration table as a 16-bit number; 0 (no automatic turns) when it is not one.
float AdvPlayTimeSetting() {
    const auto* row = CSSettingsV3::Config()->Item(1);
    int64_t value = 0;
    // Negative values within 16 bits pass this check, yet they also mean no automatic turns,
    // because StartTimer gives up on anything not above 0.
    if (!row || !engine::NetParse::TryParse(row->Value, value) || value < std::numeric_limits<int16_t>::min() ||
        value > std::numeric_limits<int16_t>::max()) {
        engine::Log::Warning("LobbyMain", "configuration row 1 is not a 16-bit number; the adverts turn only by hand");
        return 0;
    }
    return static_cast<float>(value);
}

}  // namespace

// Copies the five fields set on the template. The timer and the interval keep their defaults, so
// two views never share a running timer.
LobbyMain::LobbyMain(const LobbyMain& other)
    : Behaviour(other),
      ScrollRectGameObj(other.ScrollRectGameObj),
      ScrollRectADObj(other.ScrollRectADObj),
      FxContainer(other.FxContainer),
      FxPrefab(other.FxPrefab),
      LobbyBGM(other.LobbyBGM) {}

void LobbyMain::Awake() {
    // Templates carry no listeners: the lists' callbacks are bound here.
    if (ScrollRectGameObj)
        ScrollRectGameObj->OnItemIndexChanged().AddListener(
            ScrollRectV2::OnItemIndexChangedEvent::Listener::Bind(this, &LobbyMain::SetShrineItem));
    if (ScrollRectADObj) {
        ScrollRectADObj->OnItemIndexChanged().AddListener(
            ScrollRectV2::OnItemIndexChangedEvent::Listener::Bind(this, &LobbyMain::SetItemInfo));
        ScrollRectADObj->OnPageIndexChanged().AddListener(
            ScrollRectV2::OnItemIndexChangedEvent::Listener::Bind(this, &LobbyMain::OnScrolling));
    }
}

engine::Coroutine LobbyMain::AddObject(engine::GameObject* parent) {
    _request = std::make_shared<GameObjectAssetBundleRequest>(PathSetting::Streaming(), "lobbymain/prefabs/lobbymain",
                                                              "LobbyMain");
    // The static _request can be replaced by another AddObject call while this one is suspended;
    // the local pointer keeps hold of the request that was started here.
    std::shared_ptr<GameObjectAssetBundleRequest> request = _request;
    co_yield LobbyAssetBundleManager::Instance()->LoadAssetBundle(request);
    std::shared_ptr<engine::GameObject> view = request->GetGameObject();
    if (!view || !parent) {
        engine::Log::Error("LobbyMain", "the lobby view's template did not load");
        co_return;
    }
    engine::GameObject* copy = engine::Object::Instantiate(*view, parent->transform());
    copy->SetActive(true);
    if (LobbyMain* main = copy->GetComponent<LobbyMain>()) co_yield main->Init();
}

engine::Coroutine LobbyMain::Init() {
    forEachRegistration([](auto* channel, auto type, const EventCallback& callback) {
        if (channel) channel->AddCallbackOnce(type, callback);
    });
    // Must come before SetAdvIcon, which starts the timer with this interval.
    _advPlayTime = AdvPlayTimeSetting();
    SetGameIcon(nullptr);
    SetAdvIcon();
    CSAudio::StopMusic();
    if (FxPrefab && FxContainer) engine::Object::Instantiate(*FxPrefab, FxContainer->transform())->SetActive(true);
    PlayMusicAfterASecond();
    co_return;
}

void LobbyMain::PlayMusicAfterASecond() {
    // The view can go away before the second is up, so the callback holds it only weakly.
    TimeManager::WaitForSeconds(1.0f, engine::WeakBind(this, [](LobbyMain& main) {
                                    if (main.LobbyBGM) AudioManagerV2::Play(main.LobbyBGM, AudioKind::Music, false);
                                }));
}

void LobbyMain::SetShrineItem(int32_t index, engine::GameObject* go) {
    if (BingoGameIcon* icon = go ? go->GetComponent<BingoGameIcon>() : nullptr) icon->SetItem(index);
}

void LobbyMain::SetItemInfo(int32_t index, engine::GameObject* go) {
    if (LobbyAdItem* item = go ? go->GetComponent<LobbyAdItem>() : nullptr) item->SetItemIndex(index);
}

void LobbyMain::GameScrollToItem(int32_t idx) {
    if (ScrollRectGameObj) ScrollRectGameObj->ScrollToItem(idx, false);
}

// Serves both as Init's first fill, with a null argument, and as the handler for level changes. A
// missing game list counts as zero icons.
void LobbyMain::SetGameIcon(const EventParam&) {
    LobbyData& lobby = GameDatasManager::Get<LobbyData>();
    // The icons read the game list, which leaves out an open id that has no game row.
    if (ScrollRectGameObj)
        ScrollRectGameObj->SetItemCount(lobby.GameList ? static_cast<int32_t>(lobby.GameList->size()) : 0);
    // The index has to be used before the reset on the next line, or the scroll target would be
    // lost.
    GameScrollToItem(lobby.UnlockGameDownloadIdx);
    lobby.ResetUnlockGameDownloadIdx();
}

void LobbyMain::SetAdvIcon() {
    if (ScrollRectADObj) {
        const auto& adverts = GameDatasManager::Get<LobbyData>().AdvIconList;
        ScrollRectADObj->SetItemCount(adverts ? static_cast<int32_t>(adverts->size()) : 0);
    }
    StartTimer();
}

// Stopping first means at most one timer per view, and each restart gives the current advert a
// full interval. With an interval of 8, one countdown has room for 36000 / 8 = 4500 turns.
void LobbyMain::StartTimer() {
    StopTimer();
    if (_advPlayTime <= 0) return;
    _timer =
        TimerEx::Countdown(this, kCarouselCountdownSeconds)
            ->OnInterval(_advPlayTime, TimerCallback::Bind(this, &LobbyMain::OnAdvTurn))
            ->OnCompleted(TimerCallback(engine::WeakBind(this, [](LobbyMain& live, float) { live.StartTimer(); })));
    _timer->Start(_advPlayTime);
}

// Does nothing when no timer exists, so StartTimer and OnDisable can call it freely.
void LobbyMain::StopTimer() {
    if (!_timer) return;
    _timer->Remove();
    _timer->RemoveEvent(TimerCallback::Bind(this, &LobbyMain::OnAdvTurn));
    TimerEx::RemoveTimer(this);
    _timer.reset();
}

void LobbyMain::OnAdvTurn(float) {
    ScrollRectV2_Resource* carousel = ScrollRectADObj.Get();
    if (!carousel || carousel->itemCount() <= 0) return;
    // Wraps at the end: with 5 adverts, page 3 leads to 4, while page 4 gives 5, which is not
    // below the count, so the carousel returns to 0.
    const int32_t next = carousel->currentPageIndex() + 1;
    carousel->ScrollToItem(next < carousel->itemCount() ? next : 0, true);
}

// A page change restarts the wait, so an advert just brought into view is not turned away early.
void LobbyMain::OnScrolling(int32_t, engine::GameObject*) { StartTimer(); }

// Stops whatever music is playing, then brings the lobby track back through the same one-second
// delay that Init uses.
void LobbyMain::OnLuckyGameEnd(const EventParam&) {
    CSAudio::StopMusic();
    PlayMusicAfterASecond();
}

void LobbyMain::RemoveAdvIconSprite(const EventParam&) {
    // OnDisable calls this too, so it first checks that the lobby data still exists. The adverts
    // stay in the list; only their picture references are released.
    if (!GameDatasManager::Contains<LobbyData>()) return;
    if (const auto& adverts = GameDatasManager::Get<LobbyData>().AdvIconList)
        for (const auto& advert : *adverts) advert->AdvIcon.reset();
}

// The view's three registrations, each handed to `apply` with its channel, event and handler.
template <class F>
void LobbyMain::forEachRegistration(F&& apply) {
    // Init and RemoveEvents both walk this one list, so an event added here is registered and
    // removed alike. The callbacks are bound afresh on each walk, so removal relies on matching
    // the same object and method.
    apply(EventManager::UserEvent(), UserUpdate::LEVEL, EventCallback::Bind(this, &LobbyMain::SetGameIcon));
    apply(EventManager::LobbyEvent(), LobbyUpdate::ChangeLanguage,
          EventCallback::Bind(this, &LobbyMain::RemoveAdvIconSprite));
    apply(EventManager::TimeRewardsEvent(), TimeRewardsUpdate::OnLuckyGameEnd,
          EventCallback::Bind(this, &LobbyMain::OnLuckyGameEnd));
}

void LobbyMain::RemoveEvents() {
    forEachRegistration([](auto* channel, auto type, const EventCallback& callback) {
        if (channel) channel->RemoveCallback(type, callback);
    });
}

// The timer's turn callback is bound directly to this view, so the timer must not outlive it.
void LobbyMain::OnDisable() {
    RemoveEvents();
    StopTimer();
    RemoveAdvIconSprite(nullptr);
}

// Registers the same five fields that the copy constructor carries over; a new template field
// needs an entry in both places.
ENGINE_TYPE(LobbyMain, "LobbyMain") {
    type.Base<engine::Behaviour>()
        .Field("ScrollRectGameObj", &LobbyMain::ScrollRectGameObj)
        .Field("ScrollRectADObj", &LobbyMain::ScrollRectADObj)
        .Field("FxContainer", &LobbyMain::FxContainer)
        .Field("FxPrefab", &LobbyMain::FxPrefab)
        .Field("LobbyBGM", &LobbyMain::LobbyBGM);
}
