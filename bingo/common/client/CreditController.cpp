/*
 * Keeps the credit, win, bet, loan and money meters and counts a win into the credit frame by
 * frame. An ordinary win goes from Win through TakeWin into Update; a jackpot goes from
 * JackpotWinAction through StartJackpotTakeWin into a separate branch of Update. Both counts move
 * _credit towards _creditTarget and end in SpinToCore, which tells the scene root that the win has
 * been taken. Incoming records overwrite the meters and their targets together. Spin decides from
 * the game state whether a press draws a ball, ends the game, takes the win or starts a new deal.
 */
#include "bingo/common/client/CreditController.h"

#include "bingo/base/BingoNotice.h"
#include "bingo/base/PBDebug.h"
#include "bingo/base/PBNotificationCenter.h"
#include "bingo/base/PBUtil.h"
#include "bingo/base/ProtocolFields.h"
#include "bingo/common/CustomTimmerMethodsWithLock.h"
#include "bingo/common/PatternBingoModel.h"
#include "bingo/common/client/ButtonController.h"
#include "bingo/common/client/Model1.h"
#include "bingo/common/client/PBController.h"
#include "bingo/common/client/views/FrameController.h"
#include "bingo/common/client/views/IBallController.h"
#include "bingo/common/client/views/ViewRef.h"
#include "engine/anim/Animation.h"
#include "engine/assets/ValueConverters.h"
#include "engine/audio/AudioSource.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/object/Transform.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Color.h"
#include "engine/runtime/Decimal.h"
#include "engine/runtime/NetFormat.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace Korvane::Bingo::Client {

using engine::Any;
using RIZori::PatternBingoModel;

ENGINE_TYPE(CreditMeterRules, "Korvane.Bingo.Client.CreditMeterRules") {
    type.Field("countInSinglePrecision", &CreditMeterRules::countInSinglePrecision)
        .Field("jackpotCountKeepsEveryDigit", &CreditMeterRules::jackpotCountKeepsEveryDigit)
        .Field("finishShowsWinInSinglePrecision", &CreditMeterRules::finishShowsWinInSinglePrecision)
        .Field("jackpotCountsAtWinRate", &CreditMeterRules::jackpotCountsAtWinRate)
        .Field("restingWinKeepsEveryDigit", &CreditMeterRules::restingWinKeepsEveryDigit)
        .Field("finishPlaysEndSound", &CreditMeterRules::finishPlaysEndSound)
        .Field("countHoldsOnMachineLock", &CreditMeterRules::countHoldsOnMachineLock)
        .Field("spinHidesFrameToDeal", &CreditMeterRules::spinHidesFrameToDeal)
        .Field("spinHidesFrameToEnd", &CreditMeterRules::spinHidesFrameToEnd)
        .Field("offerDialogsTakeChangeNumber", &CreditMeterRules::offerDialogsTakeChangeNumber)
        .Field("cashOutEmptiesCredit", &CreditMeterRules::cashOutEmptiesCredit);
}

