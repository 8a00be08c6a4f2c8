/*
 * Drives the jackpot meters, the win display and a marquee. While enabled it listens for
 * notifications; OnNotify turns their amounts, or those PatternBingoModel holds, into hundredths
 * and sends them as named messages to the objects in tfJPPool. The blackout meter also depends on
 * the bet and denomination, so a change of either recalculates and resizes it. The marquee runs
 * apart from this: Update takes queued items one at a time, and m_bShowHit marks it busy from
 * BrocastHitJackPotInfo until MoveInDone.
 */
#include "bingo/common/client/views/JackpotController.h"

#include "bingo/base/BingoNotice.h"
#include "bingo/base/PBDebug.h"
#include "bingo/base/PBNotificationCenter.h"
#include "bingo/common/GUIScore.h"
#include "bingo/common/PatternBingoModel.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationState.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/runtime/NetFormat.h"

#include <algorithm>
#include <cmath>

using namespace engine;
using RIZori::PatternBingoModel;

ENGINE_TYPE(Korvane::Bingo::Client::JackpotController, "Korvane.Bingo.Client.JackpotController") {
    using C = Korvane::Bingo::Client::JackpotController;
    type.Base<Behaviour>()
        .Field("tfJPPool", &C::tfJPPool)
        .Field("iScore", &C::iScore)
        .Field("m_iPoolAmount", &C::m_iPoolAmount)
        .Field("rJPHitBaackGround", &C::rJPHitBaackGround)
        .Field("rJPHitPool", &C::rJPHitPool)
        .Field("mJPHitPool", &C::mJPHitPool)
        .Field("tmJPHitAmount", &C::tmJPHitAmount)
        .Field("m_bIsShowJPServerOffLine", &C::m_bIsShowJPServerOffLine)
        .Field("m_clsscript_JPBrocast", &C::m_clsscript_JPBrocast)
        .Field("MegaBingoJackpot", &C::MegaBingoJackpot)
        .Field("moveInEndsTicker", &C::moveInEndsTicker)
        .Method("HideJP_Win", &C::HideJP_Win)
        .Method("JPServerOffLine", &C::JPServerOffLine)
        .Method("TestPoolScore", &C::TestPoolScore)
        .Method("TestScoreImmediate", &C::TestScoreImmediate)
        .Method("TestWinner", &C::TestWinner)
        .Method("BrocastHitJackPotInfo", &C::BrocastHitJackPotInfo)
        .Method("JackPotServerOffMoveOut", &C::JackPotServerOffMoveOut)
        .Method("JackPotMoveDone", &C::JackPotMoveDone)
        .Method("jackpotMoveIn", &C::jackpotMoveIn)
        .Method("MoveInDone", &C::MoveInDone)
        .Method("AdjustPoolPosition", &C::AdjustPoolPosition);
}

