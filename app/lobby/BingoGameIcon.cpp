/*
 * Shows one entry of the lobby's game list and turns taps into the step that game needs next.
 * SetItem binds the icon to a shared list entry, rebuilds its art, resets the download indicator
 * and registers for the lobby's download events. From then on a tap is judged afresh by ActionOf,
 * while the event handlers move the indicator and button face for events that carry this game's
 * id. Level, game status and the loader's cache state are read when needed and not stored in the
 * icon, so the face changes only when one of these paths sets it again.
 */
#include "app/lobby/BingoGameIcon.h"

#include "app/CSMessage.h"
#include "app/bridge/GameSingleLoaderBase.h"
#include "app/lobby/LobbyController.h"
#include "app/lobby/LobbyViewSupport.h"
#include "core/EventManager.h"
#include "core/routine/CoroutineV2.h"
#include "data/CSSettingsV3.h"
#include "data/GameDatasManager.h"
#include "data/UserData.h"
#include "data/bundles/CommonSourceManager.h"
#include "engine/anim/Animator.h"
#include "engine/present/ConsolePresenter.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "net/WebService.h"
#include "ui/core/PanelManager.h"
#include "ui/widgets/GameObjectExtension.h"

#include <string>

using Common::Data::LobbyData;
using Common::Data::UserData;
using Common::Event::EventCallback;
using Common::Event::EventManager;
using Common::Event::EventTable::LobbyUpdate;
using Pellarine::Lobby::WebService;

namespace {

// These index ButtonStatusSprite and the names in Title, so all three must keep the same order.
constexpr size_t kFacePlay = 0, kFaceLocked = 1, kFaceDownload = 2;

bool Connected() { return WebService::Instance().IsConnectToServer(); }

// Lobby texts: the string book, not the games' own sheet.
void NoConnectionDialog() { CSMessage::createOkUI(LobbyViewSupport::Msg(1204), {}, "", ""); }

bool LevelLocked(const GameIconSingleData& data) {
    // Strictly below: a game with UnLockLevel 6 is locked at level 5 and open at level 6.
    return GameDatasManager::Get<UserData>().Level() < data.UnLockLevel;
}

const GameSingleLoaderBase* LoaderOf(const GameIconSingleData& data) {
    // The cast is unchecked, so whatever SingleLoader holds must derive from GameSingleLoaderBase.
    // A null loader stays null, and callers test for it.
    return static_cast<const GameSingleLoaderBase*>(data.SingleLoader.get());
}

void Fade(engine::Graphic* graphic, engine::Color to, float seconds) {
    // The tween can outlast the graphic, so both lambdas hold a Ref and test it on each call
    // instead of keeping the raw pointer.
    engine::Ref<engine::Graphic> target(graphic);
    engine::Tweens::To([target] { return target ? target->color() : engine::Color(); },
                       [target](engine::Color value) {
                           if (target) target->SetColor(value);
                       },
                       to, seconds);
}

}  // namespace

// Copies the layout references but not _data: a copied icon has no game, and ignores taps, until
// SetItem is called on it. A new layout field has to be added here as well as in the type
// registration at the end.
BingoGameIcon::BingoGameIcon(const BingoGameIcon& other)
    : Behaviour(other),
      GameImg(other.GameImg),
      GameStatusImg(other.GameStatusImg),
      GameStatusSprite(other.GameStatusSprite),
      ButtonStatusImg(other.ButtonStatusImg),
      ButtonStatusSprite(other.ButtonStatusSprite),
      UnLockLevelText(other.UnLockLevelText),
      DownLoadObj(other.DownLoadObj),
      DownLoadProgress(other.DownLoadProgress),
      DownLoadBar(other.DownLoadBar),
      DownLoadBarHead(other.DownLoadBarHead),
      GameIconContainer(other.GameIconContainer) {}

void BingoGameIcon::Awake() {
    if (auto* button = gameObject()->GetComponent<engine::Button>())
        button->onClick().AddListener(engine::Delegate<void()>::Bind(this, &BingoGameIcon::OnCilckBingo));
}