// Methods that this code starts by name, such as SpinToCore, StartJackpotTakeWin and CashOutStep2,
// are registered here under the same strings, so a rename has to change both places. The casts
// pick one overload each of PlayInsertBillSound and Bet.
ENGINE_TYPE(CreditController, "Korvane.Bingo.Client.CreditController") {
    type.Base<engine::Behaviour>()
        .Field("_credit", &CreditController::_credit)
        .Field("_creditTarget", &CreditController::_creditTarget)
        .Field("_win", &CreditController::_win)
        .Field("_winTarget", &CreditController::_winTarget)
        .Field("_bet", &CreditController::_bet)
        .Field("_denom", &CreditController::_denom)
        .Field("_loan", &CreditController::_loan)
        .Field("_dollarSign", &CreditController::_dollarSign)
        .Field("_creditForm", &CreditController::_creditForm)
        .Field("dollarSign", &CreditController::dollarSign)
        .Field("credit", &CreditController::credit)
        .Field("money", &CreditController::money)
        .Field("moneyWin", &CreditController::moneyWin)
        .Field("bet", &CreditController::bet)
        .Field("Cash_bet", &CreditController::Cash_bet)
        .Field("win", &CreditController::win)
        .Field("loan", &CreditController::loan)
        .Field("winDoubleUp", &CreditController::winDoubleUp)
        .Field("denom", &CreditController::denom)
        .Field("JackpotWin", &CreditController::JackpotWin)
        .Field("LoanBackground", &CreditController::LoanBackground)
        .Field("rollingSpeed", &CreditController::rollingSpeed)
        .Field("rules", &CreditController::rules)
        .Field("ScoringSound", &CreditController::ScoringSound)
        .Field("ScoringEndSound", &CreditController::ScoringEndSound)
        .Field("InsertBillSound", &CreditController::InsertBillSound)
        .Field("AutoTakeWin", &CreditController::AutoTakeWin)
        .Field("AutoTakeWinInterval", &CreditController::AutoTakeWinInterval)
        .Field("useWinnings", &CreditController::useWinnings)
        .Field("RechargeDialog", &CreditController::RechargeDialog)
        .Method("HU_Number", &CreditController::HU_Number)
        .Method("HU_NumberForHitJackPot", &CreditController::HU_NumberForHitJackPot)
        .Method("Win", &CreditController::Win)
        .Method("Spin", &CreditController::Spin)
        .Method("SpinToCore", &CreditController::SpinToCore)
        .Method("JackpotWinAction", &CreditController::JackpotWinAction)
        .Method("StartJackpotTakeWin", &CreditController::StartJackpotTakeWin)
        .Method("StandBy", &CreditController::StandBy)
        .Method("UpdateCashBet", &CreditController::UpdateCashBet)
        .Method("SetDenomForDenomValue", &CreditController::SetDenomForDenomValue)
        .Method("PlayInsertBillSound",
                static_cast<void (CreditController::*)()>(&CreditController::PlayInsertBillSound))
        .Method("PlayInsertBillSound",
                static_cast<void (CreditController::*)(float)>(&CreditController::PlayInsertBillSound))
        .Method("RoundStart", &CreditController::RoundStart)
        .Method("FinishDrawBall", &CreditController::FinishDrawBall)
        .Method("OpenMaskScreen", &CreditController::OpenMaskScreen)
        .Method("CloseMaskScreen", &CreditController::CloseMaskScreen)
        .Method("TicketTaken", &CreditController::TicketTaken)
        .Method("UseWinning", &CreditController::UseWinning)
        .Method("UseWinningYes", &CreditController::UseWinningYes)
        .Method("UseWinningNo", &CreditController::UseWinningNo)
        .Method("RechargeOK", &CreditController::RechargeOK)
        .Method("ShowNonBestNumberDialog", &CreditController::ShowNonBestNumberDialog)
        .Method("ChooseNonBestNumberYes", &CreditController::ChooseNonBestNumberYes)
        .Method("ChooseNonBestNumberNo", &CreditController::ChooseNonBestNumberNo)
        .Method("ShowFreeBallCancelDialog", &CreditController::ShowFreeBallCancelDialog)
        .Method("FreeBallCancelNo", &CreditController::FreeBallCancelNo)
        .Method("FreeBallCancelYes", &CreditController::FreeBallCancelYes)
        .Method("CashOut", &CreditController::CashOut)
        .Method("CashOutStep2", &CreditController::CashOutStep2)
        .Method("AddCredit", &CreditController::AddCredit)
        .Method("Initial", &CreditController::Initial)
        .Method("ChangeCreditToPromotion", &CreditController::ChangeCreditToPromotion)
        .Method("ChangeCreditToNoPromotion", &CreditController::ChangeCreditToNoPromotion)
        .Method("ClearBetAndWin", &CreditController::ClearBetAndWin)
        .Method("SetWinDoubleUp", &CreditController::SetWinDoubleUp)
        .Method("RevertWinDoubleUp", &CreditController::RevertWinDoubleUp)
        .Method("CashOutChangeCreditText", &CreditController::CashOutChangeCreditText)
        .Method("ChangeCreditType", &CreditController::ChangeCreditType)
        .Method("SetCredit", &CreditController::SetCredit)
        .Method("SetBet", &CreditController::SetBet)
        .Method("Bet", static_cast<void (CreditController::*)(uint64_t)>(&CreditController::Bet))
        .Method("Bet", static_cast<void (CreditController::*)(ButtonMessage)>(&CreditController::Bet))
        .Method("ClearAll", &CreditController::ClearAll)
        .Method("Rebet", &CreditController::Rebet)
        .Method("SetWin", &CreditController::SetWin)
        .Method("JackpotGo", &CreditController::JackpotGo)
        .Method("UseWinning1", &CreditController::UseWinning1)
        .Method("CloseLoanDialog", &CreditController::CloseLoanDialog);
}

namespace {

// The registration runs once during static initialization; the bool exists just to give the call
// something to initialize.
[[maybe_unused]] const bool kRecords = [] {
    engine::ValueConverters::RegisterRecord<CreditMeterRules>();
    return true;
}();

// Seconds between the moment a count is found finished and the call of SpinToCore.
constexpr float kEndDelay = 0.1f;

// An unset label is skipped, so a title may leave out labels it does not show.
void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.Get()) t->SetText(text);
}
std::string Whole(uint64_t value) { return engine::NetFormat::ToString(value, "#,##0"); }
// Seven significant digits, as a float holds them (123,456,789 as 123,456,800).
std::string SinglePrecision(uint64_t value) { return engine::NetFormat::ToString(static_cast<float>(value), "#,##0"); }
// The "-" is a fixed prefix and not the sign of the value: 1234.5 reads "-1,234.50".
std::string Cash(const engine::Decimal& value) { return "-" + engine::NetFormat::ToString(value, "N2"); }
std::string CashOfFloat(float value) { return "-" + engine::NetFormat::ToString(value, "N2"); }
// An amount of credits in money, exactly as the credit record gives it (key 105 is the credit at a
// factor of 1): a count in progress shows the same figure the next record will.
std::string Money(uint64_t credits, double denom) {
    // The factor only decides whether there is a figure at all and does not scale it: 250 credits
    // read "-250.00" at any factor but 0, and "-0.00" at 0.
    return Cash(denom != 0 ? engine::Decimal(credits) : engine::Decimal(uint64_t{0}));
}

// Any boxed integer of the record, widened.
std::optional<int64_t> Number(const MessageDictionary& data, uint8_t key) {
    // A missing key and a value of another type both give nullopt, which leaves the caller's meter
    // as it was. A uint64_t above the int64_t range comes out negative, so the callers that test
    // for >= 0 drop it.
    const Any* value = data.Find(key);
    if (!value) return std::nullopt;
    if (const auto* u = value->TryAs<uint32_t>()) return *u;
    if (const auto* i = value->TryAs<int32_t>()) return *i;
    if (const auto* l = value->TryAs<int64_t>()) return *l;
    if (const auto* ul = value->TryAs<uint64_t>()) return static_cast<int64_t>(*ul);
    return std::nullopt;
}
}  // namespace

