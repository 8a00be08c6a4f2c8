/*
 * Runs the big wheel's panel from opening to collected reward. Init listens for state replies and
 * either asks the server or draws the stored state; SetUpState then lays out the panel for the
 * state the reply carries. Taps on play, skip and collect send commands whose replies come back
 * through the same event, so the server's answer moves the panel on. CurrentState decides which
 * taps count, and commandInFlight_ keeps a second command from going out before the first has
 * finished. OnClose undoes the subscription and the hold that Init took.
 */
#include "lobby/rewards/BigWheelPanel.h"

#include "app/GameCommonManager.h"
#include "app/lobby/BingoGameIcon.h"
#include "app/lobby/LobbyController.h"
#include "app/lobby/LobbyViewSupport.h"
#include "core/EventManager.h"
#include "core/routine/CoroutineV2.h"
#include "data/GameDatasManager.h"
#include "data/UserData.h"
#include "data/models/GameModuleManager.h"
#include "data/models/ResourceManager.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "lobby/rewards/BigWheelModule.h"
#include "lobby/rewards/RewardFx.h"
#include "lobby/rewards/RewardRequest.h"
#include "lobby/rewards/RewardVideos.h"
#include "lobby/rewards/RewardViews.h"
#include "net/WebService.h"
#include "ui/core/PanelManager.h"

#include <memory>
#include <optional>
#include <vector>

using Common::Event::EventCallback;
using Common::Event::EventManager;
using Common::Event::EventTable::BigWheelUpdate;
namespace DS = Pellarine::Lobby::DataStruct;
using Response = DS::RewardService_UpdateBigWheelState_Response;

using RewardViews::SetActive;
using RewardViews::SetText;

namespace {

// The list's entry `index`; null for a missing list or an index outside it.
template <class T>
const T* EntryAt(const std::optional<std::vector<T>>& list, int32_t index) {
    // The pointer leads into the caller's list and is valid only as long as that list is.
    return list && index >= 0 && static_cast<size_t>(index) < list->size() ? &(*list)[static_cast<size_t>(index)]
                                                                           : nullptr;
}

}  // namespace

// The fields registered here are the same ones the copy constructor carries over, so a new one
// belongs in both places. The cast picks the OnClose that takes no arguments.
ENGINE_TYPE(BigWheelPanel, "BigWheelPanel") {
    type.Base<PanelBase>()
        .Field("wheelObj", &BigWheelPanel::wheelObj)
        .Field("collectionObj", &BigWheelPanel::collectionObj)
        .Field("resultBoardObj", &BigWheelPanel::resultBoardObj)
        .Field("wheelStates", &BigWheelPanel::wheelStates)
        .Field("wheelInsideView", &BigWheelPanel::wheelInsideView)
        .Field("bigWheelAnim", &BigWheelPanel::bigWheelAnim)
        .Field("collectionView", &BigWheelPanel::collectionView)
        .Field("resultBoardView", &BigWheelPanel::resultBoardView)
        .Field("closeButton", &BigWheelPanel::closeButton)
        .Field("skipButton", &BigWheelPanel::skipButton)
        .Field("playWheelButton", &BigWheelPanel::playWheelButton)
        .Field("collectButton", &BigWheelPanel::collectButton)
        .Field("watchAdsButton", &BigWheelPanel::watchAdsButton)
        .Field("playSlotButton", &BigWheelPanel::playSlotButton)
        .Field("slotDescription", &BigWheelPanel::slotDescription)
        .Field("rewardsPos", &BigWheelPanel::rewardsPos)
        .Method("OnClickPlayWheel", &BigWheelPanel::OnClickPlayWheel)
        .Method("OnClickSkip", &BigWheelPanel::OnClickSkip)
        .Method("OnPlayCompleteClickCollect", &BigWheelPanel::OnPlayCompleteClickCollect)
        .Method("OnClickWatchAds", &BigWheelPanel::OnClickWatchAds)
        .Method("OnClickPlaySlot", &BigWheelPanel::OnClickPlaySlot)
        .Method("OnClose", static_cast<void (BigWheelPanel::*)()>(&BigWheelPanel::OnClose));
}