// The icon's five download registrations, each handed to `apply` with its event and handler.
template <class F>
void BingoGameIcon::forEachRegistration(F&& apply) {
    // Adding and removing both walk this one list, so an event added here is also unregistered in
    // OnDestroy. A handler left registered would be called on a destroyed icon.
    apply(LobbyUpdate::DownLoadEvent, EventCallback::Bind(this, &BingoGameIcon::DownLoadEvent));
    apply(LobbyUpdate::OnDownLoading, EventCallback::Bind(this, &BingoGameIcon::OnLoading));
    apply(LobbyUpdate::OnDownLoadProgress, EventCallback::Bind(this, &BingoGameIcon::OnProgress));
    apply(LobbyUpdate::OnDownLoadComplete, EventCallback::Bind(this, &BingoGameIcon::OnDownLoadComplete));
    apply(LobbyUpdate::OnWaiting, EventCallback::Bind(this, &BingoGameIcon::OnWaiting));
}

void BingoGameIcon::OnDestroy() {
    auto* lobby = EventManager::LobbyEvent();
    if (!lobby) return;
    forEachRegistration(
        [lobby](LobbyUpdate type, const EventCallback& callback) { lobby->RemoveCallback(type, callback); });
}

GameSingleLoaderBase* BingoGameIcon::Loader() const {
    // Null before SetItem, after a bad index, and for a game without a loader; callers have to
    // allow for all three.
    return _data ? static_cast<GameSingleLoaderBase*>(_data->SingleLoader.get()) : nullptr;
}
bool BingoGameIcon::IsCache() const { return Loader() && Loader()->IsCache(); }
bool BingoGameIcon::IsLevelLock() const { return _data && LevelLocked(*_data); }

engine::Animator* BingoGameIcon::ArtAnimator() const {
    // Looked up on each call because SetItem replaces the art, and a kept pointer would refer to
    // the removed copy.
    return GameIconContainer ? GameIconContainer->GetComponentInChildren<engine::Animator>() : nullptr;
}

void BingoGameIcon::SetItem(int32_t index) {
    const auto& games = GameDatasManager::Get<LobbyData>().GameList;
    // A bad index drops the old game but leaves the pictures as they are and registers no events.
    if (!games || index < 0 || index >= static_cast<int32_t>(games->size())) {
        engine::Log::Warning("BingoGameIcon", "no game at icon index " + std::to_string(index));
        _data.reset();
        return;
    }
    // Shares the list's entry rather than copying it, so changes made to that entry show up in the
    // next tap or face.
    _data = (*games)[static_cast<size_t>(index)];
    if (GameIconContainer) {
        // The old art goes first, or an icon that is reused would stack the art of two games.
        GameObjectExtension::ExRemoveAllChildren(GameIconContainer.Get());
        CommonSourceManager* sources = CommonSourceManager::Instance();
        // Art is found by position in the game list, not by GameId, so the order of the art must
        // match the order of GameList.
        if (auto art = sources->GameIcon ? sources->GameIcon->GetGameObject(static_cast<size_t>(index)) : nullptr) {
            if (engine::GameObject* copy = engine::Object::Instantiate(*art, GameIconContainer->transform())) {
                copy->SetActive(true);
                if (auto* animator = copy->GetComponent<engine::Animator>()) animator->SetTrigger("PlayShow");
            }
        }
    }
    if (UnLockLevelText) UnLockLevelText->SetActive(false);
    // PreDownLoadGame refuses to start while this flag is set.
    if (GameSingleLoaderBase* loader = Loader()) loader->IsDownLoading = false;
    SetGameStatus(_data->GameStatus);
    if (DownLoadObj) DownLoadObj->SetActive(false);
    if (DownLoadProgress) DownLoadProgress->SetText("");
    if (DownLoadBar) DownLoadBar->SetFillAmount(0);
    SetDownLoadBarHeadValue(0);
    // Registration comes after _data is set, because IsMine compares events with the loader found
    // through it.
    if (auto* lobby = EventManager::LobbyEvent())
        forEachRegistration(
            [lobby](LobbyUpdate type, const EventCallback& callback) { lobby->AddCallbackOnce(type, callback); });
}

