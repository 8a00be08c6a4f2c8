/*
 * Runs a board of tiles where three of a kind win. The result is fixed in advance by a win pattern
 * from TimeRewardsModule: the order of the picks, not the tile pressed, decides what appears.
 * StartGame sets up both the free and the paid round, and isPurchase selects the pattern. Picks
 * are saved in PlayerPrefs, and _currentIdx and CurJackpotCount are rebuilt from them when a round
 * resumes. Three equal kinds lock the board, reveal the rest and show the winner view, whose
 * collect goes to the module.
 */
#include "lobby/rewards/LuckyBonusGamePanel.h"

#include "app/lobby/LobbyViewSupport.h"
#include "core/EventManager.h"
#include "core/extensions/NumberExtension.h"
#include "data/models/GameModuleManager.h"
#include "engine/loop/Coroutine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "lobby/rewards/FeatureProducts.h"
#include "lobby/rewards/RewardGates.h"
#include "lobby/rewards/TimeRewardsModule.h"

#include <nlohmann/json.hpp>

#include <utility>

using Common::Event::EventCallback;
using Common::Event::EventManager;
using Common::Event::EventParam;
using Common::Event::EventTable::TimeRewardsUpdate;

namespace {

TimeRewardsModule* Module() { return RewardGates::Module<TimeRewardsModule>(); }

// Null until the module and its state exist. The pointer belongs to the module, so callers fetch
// it anew instead of keeping it.
const RewardRecords::BingoTimelyState* State() {
    const TimeRewardsModule* module = Module();
    return module ? module->BingoTimelyState.get() : nullptr;
}

void SetNumber(const engine::Ref<engine::Text>& text, int64_t value) {
    if (text) text->SetText(NumberExtension::ExFormatNumberWithComma(value));
}

// Guards both the pattern and the saved picks, so that CurJackpotCount is indexed with known kinds
// alone.
bool IsKind(int32_t kind) { return kind >= SingleLuckyGameSelector::Minor && kind <= SingleLuckyGameSelector::Grand; }

}  // namespace

// Copies the scene references. The round's progress, such as the pick counts and the played and
// ended flags, is not listed and so is not carried over.
LuckyBonusGamePanel::LuckyBonusGamePanel(const LuckyBonusGamePanel& other)
    : Behaviour(other),
      GrandText(other.GrandText),
      MajorText(other.MajorText),
      MinorText(other.MinorText),
      AddValue_GrandText(other.AddValue_GrandText),
      AddValue_MajorText(other.AddValue_MajorText),
      AddValue_MinorText(other.AddValue_MinorText),
      LuckyGameRemindView(other.LuckyGameRemindView),
      LuckyGamePurchaseView(other.LuckyGamePurchaseView),
      LuckyWinnerView(other.LuckyWinnerView),
      LuckyGameSelectors(other.LuckyGameSelectors),
      ani_BG(other.ani_BG) {}

void LuckyBonusGamePanel::Fire(const char* trigger) {
    if (ani_BG) ani_BG->SetTrigger(trigger);
}