// Only the references to the panel's parts are copied. The current state, the pending coroutine,
// the command flag and the hold are left out, so a copy does not take over another panel's spin.
BigWheelPanel::BigWheelPanel(const BigWheelPanel& other)
    : PanelBase(other),
      wheelObj(other.wheelObj),
      collectionObj(other.collectionObj),
      resultBoardObj(other.resultBoardObj),
      wheelStates(other.wheelStates),
      wheelInsideView(other.wheelInsideView),
      bigWheelAnim(other.bigWheelAnim),
      collectionView(other.collectionView),
      resultBoardView(other.resultBoardView),
      closeButton(other.closeButton),
      skipButton(other.skipButton),
      playWheelButton(other.playWheelButton),
      collectButton(other.collectButton),
      watchAdsButton(other.watchAdsButton),
      playSlotButton(other.playSlotButton),
      slotDescription(other.slotDescription),
      rewardsPos(other.rewardsPos) {}

// Stays hidden until the layout is done and shows itself at the very end. The reference to itself
// is taken before the first wait, because the panel may be destroyed while a request runs.
engine::Coroutine BigWheelPanel::Init(::PopType popType, engine::ObjectArray) {
    engine::Ref<BigWheelPanel> self(this);
    PopType = popType;
    Hide();
    // Subscribed before any request, since the reply's event is raised while GetBigWheelState is
    // still being waited for.
    if (auto* channel = EventManager::BigWheelEvent())
        channel->AddCallbackOnce(BigWheelUpdate::OnBigWheelStateResponse,
                                 EventCallback::Bind(this, &BigWheelPanel::OnBigWheelStateResponse));
    BigWheelModule* module = RewardViews::Module<BigWheelModule>();
    if (!module) {
        OnClose();
        co_return;
    }
    // The decisions read the state from before this opening.
    const auto before = module->ResultData();
    const int32_t state = before ? before->bigWheelState->state : 0;
    const int32_t multipleIndex = before ? before->bigWheelState->multipleIndex : -1;
    const int32_t level = GameDatasManager::Contains<Common::Data::UserData>()
                              ? GameDatasManager::Get<Common::Data::UserData>().Level()
                              : 0;
    // A panel opened with a pop type shows itself only for a finished spin (state 4) or at the top
    // multiplier. State 1 with index 2 closes at once; state 1 with index 4 asks the server. With
    // no stored reply the values are 0 and -1, so it closes as well.
    if (popType != ::PopType::None && state != 4) {
        if (multipleIndex != BigWheelModule::TopMultipleIndex) {
            OnClose();
            co_return;
        }
        co_yield module->GetBigWheelState();
    } else if (!before || (level >= BigWheelModule::BigWheelUnlockGrade() && state >= 2)) {
        // Before any reply there is nothing to lay out: the server is asked.
        co_yield module->GetBigWheelState();
    } else {
        // Reached when the level is too low or the state is below 2: the stored state is drawn
        // without a request.
        OnBigWheelCannotPlay();
    }
    BigWheelPanel* live = self.Get();
    // The wait may have outlasted the panel or its time on screen; a hold taken now would have no
    // close to release it.
    if (!live || !PanelManager::Instance().Entry(PanelType::BigWheelPanel)->IsActive) co_return;
    live->suspend_.Hold();
    live->Show();
    // Laying out state 4 or 6 above has set the flag. Cleared here, it records only what happens
    // after the panel is shown, and OnClose asks for new icon data on that alone.
    live->_isNeedRefreshState = false;
}

// Expects what the module's Request sends: the shared reply, then whether it answers a command.
// Anything shorter or of other types is ignored.
void BigWheelPanel::OnBigWheelStateResponse(const Common::Event::EventParam& obj) {
    if (!obj || obj->size() < 2) return;
    const auto* data = (*obj)[0].TryAs<std::shared_ptr<const Response>>();
    const auto* isPlayFlow = (*obj)[1].TryAs<bool>();
    if (data && *data && isPlayFlow) SetUpState(**data, *isPlayFlow);
}