std::string BingoGameIcon::Title(const GameIconSingleData& data, size_t face) {
    static constexpr const char* kFaceNames[] = {"play", "locked", "download"};
    // Without a book row the title falls back to the word "game": id 7 with the download face
    // reads "game (7): download". The face is not range-checked and must be one of the three
    // constants.
    const auto* row = CSSettingsV3::Game()->GameId()->Item(data.GameId);
    std::string title =
        (row ? row->Name : std::string("game")) + " (" + std::to_string(data.GameId) + "): " + kFaceNames[face];
    // A level lock says the level it opens at; a game coming soon opens at none.
    if (face == kFaceLocked && data.GameStatus != GameStatus::ComingSoon && LevelLocked(data))
        title += " until level " + std::to_string(data.UnLockLevel);
    return title;
}

size_t BingoGameIcon::FaceOf(const GameIconSingleData& data) {
    // A lock outranks the cache: a game already downloaded still shows as locked below its level.
    // SetGameStatus applies the same order to the live icon.
    if (data.GameStatus == GameStatus::ComingSoon || LevelLocked(data)) return kFaceLocked;
    const auto* loader = LoaderOf(data);
    return loader && loader->IsCache() ? kFacePlay : kFaceDownload;
}

// The order of the tests is the rule. Coming soon comes before the level, so such a game leads to
// its advert even when the player's level is too low, and the cache is looked at only once the
// game is known to be open. Without a loader the answer is Download, and PreDownLoadGame then
// returns without doing anything.
BingoGameIcon::TapAction BingoGameIcon::ActionOf(const GameIconSingleData& data) {
    if (data.GameStatus == GameStatus::ComingSoon) return TapAction::Advert;
    if (LevelLocked(data)) return TapAction::UnlockLevel;
    if (!LobbyController::CheckGameOpen(data.GameId)) return TapAction::Nothing;
    const GameSingleLoaderBase* loader = LoaderOf(data);
    if (!loader || !loader->IsCache()) return TapAction::Download;
    return loader->IsGameLoadingCache() ? TapAction::Open : TapAction::FetchLoadingPicture;
}

std::string BingoGameIcon::UnlockNotice(const GameIconSingleData& data) {
    std::string text = LobbyViewSupport::Msg(60);
    // Replaces the first "{1}", three characters long, with the level: "level {1}" and UnLockLevel
    // 6 give "level 6". A text without the marker is returned unchanged.
    if (auto at = text.find("{1}"); at != std::string::npos) text.replace(at, 3, std::to_string(data.UnLockLevel));
    return text;
}

void BingoGameIcon::SetButtonFace(size_t face) {
    // What the console shows of the icon: the game and what a tap would do.
    if (auto* view = gameObject()->GetComponent<engine::PresentedView>(); view && _data)
        view->title = Title(*_data, face);
    if (!ButtonStatusImg || face >= ButtonStatusSprite.size()) return;
    ButtonStatusImg->SetSprite(ButtonStatusSprite[face]);
    ButtonStatusImg->SetNativeSize();
}

void BingoGameIcon::SetGameStatus(GameStatus status) {
    auto badge = [this](size_t index) {
        // A missing image or a short sprite list leaves the badge as it was.
        if (!GameStatusImg || index >= GameStatusSprite.size()) return;
        GameStatusImg->SetSprite(GameStatusSprite[index]);
        GameStatusImg->SetNativeSize();
    };
    switch (status) {
        case GameStatus::ComingSoon:
            badge(2);
            if (GameImg) GameImg->SetColor(engine::Color(0.5f, 0.5f, 0.5f, 1));
            break;
        case GameStatus::New: badge(1); break;
        case GameStatus::Hot: badge(0); break;
    }
    // Decided after the badge, since the button face depends on level and cache and not on New or
    // Hot.
    if (status == GameStatus::ComingSoon || IsLevelLock())
        SetButtonFace(kFaceLocked);
    else
        SetButtonFace(IsCache() ? kFacePlay : kFaceDownload);
}