// Computes credit + add - loan, or nullopt where the result would not fit an unsigned 64-bit
// meter. Credit 500, add 200 and loan 50 give 650; a loan of 800 gives nullopt because 700 cannot
// cover it. With a loan of 0 it serves Bet, ClearAll and BuyIn as a plain checked addition.
std::optional<uint64_t> CreditController::CheckedTarget(uint64_t credit, uint64_t add, int64_t loan) {
    uint64_t sum = 0;
    if (__builtin_add_overflow(credit, add, &sum)) return std::nullopt;
    if (loan >= 0) {
        const auto owed = static_cast<uint64_t>(loan);
        if (sum < owed) return std::nullopt;
        return sum - owed;
    }
    uint64_t target = 0;
    // A negative loan raises the target by its magnitude. Adding 1 before negating and 1 again
    // afterwards avoids negating INT64_MIN, which would overflow: for -50 it takes -(-49) = 49,
    // then 50.
    if (__builtin_add_overflow(sum, static_cast<uint64_t>(-(loan + 1)) + 1, &target)) return std::nullopt;
    return target;
}

// The target a count runs to, with a fallback when CheckedTarget refuses the sum: the model's
// total credit, or the present credit without a model, so that the count then adds nothing. A
// fallback below the present credit is reached in one frame, because Update clamps to the target
// after each step. The parameter where only names the caller in the log.
uint64_t CreditController::TargetOr(uint64_t add, int64_t loanTerm, const char* where) {
    if (auto target = CheckedTarget(_credit, add, loanTerm)) return *target;
    const std::string line = std::string("CreditController Over flow at ") + where + " method";
    PBDebug::LogError(line);
    PBDebug::WriteLog(line);
    PBDebug::WriteLog("_credit:" + std::to_string(_credit) + " \t add:" + std::to_string(add) +
                      " \t _loan:" + std::to_string(loanTerm));
    PatternBingoModel* m = PatternBingoModel::Current();
    return m ? m->TotalCredit() : _credit;
}

void CreditController::Awake() {
    // Counterpart of the Save in OnDestroy. Start runs later and resets the win, the loan and the
    // take-win lock, and with a model present also the bet and the credit, so loaded values of
    // those do not last.
    Model1::Instance().Load(*this);
    m_bTakeWinImmediately = false;
}

void CreditController::Start() {
    BuyIn(0);
    _win = 0;
    if (PatternBingoModel* m = PatternBingoModel::Current()) {
        // The product is formed in 64 bits and clamped at 0 before it becomes unsigned; a product
        // of -1 would otherwise turn into 18,446,744,073,709,551,615. Without a model the bet and
        // credit already held stay.
        _bet = static_cast<uint64_t>(std::max<int64_t>(int64_t{m->iBet()} * m->iCardCount(), 0));
        _credit = m->TotalCredit();
    }
    SetText(win, Whole(_win));
    SetText(bet, std::to_string(_bet));
    SetText(credit, Whole(_credit));
    SetText(money, Cash(engine::Decimal(static_cast<int64_t>(_credit))));
    SetText(moneyWin, "-" + Whole(_win));
    SetText(denom, Whole(_denom));
    SetText(dollarSign, _dollarSign);
    SetWinDoubleUp();
    // In a scene whose name contains "Gamble" the component is switched off, but only after the
    // labels above have been filled.
    if (engine::SceneManager::GetActiveScene().name().find("Gamble") != std::string::npos) SetEnabled(false);
    _loan = 0;
    m_ulFinalWin = 0;
    m_bIsLockTakeWin = false;
    if (rules.countHoldsOnMachineLock) {
        // The delegate is kept in a member because the destructor needs the same one to
        // unsubscribe.
        machineLock_ = engine::Delegate<void(bool)>::Bind(this, &CreditController::OnMachineLock);
        PBController::OnMachineLockChanged().Add(machineLock_);
    }
}

void CreditController::OnDestroy() { Model1::Instance().Save(*this); }

// The lock event is static: it must never keep a released meter.
CreditController::~CreditController() {
    if (machineLock_) PBController::OnMachineLockChanged().Remove(machineLock_);
}

// Freezes the count, since Update returns while m_Islock is set, and holds its sound with it.
// m_AudioIsPaused records that the pause was made here, so unlocking does not resume a sound that
// was not playing when the lock came. Without an audio source the count still stops.
void CreditController::OnMachineLock(bool locked) {
    m_Islock = locked;
    auto* source = GetComponent<engine::AudioSource>();
    if (!source) return;
    if (locked && source->isPlaying()) {
        source->Pause();
        m_AudioIsPaused = true;
    } else if (!locked && m_AudioIsPaused) {
        source->UnPause();
        m_AudioIsPaused = false;
    }
}