// The numbers in the method names are not the server's: state 4 goes to InitState03 and 6 to
// InitState04. States 3 and 5 are the commands the panel sends, and a reply carrying them leaves
// the layout as it is.
void BigWheelPanel::SetUpState(const Response& data, bool isPlayFlow) {
    if (!data.bigWheelState) return;
    const Wheel& wheel = *data.bigWheelState;
    switch (wheel.state) {
        case 0: InitState00(data); break;
        case 1: InitState01(data); break;
        case 2: InitState02(data); break;
        case 4: InitState03(data, isPlayFlow); break;
        case 6: InitState04(data); break;
        default: break;
    }
}

void BigWheelPanel::OnBigWheelCannotPlay() {
    BigWheelModule* module = RewardViews::Module<BigWheelModule>();
    // Passing true makes a stored state 4 play its spin instead of going straight to the result
    // board.
    if (module && module->ResultData()) SetUpState(*module->ResultData(), true);
}

void BigWheelPanel::InitState00(const Response& data) {
    InitStateLayout(*data.bigWheelState, BigWheelClientState::UnderLevel, 0);
}

void BigWheelPanel::InitState01(const Response& data) {
    InitStateLayout(*data.bigWheelState, BigWheelClientState::Wait, 1);
    const bool inLobby = LobbyController::LobbyMode == LobbyController::LobbyType::LOBBY;
    // Has to follow InitStateLayout, which turns the slot button and both kinds of description
    // off.
    SetActive(playSlotButton, inLobby);
    SetSlotDescriptionActive(true);
}

void BigWheelPanel::InitState02(const Response& data) {
    InitStateLayout(*data.bigWheelState, BigWheelClientState::Begin, 2);
}

// Entry 0 is the text for the lobby and the others are for everywhere else. In the lobby only
// entry 0 shows; outside it, entry 0 is hidden and the rest show. With active false all are
// hidden.
void BigWheelPanel::SetSlotDescriptionActive(bool active) {
    const bool inLobby = LobbyController::LobbyMode == LobbyController::LobbyType::LOBBY;
    for (size_t i = 0; i < slotDescription.size(); ++i) SetActive(slotDescription[i], active && (i == 0) == inLobby);
}

// The ground layout that states 0, 1, 2 and 4 share; the callers change it afterwards, so it has
// to run first. Missing lists in the reply count as empty ones.
void BigWheelPanel::InitStateLayout(const Wheel& wheel, BigWheelClientState state, int32_t look) {
    CurrentState = state;
    SetObjActive(true, true, false);
    const bool begin = state == BigWheelClientState::Begin;
    // Close is offered in each of these states, skip and play only when a spin can begin.
    SetButtonsActive(true, begin, begin);
    SwitchWheelState(look);
    if (WheelInsideView* inside = wheelInsideView.Get())
        inside->SetWheelInsideScore(wheel.wheelScore.value_or(std::vector<int64_t>{}));
    // The bar: how far the bets stand between the multipliers already reached and the next.
    if (BigWheelCollectionView* collection = collectionView.Get()) {
        collection->InitMultipleData(wheel.wheelMultiple.value_or(std::vector<int32_t>{}));
        // Below the required level the bar is drawn as if no multiplier had been reached, whatever
        // index the reply holds.
        collection->ProcessCollection(state == BigWheelClientState::UnderLevel ? -1 : wheel.multipleIndex);
    }
    // Only a waiting wheel sends the player to a slot game (InitState01).
    SetActive(playSlotButton, false);
    SetSlotDescriptionActive(false);
}