namespace Korvane::Bingo::Client {

// A copy keeps the scene values; it has not shown any pool yet.
JackpotController::JackpotController(const JackpotController& other)
    : Behaviour(other),
      INotification(other),
      tfJPPool(other.tfJPPool),
      iScore(other.iScore),
      m_iPoolAmount(other.m_iPoolAmount),
      rJPHitBaackGround(other.rJPHitBaackGround),
      rJPHitPool(other.rJPHitPool),
      mJPHitPool(other.mJPHitPool),
      tmJPHitAmount(other.tmJPHitAmount),
      m_bIsShowJPServerOffLine(other.m_bIsShowJPServerOffLine),
      m_clsscript_JPBrocast(other.m_clsscript_JPBrocast),
      MegaBingoJackpot(other.MegaBingoJackpot),
      moveInEndsTicker(other.moveInEndsTicker),
      jackpotMeter_(other.jackpotMeter_),
      blackoutMeter_(other.blackoutMeter_) {}

// OnEnable and OnDisable both walk this list, which keeps attaching and detaching matched. A new
// case in OnNotify needs its code here too, or this class does not attach for it.
const std::vector<int32_t>& JackpotController::Codes() {
    static const std::vector<int32_t> codes{BingoNotice::BetChanged, BingoNotice::DenomChanged,
                                            BingoNotice::JackpotBroadcast, BingoNotice::BlackoutJackpotBroadcast,
                                            BingoNotice::BlackoutJackpotWon};
    return codes;
}

// Scales a score to the stake and returns it in hundredths. The stake f is the denomination over
// 100 times the bet; below 3 the score is multiplied by f / 10, from 3 up it is kept whole.
// Denomination 25 and bet 4 give f = 1, so 1234 becomes 123.4, is floored to 123 and returned as
// 12300. Denomination 100 and bet 3 give f = 3, so 1234 returns 123400.
uint64_t JackpotController::ChangeDifferenceBet(uint64_t score, float denom, int32_t bet) {
    PBDebug::LogError(NetFormat::Format("r_uSocre {0}", score));
    const float f = denom / 100.0f * static_cast<float>(bet);
    // The floor comes before the factor 100, so the result is always a multiple of 100.
    if (f < 3) score = static_cast<uint64_t>(std::floor(static_cast<double>(score) * static_cast<double>(f) / 10.0));
    return score * 100u;
}

void JackpotController::OpenBlackoutMeterOnTheBet(uint64_t perUnit) {
    // Set ahead of the model check, so SendToPools can reach three pools even when there is no
    // model to price the meter.
    m_iPoolAmount = 3;
    const PatternBingoModel* model = PatternBingoModel::Current();
    if (!model) return;
    // Clamped at zero because a negative float has no defined conversion to an unsigned type.
    // Rounding keeps a denomination stored as 24.99 at 25, where a plain cast would give 24.
    const auto denom = static_cast<uint64_t>(std::nearbyint(std::max(model->fCurrentDenom(), 0.0f)));
    const auto bet = static_cast<uint64_t>(std::max(model->iBet(), 0));
    // This product skips ChangeDifferenceBet and its factor 100: bet 2, denomination 25 and
    // perUnit 100 send 5000.
    SendToPool(blackoutMeter_, "SetScoreImmediate", bet * denom * perUnit);
}

uint64_t JackpotController::BlackoutForBet(uint64_t score) const {
    // Without a model there is no bet to scale by, so the score is just turned into hundredths.
    if (!PatternBingoModel::Current()) return score * 100u;
    const PatternBingoModel& model = *PatternBingoModel::Current();
    return ChangeDifferenceBet(score, model.fCurrentDenom(), model.iBet());
}

// Marks both meters as not yet shown, so the first broadcast each one takes is sent as
// SetScoreImmediate and later ones as SetScore.
void JackpotController::Awake() {
    m_bIsFirstShowJackPot = true;
    m_bIsFirstShowBlackoutJackpot = true;
}

void JackpotController::OnEnable() {
    for (int32_t code : Codes()) PBNotificationCenter::Instance().Attach(this, code);
}

void JackpotController::OnDisable() {
    for (int32_t code : Codes()) PBNotificationCenter::Instance().Detach(this, code);
}

void JackpotController::SendToPool(size_t pool, std::string_view message, uint64_t score) {
    // An index past the list or an empty slot drops the score quietly, so a scene may have fewer
    // meters than the code addresses.
    if (pool >= tfJPPool.size() || !tfJPPool[pool]) return;
    tfJPPool[pool]->gameObject()->SendMessage(message, Any(score), SendMessageOptions::DontRequireReceiver);
}

void JackpotController::SendToPools(std::string_view message, const std::vector<uint64_t>& scores) {
    // The shorter of the two limits wins: with m_iPoolAmount at 3 and two scores, pools 0 and 1
    // are sent and pool 2 keeps its value.
    for (int32_t i = 0; i < m_iPoolAmount && static_cast<size_t>(i) < scores.size(); ++i)
        SendToPool(static_cast<size_t>(i), message, scores[static_cast<size_t>(i)]);
}

void JackpotController::OnNotify(const Notification& notify) {
    // These two codes have their amount read from the payload as an int32_t, so its type is
    // checked before the switch. The other codes take their values from the model and pass without
    // a payload.
    const bool needsAmount =
        notify.m_iMsgCode == BingoNotice::JackpotBroadcast || notify.m_iMsgCode == BingoNotice::BlackoutJackpotWon;
    if (needsAmount && !notify.m_data.Is<int32_t>()) {
        PBDebug::LogError(
            NetFormat::Format("JackpotController: notification {0} without an int amount", notify.m_iMsgCode));
        return;
    }
    switch (notify.m_iMsgCode) {
        case BingoNotice::JackpotBroadcast: {
            // The pool in hundredths in 64 bits, so no pool the wire carries wraps; a negative one is none.
            const int32_t pool = notify.m_data.As<int32_t>();
            if (pool < 0) {
                PBDebug::LogError(NetFormat::Format("JackpotController: negative pool {0}", pool));
                break;
            }
            const uint64_t score = static_cast<uint64_t>(pool) * 100u;
            SendToPool(jackpotMeter_, m_bIsFirstShowJackPot ? "SetScoreImmediate" : "SetScore", score);
            // A negative pool leaves the switch before this, so the flag stays set and the next
            // valid broadcast is still shown at once.
            m_bIsFirstShowJackPot = false;
            break;
        }
        case BingoNotice::BlackoutJackpotBroadcast: {
            if (!PatternBingoModel::Current()) break;
            // The notification just says when to look; the amount comes from the model, which must
            // therefore hold the new value before this code is posted.
            const uint64_t score = BlackoutForBet(PatternBingoModel::Current()->ulBlackoutJackpotBrocastInfo());
            SendToPool(blackoutMeter_, m_bIsFirstShowBlackoutJackpot ? "SetScoreImmediate" : "SetScore", score);
            m_bIsFirstShowBlackoutJackpot = false;
            break;
        }
        case BingoNotice::BlackoutJackpotWon:
            // The amount goes on as the int32_t it arrived as, without the factor 100 the meters
            // get.
            if (Transform* mega = MegaBingoJackpot.Get())
                mega->gameObject()->SendMessage("HitBlackoutJackpot", Any(notify.m_data.As<int32_t>()),
                                                SendMessageOptions::DontRequireReceiver);
            break;
        case BingoNotice::BetChanged:
        case BingoNotice::DenomChanged: {
            if (!PatternBingoModel::Current()) break;
            const PatternBingoModel& model = *PatternBingoModel::Current();
            PBDebug::Log(NetFormat::Format("Bet{0}", model.iBet()));
            // The stored pool is scaled again for the new stake, so the meter follows the bet
            // without waiting for the next broadcast.
            SendToPool(blackoutMeter_, "SetScoreImmediate", BlackoutForBet(model.ulBlackoutJackpotBrocastInfo()));
            ShowMoveing();
            break;
        }
        default: break;
    }
}

// Scales the blackout meter to the bet, 1.3 for bet 1, 1.5 for bet 2 and 2.0 otherwise, and
// records that step in m_iCurrentBlakcout for IsMeetstheCurrent. While m_bIsMoveInIng is set,
// neither the size nor the record changes.
void JackpotController::ShowMoveing() {
    if (m_bIsMoveInIng || !PatternBingoModel::Current()) return;
    const int32_t bet = PatternBingoModel::Current()->iBet();
    const float scale = bet == 1 ? 1.3f : bet == 2 ? 1.5f : 2.0f;
    if (blackoutMeter_ < tfJPPool.size() && tfJPPool[blackoutMeter_])
        if (auto* meter = tfJPPool[blackoutMeter_]->gameObject()->GetComponent<Common::GUIScore>())
            if (auto* tween = meter->TweenAnimation()) {
                tween->m_TargetValue = Vector3(scale, scale, scale);
                tween->Play(false);
            }
    m_iCurrentBlakcout = bet == 1 || bet == 2 ? bet : 3;
}

bool JackpotController::IsMeetstheCurrent() const {
    const int32_t bet = PatternBingoModel::Current() ? PatternBingoModel::Current()->iBet() : 1;
    // Bets from 3 up share one step: bet 5 was recorded as 3 and min(5, 3) matches it. If the bet
    // has since gone to 2 without a resize, 2 against 3 answers false.
    return m_iCurrentBlakcout == std::min(bet, 3);
}

void JackpotController::SetSinglePoolImmediate(uint32_t pool, uint64_t score) {
    SendToPool(pool, "SetScoreImmediate", score);
}

void JackpotController::SetJP_Win(uint32_t pool, uint64_t amount) {
    if (Renderer* background = rJPHitBaackGround.Get()) background->SetEnabled(true);
    if (Renderer* artwork = rJPHitPool.Get()) {
        // A pool without a material of its own shows the artwork with the material it already has.
        if (pool < mJPHitPool.size()) artwork->SetSharedMaterial(mJPHitPool[pool]);
        artwork->SetEnabled(true);
    }
    if (TextMesh* text = tmJPHitAmount.Get()) {
        // The amount is in hundredths: 123456 is shown as 1,234.56.
        text->text = NetFormat::ToString(static_cast<double>(amount) / 100.0, "#,##0.00");
        text->gameObject()->SetActive(true);
    }
    // HideJP_Win is called by name after five seconds, so renaming the method means changing this
    // string as well.
    Invoke("HideJP_Win", 5.0f);
}

void JackpotController::HideJP_Win() {
    if (Renderer* background = rJPHitBaackGround.Get()) background->SetEnabled(false);
    if (Renderer* artwork = rJPHitPool.Get()) artwork->SetEnabled(false);
    if (TextMesh* text = tmJPHitAmount.Get()) text->gameObject()->SetActive(false);
}

void JackpotController::JPServerOffLine() {
    // Raises a request that Update answers once the marquee is free, so the notice does not cut
    // into a running winner message.
    if (m_bIsShowJPServerOffLine) m_bIsNeedShowServerOffLine = true;
}

void JackpotController::TestPoolScore() { SetPoolScore(std::vector<uint64_t>(iScore.begin(), iScore.end())); }

void JackpotController::TestScoreImmediate() {
    SetAllPoolImmediate(std::vector<uint64_t>(iScore.begin(), iScore.end()));
}

void JackpotController::ShowMarquee(const std::string& text) {
    if (Transform* marquee = m_clsscript_JPBrocast.Get())
        if (auto* label = marquee->gameObject()->GetComponent<TextMesh>()) label->text = text;
}

// The marquee: dormant until something queues an item.
void JackpotController::Update() {
    if (!m_arylist_JackPotBorcat.empty() && !m_bShowHit) {
        // Copied, not referenced, because the erase that follows would leave a reference dangling.
        const auto item = m_arylist_JackPotBorcat.front();
        m_arylist_JackPotBorcat.erase(m_arylist_JackPotBorcat.begin());
        if (const auto* record = std::get_if<std::vector<std::string>>(&item)) {
            // Fields 2 to 4 make up the text: "A7", "Mega" and "500" read "Jackpot Winner! A7 has
            // won the Mega 500". A record with fewer than five fields leaves the previous text in
            // place.
            if (record->size() >= 5)
                ShowMarquee("Jackpot Winner! " + (*record)[2] + " has won the " + (*record)[3] + " " + (*record)[4]);
        } else {
            ShowMarquee(std::get<std::string>(item));
        }
        BrocastHitJackPotInfo();
    }
    // Tested after the queue, whose items set m_bShowHit when taken, so the off-line notice waits
    // until the queue is empty.
    if (!m_bShowHit && m_bIsNeedShowServerOffLine) {
        // Cleared first, so one request shows the notice once and not on every frame.
        m_bIsNeedShowServerOffLine = false;
        ShowMarquee("JackPot is Off line now !!");
        if (Transform* marquee = m_clsscript_JPBrocast.Get())
            marquee->gameObject()->SendMessage("jpServerOffLine", SendMessageOptions::DontRequireReceiver);
        if (m_bIsShowJPServerOffLine) JackPotServerOffMoveOut();
    }
}

void JackpotController::BrocastHitJackPotInfo() {
    m_bShowHit = true;
    if (auto* animation = GetComponent<Animation>()) animation->Play();
}

// Ends the first half of a marquee run and asks the marquee object to move in. m_bShowHit stays
// set, so Update takes no new item during the move-in.
void JackpotController::JackPotMoveDone() {
    PBDebug::LogError("JackPotMvoeDone");
    if (auto* animation = GetComponent<Animation>()) animation->Stop();
    if (Transform* marquee = m_clsscript_JPBrocast.Get())
        marquee->gameObject()->SendMessage("moveIn", SendMessageOptions::DontRequireReceiver);
}

// Frees the marquee for the next queued item. Where moveInEndsTicker is off, the call changes
// nothing and m_bShowHit keeps its value.
void JackpotController::MoveInDone() {
    if (!moveInEndsTicker) return;
    if (auto* animation = GetComponent<Animation>()) animation->Stop();
    m_bShowHit = false;
}

// The move-in is the default clip's part after 1.01 s.
void JackpotController::jackpotMoveIn() {
    auto* animation = GetComponent<Animation>();
    if (!animation || !animation->clip) return;
    // Playing a stopped clip rewinds it, so the time is set once it plays.
    if (!animation->Play()) return;
    // If no state is found under the clip's name, the clip simply plays from its start.
    if (AnimationState* state = (*animation)[animation->clip->name]) state->time = 1.01f;
}

}  // namespace Korvane::Bingo::Client