// Shared body of HU_Number and HU_NumberForHitJackPot. A missing credit, bet, win or money field
// leaves its meter alone, whereas a missing loan counts as none. Credit and target are set
// together, so a count in progress finds itself finished on the next Update instead of running on
// to an outdated target.
void CreditController::ApplyRecord(const MessageDictionary& data, bool forJackpot) {
    if (auto value = Number(data, ProtocolFields::uiCredit); value && *value >= 0)
        _credit = _creditTarget = static_cast<uint64_t>(*value);
    if (const Any* value = data.Find(ProtocolFields::uiBet)) {
        _bet = static_cast<uint64_t>(static_cast<int64_t>(value->As<int32_t>()));
        SetText(bet, std::to_string(_bet));
    }
    if (auto value = Number(data, 101); value && *value >= 0) _win = _winTarget = static_cast<uint64_t>(*value);
    // Key 103 is read after 101, so it prevails when a record has both; it is also the one that
    // redraws the win label.
    if (auto value = Number(data, 103); value && *value >= 0) {
        _win = _winTarget = static_cast<uint64_t>(*value);
        SetText(win, Whole(_win));
        const engine::Decimal shown(GetDenom() != 0 ? _win : uint64_t{0});
        if (forJackpot) PBDebug::Log("HumberForHitJackPot CardWin " + std::to_string(_win));
        // The jackpot record's win is divided by 100 for the money label, the ordinary one is not:
        // with a nonzero factor, 12,345 shows as "-123.45" or as "-12,345.00". The win label shows
        // 12,345 in both cases.
        SetText(moneyWin, Cash(forJackpot ? shown / engine::Decimal(int64_t{100}) : shown));
    }
    const Any* loanValue = data.Find(ProtocolFields::uiLoan);
    const int32_t lent = loanValue ? loanValue->As<int32_t>() : 0;
    // Amounts below 1 are stored as 0, so a record never leaves a negative loan in _loan.
    if (lent < 1) {
        SetText(loan, "0");
        _loan = 0;
    } else {
        if (LoanBackground)
            if (auto* animation = LoanBackground->GetComponent<engine::Animation>()) animation->Play("Show");
        _loan = lent;
        SetText(loan, Whole(static_cast<uint64_t>(lent)));
    }
    if (auto value = Number(data, 105)) {
        if (forJackpot) PBDebug::LogError("UIMoney" + std::to_string(*value));
        SetText(money, Cash(engine::Decimal(*value)));
    }
    // Adding 0 changes no amount; the call redraws the credit label with all its digits.
    BuyIn(0);
}

void CreditController::HU_Number(const MessageDictionary& data) { ApplyRecord(data, false); }

void CreditController::HU_NumberForHitJackPot(const MessageDictionary& data) {
    PBDebug::Log("HU_Number");
    ApplyRecord(data, true);
}

// Announces a win without moving any credit yet. The loan is taken off the target: credit 1,000,
// win 300 and loan 100 aim at 1,200. Without AutoTakeWin the meter then rests in the Win state
// until something calls TakeWin, as Spin does during Settlement.
void CreditController::Win(uint64_t totalWin) {
    m_CreditState = CreditState::Win;
    _winTarget = m_ulFinalWin = totalWin;
    PBDebug::LogF("CreditController Win totalWin:{}", totalWin);
    PBDebug::LogF("Credit Win Loan:{}", _loan);
    _creditTarget = TargetOr(totalWin, _loan, "Win");
    PBDebug::LogF("Credit Win credit target:{}", _creditTarget);
    if (_win != 0) _win = _winTarget - 1;
    m_fTime = 0;
    if (AutoTakeWin) {
        // While this is set, Spin and TakeWin return at once, so a press cannot start the count
        // before the timer does.
        m_bIsLockTakeWin = true;
        // The timer's clock stands still while the machine is locked; with no wait it fires on
        // its first frame.
        const float wait = m_bTakeWinImmediately && totalWin != 0 ? AutoTakeWinInterval : 0.0f;
        Common::CustomTimmerMethodsWithLock::CreaterTimmer(wait,
                                                           engine::WeakBind(this, &CreditController::StartTakeWin));
    }
}

void CreditController::StartTakeWin() {
    // Must be cleared before the call, because TakeWin refuses to work while it is set.
    m_bIsLockTakeWin = false;
    TakeWin();
}

// Update's jackpot branch comes here on each frame once its target is reached, and Spin may come
// here right after TakeWin has. The IsInvoking test keeps one pending call, so SpinToCore does not
// send TakeWinOver several times for one win.
void CreditController::ScheduleEnd() {
    if (!IsInvoking("SpinToCore")) Invoke("SpinToCore", kEndDelay);
}

void CreditController::StopSound() {
    if (auto* source = GetComponent<engine::AudioSource>()) source->Stop();
    // The count's end also ends the title's music, its jackpot scoring among it.
    if (ITitleSounds* music = ITitleSounds::Music()) music->StopMusic();
}

std::string CreditController::Rolling(uint64_t value) const {
    // Only the text is rounded; the meter itself stays an exact integer.
    return rules.countInSinglePrecision ? SinglePrecision(value) : Whole(value);
}

void CreditController::ShowCredit(bool rolling) { SetText(credit, rolling ? Rolling(_credit) : Whole(_credit)); }