// The spin is already decided here: the reply names the segment and the multiplier, and the
// animation only leads up to them. Both indices are used without a check and rely on the module's
// IsUsable, which demands them in range for state 4.
void BigWheelPanel::InitState03(const Response& data, bool isPlayFlow) {
    const Wheel& wheel = *data.bigWheelState;
    InitStateLayout(wheel, BigWheelClientState::Begin, 2);
    // Overwrites the Begin that InitStateLayout has just set. From here skip shortens the
    // animation instead of sending a command, and collecting becomes possible.
    CurrentState = BigWheelClientState::Played;
    _isNeedRefreshState = true;
    const int32_t multiple = (*wheel.wheelMultiple)[static_cast<size_t>(wheel.multipleIndex)];
    if (WheelInsideView* inside = wheelInsideView.Get()) inside->SetWheelCenterMultiple(multiple);
    // The positions go in before the wheel starts below, as the roll sends the multiplier to the
    // animator at once.
    if (BigWheelAnim* anim = bigWheelAnim.Get()) {
        anim->SetWheelEndPos(wheel.scoreIndex);
        anim->SetWheelMultiplePos(wheel.multipleIndex, multiple);
    }
    // Kept in a member so that InitState04 can show the same sum after the collect.
    tempTotalBonus = RewardFx::MoneyOf(wheel.rewards.value_or(RewardFx::Rows{}));
    if (BigWheelResultBoardView* board = resultBoardView.Get()) {
        board->SetWheelBonusText((*wheel.wheelScore)[static_cast<size_t>(wheel.scoreIndex)]);
        board->SetMultipleText(multiple);
        board->SetTotalBonusText(tempTotalBonus);
    }
    // An answer to a status request means the spin was made earlier, so the board appears without
    // an animation.
    if (!isPlayFlow) {
        SetObjActive(false, false, true);
        SetButtonsActive(false, false, false);
        return;
    }
    SetObjActive(true, true, false);
    // Set when the player pressed skip before the spin's reply arrived; the wheel then jumps to
    // the result.
    if (isPressedSkip) {
        SetButtonsActive(false, false, false);
        if (BigWheelAnim* anim = bigWheelAnim.Get()) anim->OnSkipWheel();
        OnSkipWheelRollStop();
    } else {
        // Skip stays available while the wheel turns; ShowResultBoard takes it away with the
        // board.
        SetButtonsActive(false, true, false);
        if (BigWheelAnim* anim = bigWheelAnim.Get()) anim->OnPlayWheel();
        OnWheelRollStop();
    }
}

// The reward has been collected: the board stays up while the reward effect plays, and the panel
// closes from the effect's callback.
void BigWheelPanel::InitState04(const Response& data) {
    const Wheel& wheel = *data.bigWheelState;
    // Neither GetRewards nor OnClickSkip sends anything in this state, so the reward cannot be
    // asked for again from here.
    CurrentState = BigWheelClientState::Decided;
    _isNeedRefreshState = true;
    SetObjActive(false, false, true);
    SetButtonsActive(false, false, false);
    SetActive(collectButton, false);
    SetActive(watchAdsButton, false);
    const RewardFx::Rows rewards = wheel.rewards.value_or(RewardFx::Rows{});
    // A sum other than 0 comes from InitState03 and is kept; otherwise it is worked out from this
    // reply.
    if (tempTotalBonus == 0) tempTotalBonus = RewardFx::MoneyOf(rewards);
    // The board is the one shown before the collect, and a panel opened on a collected wheel draws it here.
    if (BigWheelResultBoardView* board = resultBoardView.Get()) {
        if (const auto* score = EntryAt(wheel.wheelScore, wheel.scoreIndex)) board->SetWheelBonusText(*score);
        if (const auto* multiple = EntryAt(wheel.wheelMultiple, wheel.multipleIndex)) board->SetMultipleText(*multiple);
        board->SetTotalBonusText(tempTotalBonus);
    }
    engine::Ref<BigWheelPanel> self(this);
    // The callback holds its own copy of the rewards and only a reference to the panel, because
    // the effect may outlast both the reply and the panel.
    RewardFx::OnReward(LobbyViewSupport::NowCanvas(), rewards, RewardFXType::CustomStartPos, rewardsPos.Get(),
                       [self, rewards] {
                           // Done before the panel is looked up, so the resources are added even
                           // if it is gone by then.
                           ResourceManager::AddResourceItemsFromServer(rewards);
                           if (BigWheelPanel* live = self.Get()) live->OnClose();
                       },
                       {});
}