// Prepares the board and leaves it inactive until Show. The subscription made here is undone in
// OnClose and OnDestroy with an equal binding, so object and method must match in all three
// places.
void LuckyBonusGamePanel::Init() {
    for (size_t i = 0; i < LuckyGameSelectors.size(); ++i) {
        SingleLuckyGameSelector* selector = LuckyGameSelectors[i].Get();
        if (!selector) continue;
        // A tile's place in LuckyGameSelectors becomes its index, which is also saved as PosIdx;
        // reordering the list would put saved picks on other tiles.
        selector->Init(static_cast<int32_t>(i), [board = engine::Ref<LuckyBonusGamePanel>(this)](int32_t index) {
            if (LuckyBonusGamePanel* live = board.Get()) live->OnClickSelector(index);
        });
        selector->gameObject()->SetActive(false);
    }
    isPlayed = false;
    isGameEnd = false;
    CurJackpotCount = {{0, 0}, {1, 0}, {2, 0}};
    LobbyViewSupport::AddOnce(EventManager::TimeRewardsEvent(), TimeRewardsUpdate::OnLuckyGamePurchasesComplete,
                              EventCallback::Bind(this, &LuckyBonusGamePanel::OnLuckyGamePurchasesComplete));
    gameObject()->SetActive(false);
    const engine::Ref<LuckyBonusGamePanel> board(this);
    // Wraps a member function as a callback that does nothing once the board is gone, so the views
    // can hold it without keeping a bare pointer.
    auto on = [board](void (LuckyBonusGamePanel::*step)()) {
        return [board, step] {
            if (LuckyBonusGamePanel* live = board.Get()) (live->*step)();
        };
    };
    if (LuckyGameRemindView)
        LuckyGameRemindView->Init(on(&LuckyBonusGamePanel::OnLuckyGameRemindViewClickBuy),
                                  on(&LuckyBonusGamePanel::OnLuckyGameRemindViewClickClose));
    if (LuckyGamePurchaseView)
        LuckyGamePurchaseView->Init(on(&LuckyBonusGamePanel::OnLuckyGamePurchaseViewClickBuy),
                                    on(&LuckyBonusGamePanel::OnLuckyGamePurchaseViewClickClose));
    if (LuckyWinnerView) {
        LuckyWinnerView->collectEvent = on(&LuckyBonusGamePanel::OnClickCollect);
        LuckyWinnerView->Hide();
    }
}

// Fills both sets of jackpot amounts, free and paid; a set missing from the state leaves its texts
// as they were. isPlayed makes the next OnClose announce the end of the game.
void LuckyBonusGamePanel::Show() {
    isPlayed = true;
    if (const auto* state = State()) {
        if (state->luckyBonusWithAddValue) {
            SetNumber(AddValue_GrandText, state->luckyBonusWithAddValue->grand);
            SetNumber(AddValue_MajorText, state->luckyBonusWithAddValue->major);
            SetNumber(AddValue_MinorText, state->luckyBonusWithAddValue->minor);
        }
        if (state->luckyBonus) {
            SetNumber(GrandText, state->luckyBonus->grand);
            SetNumber(MajorText, state->luckyBonus->major);
            SetNumber(MinorText, state->luckyBonus->minor);
        }
    }
    gameObject()->SetActive(true);
}

void LuckyBonusGamePanel::RunOnBoard(engine::Coroutine routine) {
    // A routine of the board stops with it; the board must be showing to run one.
    gameObject()->SetActive(true);
    StartCoroutine(std::move(routine));
}

// Static, with the board passed as a reference: the parameters live in the coroutine's frame, and
// the step is skipped if the board has gone during the wait.
engine::Coroutine LuckyBonusGamePanel::Delayed(engine::Ref<LuckyBonusGamePanel> board, float seconds,
                                               void (LuckyBonusGamePanel::*step)()) {
    co_yield engine::WaitForSeconds(seconds);
    if (LuckyBonusGamePanel* live = board.Get()) (live->*step)();
}

void LuckyBonusGamePanel::After(float seconds, void (LuckyBonusGamePanel::*step)()) {
    RunOnBoard(Delayed(engine::Ref<LuckyBonusGamePanel>(this), seconds, step));
}

void LuckyBonusGamePanel::OnLuckyGameStart(bool isPlayflow) { RunOnBoard(StartGame(isPlayflow, false)); }