// One entry point with three meanings, chosen by state. With nothing to count (None) it schedules
// the end, with a waiting win (Win) it starts the count, and during a count (TakeWin) it jumps to
// the result. Two presses in a row therefore start a count and then cut it short.
void CreditController::TakeWin() {
    if (m_bIsLockTakeWin) {
        PBDebug::LogError("CreditController TakeWin m_bIsLockTakeWin:True");
        return;
    }
    PBDebug::Log("TakeWin state:" + std::to_string(static_cast<int32_t>(m_CreditState)));
    switch (m_CreditState) {
        case CreditState::None: ScheduleEnd(); break;
        case CreditState::Win:
            if (auto* source = GetComponent<engine::AudioSource>(); source && ScoringSound) {
                source->SetClip(ScoringSound);
                source->loop = true;
                source->Play();
            }
            m_fTime = 0;
            // _win has to take the amount before _winTarget is zeroed. From here _win counts down
            // while _credit counts up, and the credit target is worked out again because the
            // credit may have changed since Win was called.
            _win = _winTarget;
            _creditTarget = TargetOr(_win, _loan, "TakeWin");
            _winTarget = 0;
            m_CreditState = CreditState::TakeWin;
            break;
        case CreditState::TakeWin: {
            // Leaving the TakeWin state first stops Update from counting further. The labels use
            // m_ulFinalWin because _win has just been zeroed. This branch does not schedule the
            // end itself; Spin does so when it finds the state None after its call.
            m_CreditState = CreditState::None;
            _credit = _creditTarget;
            _win = _winTarget = 0;
            ShowCredit(true);
            const double d = GetDenom();
            SetText(money, Money(_credit, d));
            SetText(win, rules.finishShowsWinInSinglePrecision ? SinglePrecision(m_ulFinalWin) : Rolling(m_ulFinalWin));
            SetText(moneyWin, Money(m_ulFinalWin, d));
            // Cleared so that a later unlock does not resume the scoring sound stopped on the next
            // line.
            m_AudioIsPaused = false;
            StopSound();
            if (rules.finishPlaysEndSound) PlayEffect(TitleEffect::ScoringEnd, ScoringEndSound);
            break;
        }
    }
}

// The credits this frame moves at `factor` x rollingSpeed credits a second, rounded to the
// nearest (ties to even) in single precision. A step under one half moves nothing: the count then
// waits for the take-win press that finishes it.
uint64_t CreditController::RollStep(double factor, float dt) {
    // For example, a factor of 1, a frame of 0.02 s and a rollingSpeed of 120 make 2.4, which
    // moves 2 credits.
    const float due = static_cast<float>(factor) * dt * static_cast<float>(rollingSpeed);
    // Written as a negated comparison so that NaN also ends here; neither NaN nor a negative
    // number may reach the conversion to unsigned.
    if (!(due > 0)) return 0;
    return static_cast<uint64_t>(std::nearbyint(due));
}

// Advances whichever count is running. The jackpot branch depends on m_bIsJackpot and the ordinary
// one on m_CreditState, so the two are independent of each other. A locked machine stops both
// before any amount moves.
void CreditController::Update() {
    if (m_Islock) return;
    const float dt = engine::Time::deltaTime();
    const double d = GetDenom();
    if (m_bIsJackpot) {
        if (_credit != _creditTarget) {
            PatternBingoModel* m = PatternBingoModel::Current();
            const float denomValue = m ? m->fCurrentDenom() : 1.0f;
            // Unless the rule asks for the win rate, the speed is inversely proportional to the
            // denomination, so the money counted per second is the same for each positive
            // denomination.
            const uint64_t step = RollStep(rules.jackpotCountsAtWinRate ? 1.0 : GetDenomSpeed(), dt);
            _credit += step;
            // The credits of this step converted back to money: 40 credits at 0.25 take 10 off the
            // amount left. Each step is rounded on its own, so the sum can exceed what is left;
            // the subtraction therefore stops at 0 instead of wrapping.
            const auto moneyStep = static_cast<uint64_t>(std::nearbyint(static_cast<double>(step) * denomValue));
            m_lJackpotAmountUseMoney = m_lJackpotAmountUseMoney > moneyStep ? m_lJackpotAmountUseMoney - moneyStep : 0;
            if (_credit >= _creditTarget) _credit = _creditTarget;
            ShowCredit(!rules.jackpotCountKeepsEveryDigit);
            SetText(money, Money(_credit, d));
            SetText(JackpotWin, "-" + (rules.jackpotCountKeepsEveryDigit ? Whole(m_lJackpotAmountUseMoney)
                                                                         : Rolling(m_lJackpotAmountUseMoney)));
        } else {
            ScheduleEnd();
        }
    }
    switch (m_CreditState) {
        case CreditState::Win:
            // Copied on each frame, so a change to _win alone does not last in this state;
            // _winTarget has to change too.
            _win = _winTarget;
            SetText(win, rules.restingWinKeepsEveryDigit ? Whole(_win) : Rolling(_win));
            break;
        case CreditState::TakeWin:
            // Tested before moving, so the frame that reaches the target still shows the counted
            // figures and the next one closes the count. The win label, by then counted down, goes
            // back to the full win.
            if (_credit == _creditTarget) {
                _win = _winTarget = 0;
                SetText(win, rules.restingWinKeepsEveryDigit ? Whole(m_ulFinalWin) : Rolling(m_ulFinalWin));
                SetText(moneyWin, Money(m_ulFinalWin, d));
                m_CreditState = CreditState::None;
                ScheduleEnd();
            } else {
                // Credit 1,000, win 300 and a step of 40: after seven frames the credit is 1,280
                // and the win 20; the eighth would make 1,320 and is clamped to 1,300, and the win
                // stops at 0 rather than wrapping below it.
                const uint64_t step = RollStep(1.0, dt);
                _credit += step;
                _win = _win > step ? _win - step : 0;
                if (_credit >= _creditTarget) _credit = _creditTarget;
                SetText(win, Rolling(_win));
                ShowCredit(true);
                SetText(money, Money(_credit, d));
                SetText(moneyWin, Money(_win, d));
            }
            break;
        case CreditState::None: break;
    }
}