// The play button goes away at once, and the layout changes again only when the reply arrives.
// State 3 asks the server for the spin.
void BigWheelPanel::OnClickPlayWheel() {
    if (CurrentState != BigWheelClientState::Begin || commandInFlight_) return;
    SetButtonsActive(false, true, false);
    _isNeedRefreshState = true;
    SendCommand(3, false);
}

// Two cases: a spin already rolling is cut short on the spot, while a wheel not yet spun sends the
// spin command and skips once the reply comes. With a command under way and no result yet, neither
// applies.
void BigWheelPanel::OnClickSkip() {
    _isNeedRefreshState = true;
    if (CurrentState == BigWheelClientState::Played) {
        SetButtonsActive(false, false, false);
        isPressedSkip = true;
        if (BigWheelAnim* anim = bigWheelAnim.Get()) anim->OnSkipWheel();
        // Replaces the board still waiting on the full spin's delay with one on the short delay.
        OnSkipWheelRollStop();
    } else if (CurrentState == BigWheelClientState::Begin && !commandInFlight_) {
        SetButtonsActive(false, false, false);
        // Must be set before the command goes out, since InitState03 reads it when the reply is
        // laid out.
        isPressedSkip = true;
        SendCommand(3, false);
    }
}

void BigWheelPanel::OnPlayCompleteClickCollect() {
    if (CurrentState == BigWheelClientState::Played) GetRewards(false);
}

// The collect command goes out only from the video's callback. GetRewards checks the state again
// there, as it may have changed while the video ran. The weak bindings let the panel go away
// meanwhile.
void BigWheelPanel::OnClickWatchAds() {
    if (CurrentState != BigWheelClientState::Played) return;
    RewardVideos::Play(RewardVideos::AdsType::BigWheel,
                       engine::WeakBind(this, [](BigWheelPanel& panel) { panel.GetRewards(true); }),
                       engine::WeakBind(this, &BigWheelPanel::OnAdClose));
}

void BigWheelPanel::OnClickPlaySlot() {
    if (CurrentState != BigWheelClientState::Wait) return;
    OnClose();
    _lastGameId = BigWheelModule::SlotGameLastGameIdTemp();
    hotGameId = BigWheelModule::HotSlotGameID();
    // The hot game is offered only where its lobby icon's tap would lead into it: a title above
    // the player's level or out of the lobby's layout gives way to game 101.
    const auto hotEntry = LobbyController::GameEntry(hotGameId);
    const bool hotPlays = hotEntry && BingoGameIcon::LeadsIntoGame(BingoGameIcon::ActionOf(*hotEntry));
    // The last game wins if its id is 101 or more; a stored 0 means there is none. With last 120
    // it opens 120 whatever the hot game is; with last 0 and a playable hot game 150 it opens 150;
    // otherwise 101.
    PanelManager::Instance().OpenGame(_lastGameId >= 101 ? _lastGameId : hotPlays ? hotGameId : 101);
}

// The one way to the collect command (state 5), for the plain button and the video alike, so both
// share the check against a second request.
void BigWheelPanel::GetRewards(bool isWatchAds) {
    if (commandInFlight_ || CurrentState != BigWheelClientState::Played) return;
    SendCommand(5, isWatchAds);
}

// Sends the wanted state and the video flag; the reply comes back through the event, not through
// this method.
void BigWheelPanel::SendCommand(int32_t state, bool watchAds) {
    BigWheelModule* module = RewardViews::Module<BigWheelModule>();
    if (!module) return;
    // Raised before the coroutine starts and lowered after the request has ended, also when it
    // failed, so the player can try again. The reply's event runs before that, with the flag still
    // up.
    commandInFlight_ = true;
    DS::RewardService_UpdateBigWheelState_Request request;
    request.bigWheelState.emplace();
    request.bigWheelState->state = state;
    request.watchAds = watchAds;
    engine::Ref<BigWheelPanel> self(this);
    // Module, request and panel are passed as parameters, so they live in the coroutine itself. It
    // is started on the web service rather than on the panel, which may close before the reply
    // comes.
    CoroutineV2::Single([](BigWheelModule* wheel, DS::RewardService_UpdateBigWheelState_Request req,
                           engine::Ref<BigWheelPanel> panel) -> engine::Coroutine {
        co_yield wheel->UpdateBigWheelState(std::move(req));
        if (BigWheelPanel* live = panel.Get()) live->commandInFlight_ = false;
    }(module, std::move(request), self))
        ->Start(&Pellarine::Lobby::WebService::Instance());
}