// With isPlayflow the round starts afresh: lead-in, wait, saved picks wiped. Without it the saved
// picks are kept and replayed at once. Both ways then share the same set-up, and a fresh round
// just finds nothing to replay.
engine::Coroutine LuckyBonusGamePanel::StartGame(bool isPlayflow, bool withPurchase) {
    isPurchase = withPurchase;
    Show();
    if (isPlayflow) {
        if (withPurchase) {
            Fire(MONEY);
            co_yield engine::WaitForSeconds(PaidLeadIn);
        } else {
            Fire(NORMAL);
            // Only the free round unlocks the tiles here. The paid board keeps the lock left by
            // the finished free round until OnLuckyGameWithPurchaseStart lifts it.
            isGameEnd = false;
            co_yield engine::WaitForSeconds(FreeLeadIn);
        }
        // Must precede OnRecovery below, or the picks of the previous round would appear on the
        // new board.
        ResetRecoveryData();
    } else {
        Fire(withPurchase ? SHOWMONEY : SHOWNORMAL);
    }
    // Counts and index go back to zero before the replay, because OnRecovery adds to both;
    // otherwise replayed picks would be counted twice.
    ResetSelector();
    _currentIdx = 0;
    OnRecovery();
    // A resumed round may already hold three of a kind, and then no further press would come to
    // end it.
    CheckIsGameEnd();
}

// Chooses the paid or the free pattern by isPurchase. Null covers a missing state, a missing
// record and a record without a pattern.
const std::vector<int32_t>* LuckyBonusGamePanel::Pattern() const {
    const auto* state = State();
    if (!state) return nullptr;
    const RewardRecords::IntArray* pattern = nullptr;
    if (isPurchase && state->luckyBonusWithAddValue)
        pattern = &state->luckyBonusWithAddValue->winPattern;
    else if (!isPurchase && state->luckyBonus)
        pattern = &state->luckyBonus->winPattern;
    return pattern && *pattern ? &**pattern : nullptr;
}

// With a pattern of 2, 0, 2, index 1 gives 0 and index 3 gives Idle, as does any index while there
// is no pattern.
int32_t LuckyBonusGamePanel::KindAt(size_t index) const {
    const std::vector<int32_t>* pattern = Pattern();
    return pattern && index < pattern->size() ? (*pattern)[index] : SingleLuckyGameSelector::Idle;
}

// The third pick has _currentIdx 2 and reveals the pattern's entry 2 whichever tile was pressed. A
// press on a shown tile, or after the end, changes nothing.
void LuckyBonusGamePanel::OnClickSelector(int32_t posIdx) {
    if (isGameEnd || posIdx < 0 || static_cast<size_t>(posIdx) >= LuckyGameSelectors.size()) return;
    SingleLuckyGameSelector* selector = LuckyGameSelectors[static_cast<size_t>(posIdx)].Get();
    const int32_t kind = KindAt(static_cast<size_t>(_currentIdx));
    // The pattern ran out or holds an unknown kind: the reply was checked when it came, so this
    // board has nothing more to reveal.
    if (!selector || selector->IsShow || !IsKind(kind)) return;
    selector->OnHit(kind);
    CurJackpotCount[kind] += 1;
    // The stored list is read back, extended and written whole, so the pick survives a restart. It
    // records _currentIdx before the step below moves it on.
    std::vector<SingleLuckyGameData> picks = RecoveryData();
    picks.push_back({posIdx, _currentIdx, kind});
    SaveRecoveryData(picks);
    _currentIdx += 1;
    CheckIsGameEnd();
}

// Counts of 2, 3 and 1 end the round for kind 1. Both delays start at this moment, so the reveal
// and the winner view are timed independently of each other.
void LuckyBonusGamePanel::CheckIsGameEnd() {
    for (int32_t kind = 0; kind <= 2; ++kind) {
        if (CurJackpotCount[kind] != 3) continue;
        isGameEnd = true;
        After(RevealDelay, &LuckyBonusGamePanel::ShowOthers);
        After(WinDelay, &LuckyBonusGamePanel::OnShowWin);
        return;
    }
}