// Common end of both counts, reached through ScheduleEnd. It silences the scoring loop before
// playing the end effect, closes the jackpot display if there was one, and reports to the scene
// root last.
void CreditController::SpinToCore() {
    m_AudioIsPaused = false;
    StopSound();
    PlayEffect(TitleEffect::ScoringEnd, ScoringEndSound);
    if (m_bIsJackpot) {
        // Without this reset Update would find the credit at its target on the next frame and
        // schedule another end.
        m_bIsJackpot = false;
        if (JackpotWin) JackpotWin->SetEnabled(false);
        if (engine::Transform* parent = transform()->parent())
            if (engine::Transform* board = parent->Find("JackpotWinnerBoard"))
                board->gameObject()->SendMessage("TakeWinOverCloseJackpot",
                                                 engine::SendMessageOptions::DontRequireReceiver);
    }
    transform()->root()->gameObject()->SendMessage("TakeWinOver", engine::SendMessageOptions::DontRequireReceiver);
}

// The press of the play button as the meter sees it: its effect depends on the controller's
// current state. It is ignored while an automatic take-win is waiting.
void CreditController::Spin() {
    if (m_bIsLockTakeWin) return;
    const GameState state = PBController::iCurrentState();
    PBDebug::Log("CreditController Game state:" + std::to_string(static_cast<int32_t>(state)));
    switch (state) {
        case GameState::StartDealingBall:
            if (engine::Transform* parent = transform()->parent())
                if (engine::Transform* balls = parent->Find("BallSet"))
                    balls->gameObject()->SendMessage("PlayNextBall", engine::SendMessageOptions::DontRequireReceiver);
            break;
        case GameState::PlayExtraBall:
            PBNotificationCenter::Instance().PostNotification(this, BingoNotice::GameEnd);
            if (rules.spinHidesFrameToEnd) HideFrame();
            break;
        case GameState::Settlement:
        case GameState::HitJackPot:
            // The state is examined after the call, because TakeWin changes it. None means the
            // count was cut short or there was nothing to count, so the end is scheduled; TakeWin
            // means the count has just started, and the model is told.
            TakeWin();
            if (rules.spinHidesFrameToEnd && state == GameState::Settlement) HideFrame();
            if (m_CreditState == CreditState::None) {
                ScheduleEnd();
            } else if (m_CreditState == CreditState::TakeWin) {
                if (PatternBingoModel* m = PatternBingoModel::Current()) m->TakeWin();
            }
            break;
        // Any state not listed above begins a new deal.
        default:
            if (rules.spinHidesFrameToDeal) HideFrame();
            PBNotificationCenter::Instance().PostNotification(this, BingoNotice::StartDealing);
            break;
    }
}

// Prefers a FrameController on this object and otherwise sends Hide to the child "Frame"; with
// neither present nothing happens.
void CreditController::HideFrame() {
    if (FrameController* shared = GetComponent<FrameController>())
        shared->Hide();
    else if (engine::Transform* frame = transform()->Find("Frame"))
        frame->gameObject()->SendMessage("Hide", engine::SendMessageOptions::DontRequireReceiver);
}

// Takes the jackpot as a money amount and derives the credits to count from it. The delayed start
// leaves the amount on display for a second before it moves.
void CreditController::JackpotWinAction(uint64_t totalWin) {
    if (JackpotWin) {
        JackpotWin->SetEnabled(true);
        JackpotWin->SetText("-" + (rules.jackpotCountKeepsEveryDigit ? Whole(totalWin) : Rolling(totalWin)));
    }
    PatternBingoModel* m = PatternBingoModel::Current();
    const float denomValue = m ? m->fCurrentDenom() : 1.0f;
    // In double: a float would round a jackpot above 16,777,216 to its nearest representable value.
    m_lJackpotAmountUseCredit =
        denomValue > 0 ? static_cast<uint64_t>(std::floor(static_cast<double>(totalWin) / denomValue)) : 0;
    m_lJackpotAmountUseMoney = totalWin;
    _creditTarget = TargetOr(m_lJackpotAmountUseCredit, _loan, "JackpotWinAction");
    _winTarget = m_ulFinalWin = m_lJackpotAmountUseCredit;
    // A second call within that second replaces the amounts but does not queue a second start.
    if (!IsInvoking("StartJackpotTakeWin")) Invoke("StartJackpotTakeWin", 1.0f);
}

void CreditController::StartJackpotTakeWin() {
    if (ITitleSounds* music = ITitleSounds::Music())
        music->PlayMusic(TitleMusic::Scoring, true);
    else if (auto* source = GetComponent<engine::AudioSource>(); source && ScoringSound) {
        source->SetClip(ScoringSound);
        source->loop = true;
        source->Play();
    }
    // Worked out afresh from the present credit and with a loan term of 0, replacing the target
    // set by JackpotWinAction: credit 1,000, jackpot 200 and loan 50 count to 1,200.
    _creditTarget = TargetOr(m_lJackpotAmountUseCredit, 0, "StartJackpotTakeWin");
    // Set last, since Update starts counting, or scheduling the end, as soon as it sees this flag.
    m_bIsJackpot = true;
}

void CreditController::StandBy() {
    SetText(win, "0");
    m_ulFinalWin = _win = _winTarget = 0;
    SetText(moneyWin, "-0");
}

void CreditController::UpdateCashBet() {
    PatternBingoModel* m = PatternBingoModel::Current();
    if (!m) return;
    // A bet of 5 on 4 cards at a denomination of 25 is 500, shown as "-5.00". Without a model the
    // label keeps its last text.
    const float x = static_cast<float>(int64_t{m->iBet()} * m->iCardCount()) * m->fCurrentDenom() / 100;
    PBDebug::LogError("Update cash bet !!!!!!!!!!!!!!!!!!" + engine::NetFormat::ToString(x));
    SetText(Cash_bet, CashOfFloat(x));
}