void BigWheelPanel::OnWheelRollStop() { ShowResultBoard(ResultBoardDelay, true); }

// The buttons were already hidden by the code that started the skip, so only the full spin asks
// for that.
void BigWheelPanel::OnSkipWheelRollStop() { ShowResultBoard(SkipResultBoardDelay, false); }

// At most one board is waiting at a time. Stopping the old coroutine keeps a skipped spin from
// bringing up its board a second time.
void BigWheelPanel::ShowResultBoard(float delay, bool hideButtons) {
    if (_callBackCorountine) StopCoroutine(_callBackCorountine);
    _callBackCorountine =
        StartCoroutine([](engine::Ref<BigWheelPanel> panel, float wait, bool hide) -> engine::Coroutine {
            co_yield engine::WaitForSeconds(wait);
            BigWheelPanel* live = panel.Get();
            if (!live) co_return;
            if (hide) live->SetButtonsActive(false, false, false);
            live->SetObjActive(false, false, true);
            // Read after the wait, not before: if the state has moved on from Played by then, the
            // collect and video buttons stay off.
            SetActive(live->collectButton, live->CurrentState == BigWheelClientState::Played);
            SetActive(live->watchAdsButton, live->CurrentState == BigWheelClientState::Played);
        }(engine::Ref<BigWheelPanel>(this), delay, hideButtons));
}

// An index that matches no entry hides every look.
void BigWheelPanel::SwitchWheelState(int32_t index) {
    for (size_t i = 0; i < wheelStates.size(); ++i) SetActive(wheelStates[i], static_cast<int32_t>(i) == index);
}

// Collect and watch-ads are not covered here; they are switched on their own along with the result
// board.
void BigWheelPanel::SetButtonsActive(bool closebtn, bool skipbtn, bool playwheelbtn) {
    SetActive(closeButton, closebtn);
    SetActive(skipButton, skipbtn);
    SetActive(playWheelButton, playwheelbtn);
}

// The calls here use two combinations: wheel and bar together, or the result board alone.
void BigWheelPanel::SetObjActive(bool wheel, bool collection, bool resultBoard) {
    SetActive(wheelObj, wheel);
    SetActive(collectionObj, collection);
    SetActive(resultBoardObj, resultBoard);
}

// Also the way out when Init decides not to show the panel, so it has to work before anything was
// laid out or held.
void BigWheelPanel::OnClose() {
    if (BigWheelAnim* anim = bigWheelAnim.Get()) anim->ResetWheelAnim();
    isPressedSkip = false;
    RemoveEvent();
    suspend_.Release();
    // Copied and cleared before the base class closes the panel, so the decision below does not
    // depend on the panel's state after that.
    const bool refresh = _isNeedRefreshState;
    _isNeedRefreshState = false;
    PanelBase::OnClose();
    BigWheelModule* module = RewardViews::Module<BigWheelModule>();
    if (!module) return;
    if (module->ResultData() && module->ResultData()->bigWheelState->multipleIndex == BigWheelModule::TopMultipleIndex)
        module->manualClosePanel = true;
    // This request raises the icon event, not the one the panel listens to, so it brings the lobby
    // icon up to date without laying out the panel.
    if (refresh) RewardRequest::StartBound(module->GetBigWheelIconState());
}

// Covers a panel destroyed without being closed. After an ordinary close both steps run a second
// time.
void BigWheelPanel::OnDestroy() {
    RemoveEvent();
    suspend_.Release();
}

// Binds the same object and method as Init did; the two have to stay the same for the callback to
// be found.
void BigWheelPanel::RemoveEvent() {
    if (auto* channel = EventManager::BigWheelEvent())
        channel->RemoveCallback(BigWheelUpdate::OnBigWheelStateResponse,
                                EventCallback::Bind(this, &BigWheelPanel::OnBigWheelStateResponse));
}