// Picked tiles keep their kind, and the others take the pattern's unused entries in list order.
// After five picks the first hidden tile gets entry 5 and the next entry 6. Tiles of the pattern's
// winning kind are marked as such.
void LuckyBonusGamePanel::ShowOthers() {
    const std::vector<int32_t>* pattern = Pattern();
    const int32_t win = pattern ? Pellarine::Lobby::DataStruct::detail::WinTypeOf(*pattern) : -1;
    for (const auto& ref : LuckyGameSelectors) {
        SingleLuckyGameSelector* selector = ref.Get();
        if (!selector) continue;
        selector->gameObject()->SetActive(true);
        if (selector->IsShow) {
            selector->ShowResult(selector->WinType, selector->WinType == win);
        } else {
            const int32_t kind = KindAt(static_cast<size_t>(_currentIdx));
            selector->ShowResult(kind, kind == win);
            // Moves the index past the player's picks; StartGame sets it back to 0 for the next
            // round.
            _currentIdx += 1;
        }
    }
}

void LuckyBonusGamePanel::OnShowWin() {
    if (LuckyWinnerView) LuckyWinnerView->ShowWin();
}

void LuckyBonusGamePanel::OnClickCollect() {
    TimeRewardsModule* module = Module();
    if (!module) return;
    // The module's state, not isPurchase, decides which of the two rewards is claimed.
    TimeRewardsModule::Start(module->GetCurState() == TimeRewardsModule::LuckyGameWithPurchserPlaying
                                 ? module->OnGetLuckyBonusWithAddValueRewards()
                                 : module->OnGetLuckyBonusRewards());
}

std::vector<SingleLuckyGameData> LuckyBonusGamePanel::RecoveryData() {
    std::vector<SingleLuckyGameData> picks;
    // Parsing is told not to throw: unreadable text yields a discarded value, which is not an
    // array and so means no picks.
    const nlohmann::json list =
        nlohmann::json::parse(engine::PlayerPrefs::GetString(LuckyGameDatasTempKey, ""), nullptr, false);
    if (!list.is_array()) return picks;
    for (const auto& entry : list) {
        if (!entry.is_object()) continue;
        const int32_t kind = entry.value("JackpotType", -1);
        if (!IsKind(kind)) continue;  // a record this board cannot show is dropped, not replayed
        // A record without PosIdx gets -1, which OnRecovery skips.
        picks.push_back({entry.value("PosIdx", -1), entry.value("ClickIdx", 0), kind});
    }
    return picks;
}

// The keys must match those in RecoveryData. A first pick of tile 4 showing kind 2 is stored with
// PosIdx 4, ClickIdx 0 and JackpotType 2.
void LuckyBonusGamePanel::SaveRecoveryData(const std::vector<SingleLuckyGameData>& picks) {
    nlohmann::json list = nlohmann::json::array();
    for (const SingleLuckyGameData& pick : picks)
        list.push_back({{"PosIdx", pick.PosIdx}, {"ClickIdx", pick.ClickIdx}, {"JackpotType", pick.JackpotType}});
    engine::PlayerPrefs::SetString(LuckyGameDatasTempKey, list.dump());
}

// Writes an empty array, which reads back as no picks.
void LuckyBonusGamePanel::ResetRecoveryData() { SaveRecoveryData({}); }

// Replays the saved picks in stored order without saving them again. Two replayed picks leave
// _currentIdx at 2, so the next press reads the pattern's entry 2. Positions outside the board are
// skipped and do not advance the index.
void LuckyBonusGamePanel::OnRecovery() {
    for (const SingleLuckyGameData& pick : RecoveryData()) {
        if (pick.PosIdx < 0 || static_cast<size_t>(pick.PosIdx) >= LuckyGameSelectors.size()) continue;
        SingleLuckyGameSelector* selector = LuckyGameSelectors[static_cast<size_t>(pick.PosIdx)].Get();
        if (!selector) continue;
        selector->gameObject()->SetActive(true);
        selector->ShowRecovery(pick.JackpotType);
        _currentIdx += 1;
        CurJackpotCount[pick.JackpotType] += 1;
    }
}