// _creditTarget is left alone, so during a count the meter goes on from the new amount to the old
// target.
void CreditController::SetCredit(uint32_t amount) {
    _credit = amount;
    BuyIn(0);
}

void CreditController::SetBet(uint64_t amount) {
    _bet = amount;
    SetText(bet, engine::NetFormat::ToString(amount, "0"));
}

// A bet the credit cannot cover, or one the bet meter cannot hold, is refused: the credit would wrap.
void CreditController::Bet(uint64_t amount) {
    // The raised bet is checked before either meter changes, so a refused bet leaves both as they
    // were.
    const std::optional<uint64_t> raised = CheckedTarget(_bet, amount, 0);
    if (amount > _credit || !raised) {
        PBDebug::LogError("CreditController Bet " + std::to_string(amount) + " refused: credit " +
                          std::to_string(_credit) + ", bet " + std::to_string(_bet));
        return;
    }
    _credit -= amount;
    _bet = *raised;
    SetText(bet, std::to_string(_bet));
    ShowCredit(false);
}

// Passes the pressed button and the present credit upwards, in that order, and changes no meter
// itself.
void CreditController::Bet(ButtonMessage message) {
    SendToParent("Bet", Any(engine::ObjectArray{Any(message), Any(_credit)}));
}

// Gives the whole bet back to the credit: credit 900 and bet 100 become 1,000 and 0. If the sum
// would overflow, both meters stay untouched, so no amount is lost.
void CreditController::ClearAll() {
    const std::optional<uint64_t> back = CheckedTarget(_credit, _bet, 0);
    if (!back) {
        PBDebug::LogError("CreditController Over flow at ClearAll method");
        PBDebug::WriteLog("_credit:" + std::to_string(_credit) + " \t _bet:" + std::to_string(_bet));
        return;
    }
    _credit = *back;
    _bet = 0;
    SetText(bet, std::to_string(_bet));
    ShowCredit(false);
}

void CreditController::Rebet() { SendToParent("Rebet", Any(_credit)); }

void CreditController::SetWin(uint64_t amount) {
    // Both are set because Update copies _winTarget over _win while a win is waiting.
    _win = _winTarget = amount;
    SetText(win, Whole(amount));
}

// Unlike ClearAll, this drops the bet without returning it to the credit.
void CreditController::ClearBetAndWin() {
    _win = _winTarget = _bet = 0;
    SetText(win, "0");
    SetText(bet, "0");
    ShowCredit(false);
}

void CreditController::SetWinDoubleUp() {
    // Twice a win near 2^64 would wrap: the label saturates instead.
    const uint64_t doubled = _winTarget > UINT64_MAX / 2 ? UINT64_MAX : _winTarget * 2;
    SetText(winDoubleUp, std::to_string(doubled));
}

void CreditController::RevertWinDoubleUp() {
    // Copies the win label's text as it stands, including any rounding of the rolling display.
    if (winDoubleUp && win) winDoubleUp->SetText(win->text());
}

// Changes the label only; _credit keeps its value, and the next ShowCredit writes that over this
// text.
void CreditController::CashOutChangeCreditText(uint64_t amount) { SetText(credit, Whole(amount)); }

void CreditController::ChangeCreditType() {
    _creditForm = !_creditForm;
    ShowCredit(false);
}

// The quotient is taken in decimal, so a denomination such as 0.01 gives exactly 30000. A
// denomination that is not positive counts as 1, so a jackpot count still moves and ends.
float CreditController::GetDenomSpeed() const {
    const PatternBingoModel* m = PatternBingoModel::Current();
    const float denomValue = m && m->fCurrentDenom() > 0 ? m->fCurrentDenom() : 1.0f;
    return (engine::Decimal(300) / engine::Decimal::FromFloat(denomValue)).ToFloat();
}

// Adds to the credit and redraws its label; many callers pass 0 just for the redraw. When the sum
// would overflow the credit stays as it is. The label's renderer is switched on only for an amount
// other than 0.
void CreditController::BuyIn(uint64_t amount) {
    if (auto sum = CheckedTarget(_credit, amount, 0)) {
        _credit = *sum;
    } else {
        PBDebug::LogError("CreditController Over flow at BuyIn method");
        PBDebug::WriteLog("_credit:" + std::to_string(_credit) + " \t add:" + std::to_string(amount));
    }
    ShowCredit(false);
    if (amount != 0 && credit)
        if (auto* renderer = credit->GetComponent<engine::Renderer>()) renderer->SetEnabled(true);
}

// A denomination outside the seven presets (every Quenmoor denomination is 1.0, which none of
// them is) would leave the meters a factor of 0: the index stands instead.
bool CreditController::TakeDenomIndex(int32_t index) {
    if (index < 0 || index >= 7) {
        PBDebug::LogError("denomination index out of range:" + std::to_string(index));
        return false;
    }
    m_iDenomId = index;
    return true;
}

void CreditController::RecoverDenomAndPanel() {
    if (PatternBingoModel* m = PatternBingoModel::Current())
        TakeDenomIndex(RIZori::PBUtil::ConvertDenomToDenomIdx(m->fCurrentDenom()));
    // The panel restores itself through its own RecoverData, reached by message name.
    if (engine::Transform* under = transform()->Find("UI_BoardUnder"))
        under->gameObject()->SendMessage("RecoverData", engine::SendMessageOptions::DontRequireReceiver);
}