void BingoGameIcon::SetDownLoadBarHeadValue(float value) {
    if (!DownLoadBarHead) return;
    // A full ring has no head to show. The exact comparison works because 100 / 100.0f is exactly
    // 1. Below that the head turns with the fill: 0.25 gives -90 degrees.
    if (value == 1) {
        DownLoadBarHead->SetActive(false);
        return;
    }
    DownLoadBarHead->SetActive(true);
    DownLoadBarHead->transform()->SetLocalEulerAngles({0, 0, -360.0f * value});
}

void BingoGameIcon::OnCilckBingo() {
    if (!_data) return;
    switch (ActionOf(*_data)) {
        case TapAction::Advert:
            // An Advidx of -1 means no advert, and the tap then does nothing. PopType::None is
            // also the value for which AdvPanelSetting::CanShow tells the player why an advert is
            // refused.
            if (const auto* row = CSSettingsV3::Game()->GameId()->Item(_data->GameId); row && row->Advidx != -1)
                CoroutineV2::StartCoroutine(PanelManager::Instance().OpenAdvPanel(row->Advidx, PopType::None));
            return;
        case TapAction::UnlockLevel: CoroutineV2::StartCoroutine(ShowUnLockLevel()); return;
        case TapAction::Nothing: return;
        case TapAction::Download: PreDownLoadGame(); return;
        case TapAction::Open:
            EventManager::RaiseLobby(LobbyUpdate::OpenGame, engine::ObjectArray{engine::Any(_data->GameId)});
            return;
        case TapAction::FetchLoadingPicture:
            // This tap starts the fetch; once IsGameLoadingCache holds, ActionOf answers Open for
            // a later tap.
            if (GameSingleLoaderBase* loader = Loader()) CoroutineV2::StartCoroutine(loader->DownloadGameLoading());
            return;
    }
}

void BingoGameIcon::PreDownLoadGame() {
    GameSingleLoaderBase* loader = Loader();
    // Tested before the connection, so a second tap during a running download stays silent even
    // when offline.
    if (!loader || loader->IsDownLoading) return;
    if (!Connected()) {
        NoConnectionDialog();
        return;
    }
    // Shown at once, ahead of the first waiting, loading or progress event.
    if (DownLoadObj) DownLoadObj->SetActive(true);
    CoroutineV2::StartCoroutine(loader->DownLoadBundle());
}

// Lobby events reach the icons of other games too, so the first argument must be an int32_t equal
// to this loader's GameID. The test also covers DownLoadProgress and DownLoadBar, which ShowNotice
// and OnProgress use without a check of their own; call it before either is touched.
bool BingoGameIcon::IsMine(const EventParam& obj) const {
    const GameSingleLoaderBase* loader = Loader();
    if (!loader || !obj || obj->empty() || !DownLoadProgress || !DownLoadBar) return false;
    const int32_t* id = (*obj)[0].TryAs<int32_t>();
    return id && *id == loader->GameID;
}

void BingoGameIcon::ShowNotice(const std::string& text) {
    if (DownLoadObj) DownLoadObj->SetActive(true);
    DownLoadProgress->SetText(text);
    DownLoadBar->SetFillAmount(0);
    SetDownLoadBarHeadValue(0);
}

void BingoGameIcon::OnWaiting(const EventParam& obj) {
    if (IsMine(obj) && Connected()) ShowNotice(LobbyViewSupport::Msg(59));
}

void BingoGameIcon::OnLoading(const EventParam& obj) {
    if (IsMine(obj) && Connected()) ShowNotice(LobbyViewSupport::Msg(51));
}

void BingoGameIcon::OnProgress(const EventParam& obj) {
    // The arguments are the game id and the percentage. IsMine runs first because it also rules
    // out a null obj before size() is called.
    if (!IsMine(obj) || !Connected() || obj->size() < 2) return;
    const int32_t* percent = (*obj)[1].TryAs<int32_t>();
    if (!percent) return;
    if (DownLoadObj) DownLoadObj->SetActive(true);
    DownLoadProgress->SetText(std::to_string(*percent) + "%");
    // The float divisor keeps the fraction: 45 gives a fill of 0.45, where integer division would
    // give 0. The head then follows the bar's own reading, here to -162 degrees.
    DownLoadBar->SetFillAmount(static_cast<float>(*percent) / 100.0f);
    SetDownLoadBarHeadValue(DownLoadBar->fillAmount());
}