void LuckyBonusGamePanel::ResetSelector() {
    CurJackpotCount = {{0, 0}, {1, 0}, {2, 0}};
    for (const auto& selector : LuckyGameSelectors)
        if (selector) {
            // Init hid the tiles, so this is where they come into view.
            selector->gameObject()->SetActive(true);
            selector->OnReset();
        }
}

void LuckyBonusGamePanel::OnClose() {
    // isPlayed limits the end notice to a board that has been shown, and to one notice for
    // repeated closes.
    if (isPlayed) {
        if (auto* channel = EventManager::TimeRewardsEvent())
            channel->DispatchCallback(TimeRewardsUpdate::OnLuckyGameEnd, std::make_shared<engine::ObjectArray>());
        isPlayed = false;
    }
    LobbyViewSupport::Remove(EventManager::TimeRewardsEvent(), TimeRewardsUpdate::OnLuckyGamePurchasesComplete,
                             EventCallback::Bind(this, &LuckyBonusGamePanel::OnLuckyGamePurchasesComplete));
    // Drops pending reveals and the delayed winner view, which would otherwise still run on the
    // closed board.
    StopAllCoroutines();
    // A closed round is not resumed. OnDestroy leaves the saved picks alone, so a round cut off by
    // the scene going away can be.
    ResetRecoveryData();
}

void LuckyBonusGamePanel::OnDestroy() {
    LobbyViewSupport::Remove(EventManager::TimeRewardsEvent(), TimeRewardsUpdate::OnLuckyGamePurchasesComplete,
                             EventCallback::Bind(this, &LuckyBonusGamePanel::OnLuckyGamePurchasesComplete));
}

// ---- The paid round

void LuckyBonusGamePanel::OnGetLuckyGameRewards(bool isPlayFlow) {
    // Takes the board from the free round to the paid one, so the free round's winner view goes
    // first.
    if (LuckyWinnerView) LuckyWinnerView->Hide();
    if (isPlayFlow) {
        RunOnBoard(StartGame(true, true));
        if (LuckyGamePurchaseView) {
            engine::Ref<::LuckyGamePurchaseView> offer = LuckyGamePurchaseView;
            // The lambda captures nothing and gets the view as a parameter, which is copied into
            // the coroutine's frame. A capture would die with the temporary lambda while the
            // coroutine is still waiting.
            RunOnBoard([](engine::Ref<::LuckyGamePurchaseView> view) -> engine::Coroutine {
                co_yield engine::WaitForSeconds(OfferDelay);
                if (view) view->Show();
            }(offer));
        }
        return;
    }
    Show();
    OnRecovery();
    ShowOthers();
    RunOnBoard(StartGame(false, true));
    const TimeRewardsModule* module = Module();
    // A purchase left unfinished is sent again instead of offering the player a second one.
    if (module && module->CheckUnfinishedPurchase())
        OnLuckyGameUnfinishedPurchase();
    else if (LuckyGamePurchaseView)
        LuckyGamePurchaseView->Show();
}

// In the play flow the paid board already stands behind the offer, so hiding the views and
// unlocking the tiles is enough; otherwise the board is first rebuilt from the saved picks.
void LuckyBonusGamePanel::OnLuckyGameWithPurchaseStart(bool isPlayflow) {
    if (LuckyGamePurchaseView) LuckyGamePurchaseView->Hide();
    if (LuckyGameRemindView) LuckyGameRemindView->Hide();
    if (!isPlayflow) RunOnBoard(StartGame(false, true));
    isGameEnd = false;
}