void CreditController::RecoverData() {
    RecoverDenomAndPanel();
    SetMaskScreen(false);
}

void CreditController::RecoverData(RIZori::RecoverType type) {
    const auto kind = static_cast<int32_t>(type);
    // Kinds 0 to 4 also lift the mask screen; any other kind leaves the mask as it is.
    if (kind >= 0 && kind <= 4) SetMaskScreen(false);
    RecoverDenomAndPanel();
}

// A denomination index from outside the seven presets is refused, so no meter reads past them.
void CreditController::SetCurrentDenom(int32_t iDenomID) {
    if (!TakeDenomIndex(iDenomID)) return;
    engine::Transform* under = transform()->Find("UI_BoardUnder");
    auto* panel = under ? under->gameObject()->GetComponent<ButtonController>() : nullptr;
    PatternBingoModel* m = PatternBingoModel::Current();
    if (!panel || !m) return;
    panel->GreyDenomChoices();
    const char* root = nullptr;
    switch (m->eumSettingDenom()) {
        case REDazedurBaseManager::SettingDenom::Setting_5: root = "Button_Denom/Root2"; break;
        case REDazedurBaseManager::SettingDenom::Setting_3: root = "Button_Denom/Root"; break;
        // With this setting there is no choice to mark, and the choices all stay grey.
        case REDazedurBaseManager::SettingDenom::Setting_1: return;
    }
    // Buttons are numbered from 1 and indices from 0: index 2 under Setting_5 gives
    // "Button_Denom/Root2/SubButton3".
    panel->MarkDenomChoice(std::string(root) + "/SubButton" + std::to_string(iDenomID + 1));
}

// The smallest denomination the model allows; the index given is not used.
void CreditController::SetDenomOnly(int32_t) {
    if (PatternBingoModel* m = PatternBingoModel::Current())
        TakeDenomIndex(RIZori::PBUtil::ConvertDenomToDenomIdx(m->GetMinSettingDeonm()));
    BuyIn(0);
}

// Raises the mask before the second step. That step goes out as a message to this object and not
// as a direct call, so the string must match the registered name.
void CreditController::CashOut() {
    SetMaskScreen(true);
    gameObject()->SendMessage("CashOutStep2", engine::SendMessageOptions::DontRequireReceiver);
}

void CreditController::CashOutStep2() {
    // Without the rule the credit is taken from the model, and if there is no model it stays
    // unchanged.
    if (rules.cashOutEmptiesCredit)
        _credit = 0;
    else if (PatternBingoModel* m = PatternBingoModel::Current())
        _credit = m->TotalCredit();
    PBDebug::LogError("CashOutStep2 " + std::to_string(_credit));
    SetText(credit, Whole(_credit));
    gameObject()->SendMessage("Hide", engine::SendMessageOptions::DontRequireReceiver);
    if (LoanBackground)
        if (auto* animation = LoanBackground->GetComponent<engine::Animation>()) animation->Play("Idle");
}

// Adds nothing to the meter: it presses the denomination button, and only when credit and win are
// 0 and no balls are out. If there is no BallSet or it carries no ball view, the ball test is
// skipped.
void CreditController::AddCredit() {
    if (_credit != 0 || _win != 0) return;
    engine::Transform* balls = transform()->root()->Find("BallSet");
    if (balls) {
        const auto view = ViewRef<IBallController>::On(balls->gameObject());
        if (view && view->ballCount() != 0) return;
    }
    if (engine::Transform* face = transform()->Find("UI_BoardUnder/Button_Denom/Denom"))
        face->gameObject()->SendMessage("Click", engine::SendMessageOptions::DontRequireReceiver);
}

// Stores the denomination and currency sign without redrawing their labels. A missing or
// differently typed denomination keeps the old one, whereas a missing sign becomes empty because
// it is cleared first.
void CreditController::Initial(const MessageDictionary& data) {
    if (const Any* value = data.Find(15))
        if (const auto* d = value->TryAs<uint32_t>()) _denom = *d;
    _dollarSign.clear();
    if (const Any* value = data.Find(26))
        if (const auto* sign = value->TryAs<std::string>()) _dollarSign = *sign;
}

namespace {
void Colour(const engine::Ref<engine::Text>& label, const engine::Color& colour) {
    // Labels without a renderer or material are skipped.
    if (engine::Text* t = label.Get())
        if (auto* renderer = t->GetComponent<engine::Renderer>(); renderer && renderer->sharedMaterial())
            renderer->material()->SetColor(colour);
}
constexpr engine::Color kPromotion{238 / 255.0f, 174 / 255.0f, 238 / 255.0f, 1};
}  // namespace

void CreditController::ChangeCreditToPromotion() {
    Colour(credit, kPromotion);
    Colour(money, kPromotion);
}

// Goes back to white, not to a remembered earlier colour.
void CreditController::ChangeCreditToNoPromotion() {
    Colour(credit, engine::Color::white());
    Colour(money, engine::Color::white());
}

void CreditController::PlayInsertBillSound() { PlayEffect(TitleEffect::InsertBill, InsertBillSound); }

// The title's sound service takes precedence; the component's own clip is played only when there
// is no such service and both an audio source and a clip exist.
void CreditController::PlayEffect(TitleEffect effect, const std::shared_ptr<engine::AudioClip>& own) {
    if (ITitleSounds* sounds = ITitleSounds::Current())
        sounds->PlayEffect(effect);
    else if (auto* source = GetComponent<engine::AudioSource>(); source && own)
        source->PlayOneShot(own);
}

}  // namespace Korvane::Bingo::Client