void BingoGameIcon::OnDownLoadComplete(const EventParam& obj) {
    // Unlike the progress handlers this one does not ask for a connection, since a download that
    // broke off offline must also clear its indicator.
    if (!IsMine(obj) || !DownLoadObj || !ButtonStatusImg) return;
    DownLoadObj->SetActive(false);
    // The event alone does not mean success; the cache decides. The later call wins, so a cached
    // game below its level ends up locked.
    if (IsCache()) {
        SetButtonFace(kFacePlay);
        if (IsLevelLock()) SetButtonFace(kFaceLocked);
        return;
    }
    // Not cached means the download failed: the download face returns, so the player can tap
    // again, and the dialog appears only when the connection is the cause.
    SetButtonFace(kFaceDownload);
    if (!Connected()) NoConnectionDialog();
}

void BingoGameIcon::DownLoadEvent(const EventParam&) { OnCilckBingo(); }

engine::Coroutine BingoGameIcon::ShowUnLockLevel() {
    // The active notice doubles as a guard: a tap while it is showing ends here instead of
    // starting a second run.
    if (!UnLockLevelText || UnLockLevelText->activeSelf() || !_data) co_return;
    // The routine is started through CoroutineV2 and not on the icon, so it can outlive the icon.
    // Members may be used after the wait only once this Ref has been tested.
    engine::Ref<BingoGameIcon> self(this);
    // The true argument includes inactive children, needed because the notice is still hidden at
    // this point.
    engine::Text* label = UnLockLevelText->GetComponentInChildren<engine::Text>(true);
    if (label) {
        // Alpha 0 is set before activation, so the text fades in rather than flashing up at full
        // strength.
        label->SetColor(engine::Color(1, 1, 0, 0));
        label->SetText(UnlockNotice(*_data));
    }
    UnLockLevelText->SetActive(true);
    if (label) Fade(label, engine::Color(1, 1, 0, 1), 1.0f);
    if (engine::Animator* animator = ArtAnimator()) animator->SetTrigger("Lock");
    if (GameImg) Fade(GameImg.Get(), engine::Color(0.5f, 0.5f, 0.5f, 1), 0.5f);
    // Half a second longer than the text's fade, so the finished notice stays readable for a
    // moment.
    co_yield engine::WaitForSeconds(1.5f);
    if (!self) co_return;
    if (engine::Animator* animator = ArtAnimator()) animator->SetTrigger("Show");
    // White is the normal tint for games that get here by a tap; the permanently grey coming-soon
    // games go to the advert instead.
    if (GameImg) Fade(GameImg.Get(), engine::Color(1, 1, 1, 1), 0.5f);
    if (UnLockLevelText) UnLockLevelText->SetActive(false);
}

ENGINE_TYPE(BingoGameIcon, "BingoGameIcon") {
    type.Base<engine::Behaviour>()
        .Field("GameImg", &BingoGameIcon::GameImg)
        .Field("GameStatusImg", &BingoGameIcon::GameStatusImg)
        .Field("GameStatusSprite", &BingoGameIcon::GameStatusSprite)
        .Field("ButtonStatusImg", &BingoGameIcon::ButtonStatusImg)
        .Field("ButtonStatusSprite", &BingoGameIcon::ButtonStatusSprite)
        .Field("UnLockLevelText", &BingoGameIcon::UnLockLevelText)
        .Field("DownLoadObj", &BingoGameIcon::DownLoadObj)
        .Field("DownLoadProgress", &BingoGameIcon::DownLoadProgress)
        .Field("DownLoadBar", &BingoGameIcon::DownLoadBar)
        .Field("DownLoadBarHead", &BingoGameIcon::DownLoadBarHead)
        .Field("GameIconContainer", &BingoGameIcon::GameIconContainer);
}