// Shared by fresh and unfinished purchases. The price is looked up from the product index here, so
// callers need not supply it; without the module nothing is sent.
void LuckyBonusGamePanel::SendPurchase(const std::string& receipt, const std::string& signature, int32_t productIndex,
                                       int32_t productType) {
    TimeRewardsModule* module = Module();
    if (!module) return;
    RewardRecords::RewardService_LuckyBonusPlayWithAddValue_Request request;
    request.receipt = receipt;
    request.signature = signature;
    request.productIndex = productIndex;
    request.productType = productType;
    request.price = FeatureProducts::SystemSheetPrice(productIndex);
    TimeRewardsModule::Start(module->OnPlayLuckuBonusWithPurchase(std::move(request)));
}

// An event from which no purchase can be read sends nothing.
void LuckyBonusGamePanel::OnLuckyGamePurchasesComplete(const EventParam& obj) {
    if (const auto purchase = FeatureProducts::ReadPurchase(obj, "LuckyBonusGamePanel"))
        SendPurchase(purchase->receipt, purchase->signature, purchase->productIndex, purchase->productType);
}

// Resends the receipt, signature and product that the module keeps for an unfinished purchase.
void LuckyBonusGamePanel::OnLuckyGameUnfinishedPurchase() {
    SendPurchase(TimeRewardsModule::LuckyBonusGameReceiptTemp(), TimeRewardsModule::LuckyBonusGameSignatureTemp(),
                 TimeRewardsModule::LuckyBonusGameProductIndexTemp(),
                 TimeRewardsModule::LuckyBonusGameProductTypeTemp());
}

void LuckyBonusGamePanel::OnClickBuy() {
    // The purchase manager reports the receipt with TimeRewardsUpdate.OnLuckyGamePurchasesComplete;
    // a purchase not made leaves the offer as it stands.
    FeatureProducts::Buy(FeatureProducts::LuckyBonusLayoutRow, ::BuyingType::LuckyBonusGame, {});
}

// Declining the offer leads to the reminder; closing the reminder is what ends the bonus.
void LuckyBonusGamePanel::OnLuckyGamePurchaseViewClickClose() {
    if (LuckyGamePurchaseView) LuckyGamePurchaseView->Hide();
    if (LuckyGameRemindView) LuckyGameRemindView->Show();
}

void LuckyBonusGamePanel::OnLuckyGameRemindViewClickClose() {
    TimeRewardsModule* module = Module();
    // Listeners hear of the refusal before the module is asked to end the bonus, and they hear of
    // it even when the module is absent.
    if (auto* channel = EventManager::TimeRewardsEvent())
        channel->DispatchCallback(TimeRewardsUpdate::OnPlayerCloseRemindPanel, std::make_shared<engine::ObjectArray>());
    if (module) TimeRewardsModule::Start(module->OnEndLuckuBonus());
}

// Registers the scene fields by name, with OnClickBuy as the one method; the tiles and views reach
// the board through the callbacks set in Init.
ENGINE_TYPE(LuckyBonusGamePanel, "LuckyBonusGamePanel") {
    type.Base<engine::Behaviour>()
        .Field("GrandText", &LuckyBonusGamePanel::GrandText)
        .Field("MajorText", &LuckyBonusGamePanel::MajorText)
        .Field("MinorText", &LuckyBonusGamePanel::MinorText)
        .Field("AddValue_GrandText", &LuckyBonusGamePanel::AddValue_GrandText)
        .Field("AddValue_MajorText", &LuckyBonusGamePanel::AddValue_MajorText)
        .Field("AddValue_MinorText", &LuckyBonusGamePanel::AddValue_MinorText)
        .Field("LuckyGameRemindView", &LuckyBonusGamePanel::LuckyGameRemindView)
        .Field("LuckyGamePurchaseView", &LuckyBonusGamePanel::LuckyGamePurchaseView)
        .Field("LuckyWinnerView", &LuckyBonusGamePanel::LuckyWinnerView)
        .Field("LuckyGameSelectors", &LuckyBonusGamePanel::LuckyGameSelectors)
        .Field("ani_BG", &LuckyBonusGamePanel::ani_BG)
        .Method("OnClickBuy", &LuckyBonusGamePanel::OnClickBuy);
}
