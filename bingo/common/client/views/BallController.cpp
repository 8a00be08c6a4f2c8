/*
 * Runs a round's balls on screen, from the thirty dealt ones to the bought extras. Reached starts
 * the ball after the index it is given; a bought ball goes through SetExtraBallData and its timed
 * Part2 and Part3. Both paths share _ballCount, the slowData records, m_cBallEnterData and the
 * announcer PlayPatternSFX, which invokes itself until its pattern list ends. Start has to find
 * the scene's parts and set usable_ before the main entry points act, and BallStandBy drops
 * whatever is still pending between rounds. Cards, patterns and GUI are told by named messages.
 */
#include "bingo/common/client/views/BallController.h"

#include "bingo/base/PBDebug.h"
#include "bingo/common/PatternBingoModel.h"
#include "bingo/common/client/PBController.h"
#include "bingo/common/client/views/BallSprites.h"
#include "bingo/common/client/views/BingoBallEnter.h"
#include "bingo/common/client/views/BlackoutJackpotBingo.h"
#include "engine/assets/ValueConverters.h"
#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <algorithm>

using namespace engine;
using RIZori::PatternBingoModel;

ENGINE_TYPE(Korvane::Bingo::Client::BallSetRules, "Korvane.Bingo.Client.BallSetRules") {
    using R = Korvane::Bingo::Client::BallSetRules;
    type.Field("squeezeDealtBalls", &R::squeezeDealtBalls)
        .Field("buttonSkipsSqueeze", &R::buttonSkipsSqueeze)
        .Field("playsBlackoutShow", &R::playsBlackoutShow)
        .Field("announcementsEndBlackoutShow", &R::announcementsEndBlackoutShow)
        .Field("playNextBallTogglesOneByOne", &R::playNextBallTogglesOneByOne)
        .Field("playNextBallDealsAtOnce", &R::playNextBallDealsAtOnce)
        .Field("wildBallTellsGuiFirst", &R::wildBallTellsGuiFirst)
        .Field("wildBallSilencesAlert", &R::wildBallSilencesAlert)
        .Field("purchaseSilencesAlert", &R::purchaseSilencesAlert)
        .Field("revealSilencesAlert", &R::revealSilencesAlert)
        .Field("offerRestoresAlert", &R::offerRestoresAlert)
        .Field("hintBonusPatterns", &R::hintBonusPatterns);
}

ENGINE_TYPE(Korvane::Bingo::Client::BallController, "Korvane.Bingo.Client.BallController") {
    using C = Korvane::Bingo::Client::BallController;
    // Invoke, IsInvoking and CancelInvoke use these method names as strings, so renaming a method
    // means changing its entry here and each of those calls.
    type.Base<Behaviour>()
        .Field("totalBall", &C::totalBall_)
        .Field("totalExtraBall", &C::totalExtraBall)
        .Field("numberSlots", &C::numberSlots)
        .Field("speed", &C::speed)
        .Field("balls", &C::balls)
        .Field("cardModule", &C::cardModule)
        .Field("patterns", &C::patterns)
        .Field("frame", &C::frame)
        .Field("framePath", &C::framePath)
        .Field("bingoSign", &C::bingoSign)
        .Field("bigBall", &C::bigBall)
        .Field("bigBallNumberText", &C::bigBallNumberText)
        .Field("ballCountText", &C::ballCountText)
        .Field("dealSound", &C::dealSound)
        .Field("initialExtraBallSound", &C::initialExtraBallSound)
        .Field("patternSounds", &C::patternSounds)
        .Field("PatternCount", &C::PatternCount)
        .Field("jackpotParticle", &C::jackpotParticle)
        .Field("m_BingoParticle", &C::m_BingoParticle)
        .Field("requireReceiver", &C::requireReceiver)
        .Field("fullscreenAnimation", &C::fullscreenAnimation)
        .Field("freeBallAnimation", &C::freeBallAnimation)
        .Field("showWildBallAnimation", &C::showWildBallAnimation)
        .Field("wildBallTextAnimation", &C::wildBallTextAnimation)
        .Field("extraBallCredit", &C::extraBallCredit)
        .Field("textCredit", &C::textCredit)
        .Field("textExtraBall", &C::textExtraBall)
        .Field("textSqueezeBall", &C::textSqueezeBall)
        .Field("wildBallTextSprite", &C::wildBallTextSprite)
        .Field("extraBallBlocker", &C::extraBallBlocker)
        .Field("extraBallReadyOverDelay", &C::extraBallReadyOverDelay)
        .Field("SqueezeBonusDecorator", &C::SqueezeBonusDecorator)
        .Field("squeezeManually", &C::squeezeManually)
        .Field("squeezeFirstTimeTo", &C::squeezeFirstTimeTo)
        .Field("slowSound", &C::slowSound)
        .Field("freeBallSound", &C::freeBallSound)
        .Field("wildBallSound", &C::wildBallSound)
        .Field("buyExtraBallSound", &C::buyExtraBallSound)
        .Field("m_clsBlackoutJackpotBingo", &C::m_clsBlackoutJackpotBingo)
        .Field("rules", &C::rules)
        .Field("insufficientCreditClipLength", &C::insufficientCreditClipLength)
        .Method("PlayBall", &C::PlayBall)
        .Method("ReallyPlay", &C::ReallyPlay)
        .Method("Reached", &C::Reached)
        .Method("NormalBallOver", &C::NormalBallOver)
        .Method("Ready", &C::Ready)
        .Method("ReadyOver", &C::ReadyOver)
        .Method("PlayPatternSFX", &C::PlayPatternSFX)
        .Method("IgnoreSFX", &C::IgnoreSFX)
        .Method("PlayNextBall", &C::PlayNextBall)
        .Method("TogglePlayBallOneByOne", &C::TogglePlayBallOneByOne)
        .Method("ChangeSpeed", &C::ChangeSpeed)
        .Method("InitSpeed", &C::InitSpeed)
        .Method("Turbo", &C::Turbo)
        .Method("BallStandBy", &C::BallStandBy)
        .Method("CleanBigBallArea", &C::CleanBigBallArea)
        .Method("ToggleBigBallRednerer", &C::ToggleBigBallRednerer)
        .Method("HideSequenceObjects", &C::HideSequenceObjects)
        .Method("SetExtraBallCredit", &C::SetExtraBallCredit)
        .Method("SetFreeBall", &C::SetFreeBall)
        .Method("LightRemainExtraBalls", &C::LightRemainExtraBalls)
        .Method("ExtraBallClicked", &C::ExtraBallClicked)
        .Method("SetExtraBallData", &C::SetExtraBallData)
        .Method("WaitAndSetExtraBallDataPart2", &C::WaitAndSetExtraBallDataPart2)
        .Method("WaitAndSetExtraBallDataPart3", &C::WaitAndSetExtraBallDataPart3)
        .Method("APPUsePassSqueezing", &C::APPUsePassSqueezing)
        .Method("SetWildBall", &C::SetWildBall)
        .Method("SetWildBallDecided", &C::SetWildBallDecided)
        .Method("CloseMaskScreen", &C::CloseMaskScreen)
        .Method("DisplayRemainExtraBall", &C::DisplayRemainExtraBall)
        .Method("DrakTheRemainExtraBall", &C::DrakTheRemainExtraBall)
        .Method("Error", &C::Error)
        .Method("EnableBall", &C::EnableBall)
        .Method("EnableExtraballBlocker", &C::EnableExtraballBlocker)
        .Method("DisableExtraballBlocker", &C::DisableExtraballBlocker)
        .Method("EnableReadyBingoSound", &C::EnableReadyBingoSound)
        .Method("DisableReadyBingoSound", &C::DisableReadyBingoSound)
        .Method("EnableSqueezeBonusDecorator", &C::EnableSqueezeBonusDecorator)
        .Method("DisableSqueezeBonusDecorator", &C::DisableSqueezeBonusDecorator)
        .Method("PlaySqueezeBonusLighting", &C::PlaySqueezeBonusLighting)
        .Method("StopSqueezeBonusLighting", &C::StopSqueezeBonusLighting)
        .Method("RecoverWildBallStateSqueezeBonusDecorator", &C::RecoverWildBallStateSqueezeBonusDecorator)
        .Method("RecoverGameEndSqueezeBonusDecorator", &C::RecoverGameEndSqueezeBonusDecorator)
        .Method("PlayBlackoutJackpot", &C::PlayBlackoutJackpot)
        .Method("setball", &C::setball)
        .Method("Setlisten", &C::Setlisten)
        .Method("SetExtraBallCredit0", &C::SetExtraBallCredit0)
        .Method("SetExtraBallCredit2", &C::SetExtraBallCredit2)
        .Method("DisplayRemainExtraBall_UI", &C::DisplayRemainExtraBall_UI);
}

namespace Korvane::Bingo::Client {

namespace {

// The lambda runs for its side effect during static initialisation; the bool just gives it a place
// at namespace scope, and nothing reads it.
[[maybe_unused]] const bool kRecords = [] {
    engine::ValueConverters::RegisterRecord<BallSetRules>();
    return true;
}();

// The one code that Error acts on; it returns at once for others.
constexpr int32_t kInsufficientCredit = -20000;
const Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

// Can be null, so each caller tests it and falls back to a neutral result.
PatternBingoModel* Model() { return PatternBingoModel::Current(); }
// The most patterns a title has.
constexpr size_t kMaxPatterns = 32;

// Boxed once: a boxed text is a heap copy, and every extra ball plays it.
const Any& ExtraBallLight() {
    static const Any clip(std::string("ExtraBallLight"));
    return clip;
}

void SetShown(const Ref<GameObject>& object, bool on) {
    if (GameObject* o = object.Get()) o->SetActive(on);
}
// A component is shown or hidden through its whole object, so whatever else sits on that object
// goes with it.
template <class C>
void SetShown(const Ref<C>& component, bool on) {
    if (C* c = component.Get()) c->gameObject()->SetActive(on);
}
void ShowAndPlay(const Ref<SequenceController>& sequence) {
    if (SequenceController* s = sequence.Get()) {
        s->Show();
        s->Play();
    }
}
bool AnyCardSqueezesAt(int32_t ballIndex) {
    const PatternBingoModel* model = Model();
    // Thirty dealt and at most twelve extra balls give the indices 0 to 41. HasSqueezePattern
    // passes -1 when no ball is out, which ends here as false.
    if (!model || ballIndex < 0 || ballIndex >= 42) return false;
    return std::ranges::any_of(model->Cards(), [&](const auto& card) {
        return card && card->ary_bIsSqueeze()[static_cast<size_t>(ballIndex)];
    });
}

}  // namespace

// Copies settings and scene references and leaves the round's state out: the count, the numbers,
// the pending ball, usable_ and subscribed_. A copy therefore has to run its own Start before it
// can deal. A new setting must be added to this list by hand, or copies lose it.
BallController::BallController(const BallController& other)
    : Behaviour(other),
      totalBall_(other.totalBall_),
      totalExtraBall(other.totalExtraBall),
      numberSlots(other.numberSlots),
      balls(other.balls),
      cardModule(other.cardModule),
      patterns(other.patterns),
      frame(other.frame),
      framePath(other.framePath),
      bingoSign(other.bingoSign),
      bigBall(other.bigBall),
      bigBallNumberText(other.bigBallNumberText),
      ballCountText(other.ballCountText),
      dealSound(other.dealSound),
      initialExtraBallSound(other.initialExtraBallSound),
      patternSounds(other.patternSounds),
      PatternCount(other.PatternCount),
      jackpotParticle(other.jackpotParticle),
      m_BingoParticle(other.m_BingoParticle),
      requireReceiver(other.requireReceiver),
      fullscreenAnimation(other.fullscreenAnimation),
      freeBallAnimation(other.freeBallAnimation),
      showWildBallAnimation(other.showWildBallAnimation),
      wildBallTextAnimation(other.wildBallTextAnimation),
      extraBallCredit(other.extraBallCredit),
      textCredit(other.textCredit),
      textExtraBall(other.textExtraBall),
      textSqueezeBall(other.textSqueezeBall),
      wildBallTextSprite(other.wildBallTextSprite),
      extraBallBlocker(other.extraBallBlocker),
      extraBallReadyOverDelay(other.extraBallReadyOverDelay),
      SqueezeBonusDecorator(other.SqueezeBonusDecorator),
      squeezeManually(other.squeezeManually),
      squeezeFirstTimeTo(other.squeezeFirstTimeTo),
      slowSound(other.slowSound),
      freeBallSound(other.freeBallSound),
      wildBallSound(other.wildBallSound),
      buyExtraBallSound(other.buyExtraBallSound),
      m_clsBlackoutJackpotBingo(other.m_clsBlackoutJackpotBingo),
      rules(other.rules),
      insufficientCreditClipLength(other.insufficientCreditClipLength),
      patternSource(other.patternSource),
      squeezeSource(other.squeezeSource) {}

// ---- lifecycle ----

void BallController::Awake() {
    audio_ = GetComponent<AudioSource>();
    // An audio source already on the object is kept, so its scene settings survive; one is added
    // just when none is there.
    if (!audio_) audio_ = gameObject()->AddComponent<AudioSource>();
    audio_->playOnAwake = false;
}

void BallController::Start() {
    // Outside this subtree: found beside it in the scene unless the scene sets them.
    if (Transform* parent = transform()->parent()) {
        // The reference is tested again on each pass, so the first path that exists wins and an
        // object set by the scene is not replaced.
        for (const char* path : {"GUI/CardModule", "CardModule"})
            if (Transform* found = cardModule ? nullptr : parent->Find(path)) cardModule = found->gameObject();
        for (const char* path : {"GUI/Patterns", "Patterns"})
            if (Transform* found = patterns ? nullptr : parent->Find(path)) patterns = found->gameObject();
        // No framePath means that the title has no frame: nothing is searched for here, and the
        // check below does not report one as missing.
        if (Transform* found = frame || framePath.empty() ? nullptr : parent->Find(framePath))
            frame = found->gameObject();
        // Not part of the check below, so a set without this show still works; PlayBlackoutJackpot
        // logs its absence when it is needed.
        if (Transform* found = m_clsBlackoutJackpotBingo ? nullptr : parent->Find("GUI/JackpotMeters/MegaBingoJackpot"))
            m_clsBlackoutJackpotBingo = found->GetComponent<BlackoutJackpotBingo>();
    }
    const size_t all = static_cast<size_t>(totalBall_ + totalExtraBall);
    // The gaps are gathered so that one log line names them all. With a single one of them usable_
    // stays false, and the methods that test it return at once.
    std::string missing;
    // Thirty dealt balls and a title's extra balls, at most twelve (Halvane's tray holds ten).
    if (totalBall_ != 30 || totalExtraBall < 1 || totalExtraBall > 12)
        missing += fmt::format(" 30 and up to 12 balls (has {} and {})", totalBall_, totalExtraBall);
    if (balls.size() != all) missing += fmt::format(" balls (has {} of {})", balls.size(), all);
    for (size_t i = 0; i < balls.size(); ++i)
        if (!balls[i]) missing += fmt::format(" balls[{}]", i);
    if (!cardModule) missing += " cardModule";
    if (!patterns) missing += " patterns";
    if (!frame && !framePath.empty()) missing += " frame at " + framePath;
    if (!bigBall || !bigBall->clip)
        missing += " bigBall with its default clip";
    else if (!bigBall->GetClip("Idle"))
        missing += " bigBall clip Idle";
    if (!extraBallBlocker) missing += " extraBallBlocker";
    // One sound more than there are patterns, because the jackpot's own follows them: a
    // PatternCount of 13 needs 14 sounds. A negative count is taken as 0.
    const size_t sounds = static_cast<size_t>(std::max(PatternCount, 0)) + 1;
    if (patternSounds.size() != sounds)
        missing += fmt::format(" patternSounds (has {} of {})", patternSounds.size(), sounds);
    for (size_t i = 0; i < patternSounds.size(); ++i)
        if (!patternSounds[i]) missing += fmt::format(" patternSounds[{}]", i);
    if (!missing.empty()) {
        PBDebug::LogErrorF("BallController {} lacks:{}", gameObject()->name(), missing);
        return;
    }
    usable_ = true;
    slowData.clear();
    // One record for each position. Reached refills the record in place, which keeps the reserved
    // room from ball to ball.
    for (size_t i = 0; i < all; ++i) {
        slowData.push_back(std::make_shared<BallSlowData>());
        // Room for every pattern of every card, so no ball's list grows during a deal.
        slowData.back()->pattern.reserve(4 * kMaxPatterns);
    }
    SetNumbers(std::vector<int32_t>(all, 0));
    // HideSequenceObjects walks this list, so it has to be filled before CleanBigBallArea runs on
    // the next line. Entries may be empty references.
    m_ary_stAnimations = {fullscreenAnimation, freeBallAnimation, showWildBallAnimation, wildBallTextAnimation};
    CleanBigBallArea();
    // The default clip is the squeeze itself. Its length is the wait before the reveal and the end
    // point of a manual squeeze.
    m_fSqueezeLength = bigBall->clip->length;
    if (SequenceController* full = fullscreenAnimation.Get())
        full->HandleOnSequenceComplete.Add(
            Delegate<void(const std::string&)>::Bind(this, &BallController::OnFullscreenComplete));
    DisableSqueezeBonusDecorator();
    // The jackpot particles wait for a blackout among the dealt balls, the bingo particles for one
    // an extra ball completes.
    for (ParticleSystem* particles : {jackpotParticle.Get(), m_BingoParticle.Get()}) {
        if (!particles) continue;
        particles->Stop();
        particles->Clear();
    }
    // The event is static and can outlive this object, so OnDestroy has to take the handler out
    // again; subscribed_ records that there is one to take out.
    PBController::OnMachineLockChanged().Add(Delegate<void(bool)>::Bind(this, &BallController::OnMachineLock));
    subscribed_ = true;
}

// Covers an object that is deleted without a call of OnDestroy. After an earlier call, the cleared
// subscribed_ keeps the static event from being touched again. Inside a destructor the call binds
// to this class's own version.
BallController::~BallController() { OnDestroy(); }

void BallController::OnDestroy() {
    if (subscribed_)
        PBController::OnMachineLockChanged().Remove(Delegate<void(bool)>::Bind(this, &BallController::OnMachineLock));
    if (SequenceController* full = fullscreenAnimation.Get())
        full->HandleOnSequenceComplete.Remove(
            Delegate<void(const std::string&)>::Bind(this, &BallController::OnFullscreenComplete));
    subscribed_ = false;
}

// ---- helpers ----

GameObject* BallController::Gui() const {
    // Looked up afresh on each call. The result is null without a parent or without a child "GUI",
    // and the callers test for that.
    Transform* parent = transform()->parent();
    Transform* gui = parent ? parent->Find("GUI") : nullptr;
    return gui ? gui->gameObject() : nullptr;
}

void BallController::ToCards(const char* message, const Any& value) const {
    if (GameObject* cards = cardModule.Get())
        cards->SendMessage(
            message, value,
            requireReceiver ? SendMessageOptions::RequireReceiver : SendMessageOptions::DontRequireReceiver);
}

void BallController::ToCardsBallAndPattern(const char* message) {
    // The pair is a ball index and a place in that ball's pattern list, not a pattern id. The
    // caller has to fill m_ary_iBallIndexAndPatternIndex first.
    patternRecord_.Send(m_ary_iBallIndexAndPatternIndex, [&](const Any& record) { ToCards(message, record); });
}

void BallController::ToPatterns(const char* message, const Any& value) const {
    if (GameObject* panel = patterns.Get())
        panel->SendMessage(
            message, value,
            requireReceiver ? SendMessageOptions::RequireReceiver : SendMessageOptions::DontRequireReceiver);
}

void BallController::ToBall(int32_t index, const char* message, const Any& value) const {
    if (BingoBallEnter* ball = Ball(index)) ball->gameObject()->SendMessage(message, value);
}

bool BallController::Squeezed(int32_t index) const {
    // An installed source overrules the model completely; with neither of them no ball is
    // squeezed.
    if (squeezeSource) return squeezeSource(index);
    const PatternBingoModel* model = Model();
    return model && model->QueryExtraSqueeze(index);
}

BingoBallEnter* BallController::Ball(int32_t index) const {
    // An index outside the tray gives null just like an empty slot, which lets ToBall drop
    // messages for positions that do not exist.
    return index >= 0 && static_cast<size_t>(index) < balls.size() ? balls[static_cast<size_t>(index)].Get() : nullptr;
}

void BallController::FillWonPatterns(int32_t index, std::vector<int32_t>& out) const {
    // Cleared before a source is asked, so the last ball's patterns do not linger when there is no
    // model or nothing was won. Clearing a vector keeps its capacity, which the reserve in Start
    // relies on.
    out.clear();
    if (patternSource) {
        patternSource(index, out);
        return;
    }
    const PatternBingoModel* model = Model();
    if (!model) return;
    if (const auto* won = model->QueryWonPatternID(index))
        for (auto pattern : *won) out.push_back(static_cast<int32_t>(pattern));
}

// The pattern sounds run in pattern-id order up to the whole card's, and the jackpot's own follows.
int32_t BallController::BlackoutPattern() const { return static_cast<int32_t>(patternSounds.size()) - 2; }

float BallController::PatternSoundLength(int32_t pattern, bool blackoutJackpot) const {
    const int32_t blackout = BlackoutPattern();
    // With 14 sounds the blackout is pattern 12. As a jackpot it reads slot 13, otherwise its own
    // slot 12.
    const size_t slot =
        blackoutJackpot && pattern == blackout ? static_cast<size_t>(blackout + 1) : static_cast<size_t>(pattern);
    // A negative pattern turns into a huge slot in the cast above; the sign test rejects it
    // together with slots past the end and empty ones.
    if (pattern < 0 || slot >= patternSounds.size() || !patternSounds[slot]) return 0;
    return patternSounds[slot]->length();
}

const std::string& BallController::bigBallSpriteName() const {
    // Static, so the returned reference stays valid when there is no sprite to name.
    static const std::string none;
    const Animation* ball = bigBall.Get();
    const SpriteRenderer* sprite = ball ? ball->GetComponent<SpriteRenderer>() : nullptr;
    return sprite && sprite->sprite() ? sprite->sprite()->name : none;
}

void BallController::SetNumbers(const std::vector<int32_t>& numbers) {
    // Every position needs a number; a short list leaves the rest out of the round.
    // Never fewer than the tray's positions, which the deal and the extra balls index.
    const auto slots = static_cast<size_t>(std::max(numberSlots, totalBall_ + totalExtraBall));
    _numbers.assign(slots, -1);
    // With 40 slots and 30 numbers, positions 30 to 39 keep -1, which Reached reads as no ball.
    // Numbers beyond the last slot are dropped.
    std::copy_n(numbers.begin(), std::min(numbers.size(), slots), _numbers.begin());
    // Tells the panel whether the first extra position holds 0; the -1 of a position without a
    // number gives false.
    ToPatterns("ShouldPlayGoldenWinShowUp", Any(_numbers[static_cast<size_t>(totalBall_)] == 0));
}

void BallController::SetBallCount(int32_t value) {
    // A value outside the range is ignored and the old count stands, so 0 to numberSlots holds at
    // all times after the first valid call.
    if (value > numberSlots || value < 0) return;
    _ballCount = value;
    // Counts up to 29 are sent to the panel here; from 30 on SetExtraBallCredit sends the count
    // together with the offer.
    if (value <= 29) ToPatterns("BallCount", Any(value));
    if (TextMesh* text = ballCountText.Get()) text->text = BallSprites::TwoDigits(value);
}

bool BallController::ExtraBallBlockerEnabled() const { return extraBallBlocker && extraBallBlocker->enabled(); }

// ---- dealing ----

void BallController::PlayBall() {
    if (usable_) Invoke("ReallyPlay", 0.1f);
}

void BallController::ReallyPlay() {
    if (!usable_) return;
    // Opens PlayNextBall until the next BallStandBy closes it again.
    dealBegun_ = true;
    playBallOneByOne = false;
    m_ary_bIsShowSqueeze.fill(false);
    ToggleBigBallRednerer(true);
    SetBallCount(0);
    // Reached starts the ball after its argument, so -1 brings position 0, which matches the count
    // of 0 set just before.
    Reached(-1);
}

void BallController::Reached(int32_t index) {
    if (!usable_) return;
    const int32_t i = index + 1;
    if (i < 0 || i >= totalBall_ + totalExtraBall) return;
    const bool dealt = i < totalBall_;
    // A dealt ball starts just when its position equals the count. Reached(4) brings position 5
    // while five balls are out; a repeated or late call for the same position finds the count at 6
    // and does nothing.
    if (dealt && i != _ballCount) return;
    // The squeeze clip runs first, and its coroutine then calls Reached for the same position. The
    // flag it sets in m_ary_bIsShowSqueeze lets that second call pass.
    if (dealt && rules.squeezeDealtBalls && !m_ary_bIsShowSqueeze[static_cast<size_t>(i)] && Squeezed(i)) {
        squeezeShow_ = StartCoroutine(SquitBigBallBeforeReached());
        return;
    }
    // No number means that the deal ends at this position. If no extra numbers were set,
    // Reached(29) looks at position 30, finds -1 and closes the deal.
    if (_numbers[static_cast<size_t>(i)] == -1) {
        Invoke("NormalBallOver", 0.1f);
        return;
    }
    const std::shared_ptr<BallSlowData>& slow = slowData[static_cast<size_t>(i)];
    // Filled before SetData goes out, because the ball's data shares this very record.
    FillWonPatterns(i, slow->pattern);
    if (dealt) {
        ToCards("BallEnter", Any(i));
        // Just dealt balls are counted here. An extra position merely enters the tray, and its
        // ball is counted when SetExtraBallData reveals it.
        SetBallCount(_ballCount + 1);
    }
    BallEnterData data;
    data.number = _numbers[static_cast<size_t>(i)];
    data.slow = slow;
    if (dealt) {
        data.playBallOneByOne = playBallOneByOne;
        data.turbo = m_bTurbo;
        PlayEffect(TitleEffect::DealBall, dealSound);
    } else if (i == totalBall_) {
        // The first extra position marks the end of the thirty: its sound plays, and the big ball
        // makes room.
        PlayEffect(TitleEffect::InitialExtraBall, initialExtraBallSound);
        ToggleBigBallRednerer(false);
    } else if (i == totalBall_ + totalExtraBall - 1) {
        // The last position has no follower whose missing number could end the deal, so the end is
        // scheduled from here.
        Invoke("NormalBallOver", 0.1f);
    }
    ballRecord_.Send(data, [&](const Any& record) { ToBall(i, "SetData", record); });
    if (dealt && playBallOneByOne) {
        ToBall(i, "SetSpeed", Any(speed));
        ToBall(i, "Play", Any(true));
    } else {
        // The index is that of the ball before, so positions 20 to 29 run at the chosen speed and
        // the others at 1.
        ToBall(i, "SetSpeed", Any(index >= 19 && index <= 28 ? speed : 1.0f));
        ToBall(i, "Play", Any(false));
    }
    // Ends the squeeze that may have led here. TogglePlayBallOneByOne deals nothing while this is
    // set.
    m_bIsSqueezeInNormalBalling = false;
    if (dealt) ChangeBigBallSpriteByNumber(data.number);
}

// The squeezed ball's number waits on the big ball, brought to the front, while its clip runs.
engine::Coroutine BallController::SquitBigBallBeforeReached() {
    m_bIsSqueezeInNormalBalling = true;
    const int32_t i = _ballCount;
    // Set before the wait, since the call of Reached at the end would otherwise start the squeeze
    // again.
    m_ary_bIsShowSqueeze[static_cast<size_t>(i)] = true;
    float length = 0;
    if (Animation* ball = bigBall.Get()) {
        Transform* at = ball->transform();
        const Vector3 position = at->position();
        at->SetPosition({position.x, position.y, 40});
        ChangeBigBallSpriteByNumber(_numbers[static_cast<size_t>(i)]);
        if (ball->isPlaying()) ball->Stop();
        ball->Play();
        length = ball->clip ? ball->clip->length : 0;
    }
    co_yield engine::WaitForSeconds(length);
    // The count has not moved for this ball, so the call asks for the same position again, this
    // time past the squeeze test.
    Reached(_ballCount - 1);
}

void BallController::NormalBallOver() {
    SetShown(bingoSign, false);
    ToCards("NormalBallOver");
    ToPatterns("NormalBallOver");
    if (GameObject* view = frame.Get())
        view->SendMessage("NormalBallOver", requireReceiver ? SendMessageOptions::RequireReceiver
                                                            : SendMessageOptions::DontRequireReceiver);
}

void BallController::Ready(int32_t index) {
    if (!usable_ || index < 0 || static_cast<size_t>(index) >= slowData.size()) return;
    PBDebug::LogF("Ready {}", index);
    ToCards("Ready", Any(index));
    // Stays set from here until ReadyOver or BallStandBy.
    m_bInSlow = true;
    const std::shared_ptr<BallSlowData>& slow = slowData[static_cast<size_t>(index)];
    float total = 0;
    // All balls are slowed by the summed length of this ball's pattern sounds: sounds of 1.5 and 2
    // seconds give 3.5.
    for (int32_t pattern : slow->pattern) total += PatternSoundLength(pattern, index <= 30);
    for (int32_t b = 0; b < static_cast<int32_t>(balls.size()); ++b) ToBall(b, "Slow", Any(total));
    // The announcer reads its list from m_cBallEnterData, so that has to hold this ball's record,
    // with the index back at 0, before PlayPatternSFX is called.
    m_cBallEnterData = BallEnterData{};
    m_cBallEnterData.slow = slow;
    m_iBallEnterDataSlowIndex = 0;
    PlayPatternSFX();
}

void BallController::ReadyOver(int32_t index) {
    ToCards("ReadyOver", Any(index));
    m_bInSlow = false;
}

// Announces one pattern in each call and invokes itself again when that pattern's sound is over.
// The index names the next place in the list, and a call first closes the place before it. Two
// patterns take three calls: the first opens 0, the second closes 0 and opens 1, the third closes
// 1.
void BallController::PlayPatternSFX() {
    if (!usable_ || !m_cBallEnterData.slow) return;
    const std::vector<int32_t>& list = m_cBallEnterData.slow->pattern;
    const int32_t k = m_iBallEnterDataSlowIndex;
    const int32_t shown = _ballCount - 1;
    if (k > 0) {
        if (BlackoutJackpotBingo* show = rules.announcementsEndBlackoutShow ? m_clsBlackoutJackpotBingo.Get() : nullptr)
            show->StopBlackoutJackot();
        ToPatterns("SetToTargetDirectly");
        m_ary_iBallIndexAndPatternIndex = {shown, k - 1};
        ToCardsBallAndPattern("ShowBallAndPatternOver");
    }
    // The closing call stops here without a new Invoke, so IsInvoking("PlayPatternSFX") turns
    // false and PlayNextBall is no longer held back by it.
    if (k < 0 || static_cast<size_t>(k) >= list.size()) return;
    const int32_t pattern = list[static_cast<size_t>(k)];
    m_ary_iBallIndexAndPatternIndex = {shown, k};
    ToCardsBallAndPattern("ShowBallAndPattern");
    // Moved on before the sound starts. IgnoreSFX relies on the index minus one being the pattern
    // on show.
    m_iBallEnterDataSlowIndex = k + 1;
    ToPatterns("SetToTargetDirectly");
    size_t slot = static_cast<size_t>(std::max(pattern, 0));
    // A blackout within the first thirty balls takes the jackpot's sound, one slot past its own:
    // with 14 sounds, pattern 12 plays slot 13. Later in the round it keeps slot 12 and lights the
    // other particles.
    if (const int32_t blackout = BlackoutPattern(); pattern == blackout && _ballCount < 31) {
        slot = static_cast<size_t>(blackout + 1);
        if (ParticleSystem* particles = jackpotParticle.Get()) {
            particles->Play();
            Transform* holder = particles->transform()->parent();
            Transform* mask = holder ? holder->Find("Mask") : nullptr;
            const PatternBingoModel* model = Model();
            // The mask beside the particles is drawn for more than four cards; without a model it
            // stays off.
            if (Renderer* r = mask ? mask->gameObject()->GetComponent<Renderer>() : nullptr)
                r->SetEnabled(model && model->iCardCount() > 4);
        }
    } else if (pattern == blackout) {
        if (ParticleSystem* particles = m_BingoParticle.Get()) particles->Play();
    }
    // A title with a jingle player of its own times the next step by the value that player
    // returns, and the clips of this object are not used.
    if (ITitleSounds* jingles = ITitleSounds::Jingles()) {
        Invoke("PlayPatternSFX", jingles->PlayPatternJingle(static_cast<int32_t>(slot)));
        return;
    }
    const std::shared_ptr<AudioClip>& sound = slot < patternSounds.size() ? patternSounds[slot] : nullptr;
    if (!sound) {
        PBDebug::LogErrorF("BallController has no sound for pattern {}", pattern);
        return;
    }
    // The slow sound of a squeeze uses the same source with looping on; an announcement has to
    // play just once.
    audio()->loop = false;
    audio()->SetClip(sound);
    audio()->Play();
    Invoke("PlayPatternSFX", sound->length());
}

void BallController::PlayEffect(TitleEffect effect, const std::shared_ptr<AudioClip>& own) {
    // The title's sound manager comes first, and the clip given here is then ignored. With neither
    // a manager nor a clip, the effect is silent.
    if (ITitleSounds* sounds = ITitleSounds::Current())
        sounds->PlayEffect(effect);
    else if (own && audio())
        audio()->PlayOneShot(own);
}

bool BallController::JinglePlaying() const {
    // Asks the player that PlayPatternSFX would use. The object's own source also carries the slow
    // sound, so a running squeeze counts as playing there.
    if (const ITitleSounds* jingles = ITitleSounds::Jingles()) return jingles->PatternJinglePlaying();
    return audio() && audio()->isPlaying();
}

void BallController::IgnoreSFX() {
    // Both tests are needed: the own source can be busy with a squeeze's slow sound while no
    // announcement is pending, and that must not be cut here.
    if (JinglePlaying() && IsInvoking("PlayPatternSFX")) {
        if (ITitleSounds* jingles = ITitleSounds::Jingles())
            jingles->StopPatternJingle();
        else
            audio()->Stop();
        // These timers would repeat what is done below: the announcement on show is closed, the
        // rest is claimed, and Part3 is called directly.
        CancelInvoke("PlayPatternSFX");
        CancelInvoke("WaitAndSetExtraBallDataPart2");
        CancelInvoke("WaitAndSetExtraBallDataPart3");
        for (int32_t b = 0; b < static_cast<int32_t>(balls.size()); ++b) ToBall(b, "CancelSlow");
        if (m_iBallEnterDataSlowIndex > 0) {
            // The index already points at the next pattern, so the one on show is one place back.
            m_ary_iBallIndexAndPatternIndex = {_ballCount - 1, m_iBallEnterDataSlowIndex - 1};
            ToCardsBallAndPattern("ShowBallAndPatternOver");
        }
        // Skipping drops the announcements, not the claims: a blackout among the patterns not
        // announced yet is still claimed.
        ClaimTheUnannounced();
        WaitAndSetExtraBallDataPart3();
    }
    for (ParticleSystem* particles : {jackpotParticle.Get(), m_BingoParticle.Get()})
        if (particles && particles->isPlaying()) particles->Stop();
}

void BallController::ClaimTheUnannounced() {
    if (!m_cBallEnterData.slow) return;
    const std::vector<int32_t>& list = m_cBallEnterData.slow->pattern;
    const int32_t shown = _ballCount - 1;
    // Starts where the announcer stopped: with four patterns and an index of 2, places 2 and 3 are
    // claimed. The index then moves to the end, so a second call claims nothing.
    for (int32_t k = std::max(m_iBallEnterDataSlowIndex, 0); k < static_cast<int32_t>(list.size()); ++k) {
        m_ary_iBallIndexAndPatternIndex = {shown, k};
        ToCardsBallAndPattern("ClaimBlackout");
    }
    m_iBallEnterDataSlowIndex = static_cast<int32_t>(list.size());
}

void BallController::TogglePlayBallOneByOne() {
    if (_ballCount > 29) return;
    playBallOneByOne = !playBallOneByOne;
    // Leaving the one-by-one mode starts the next ball at once unless a squeeze or an announcement
    // is running. The squeeze's coroutine calls Reached by itself.
    if (!playBallOneByOne && !m_bIsSqueezeInNormalBalling && !IsInvoking("PlayPatternSFX") && !JinglePlaying())
        Reached(_ballCount - 1);
}

void BallController::PlayNextBall() {
    // Before the round's deal the tray still holds the last round's balls: none is brought early.
    if (!dealBegun_) return;
    // Under this rule a press deals the next ball in either mode; an announcement or a sound on
    // the own source holds it back.
    if (rules.playNextBallDealsAtOnce) {
        const ITitleSounds* jingles = ITitleSounds::Jingles();
        if (IsInvoking("PlayPatternSFX") || (jingles && jingles->PatternJinglePlaying()) ||
            (audio() && audio()->isPlaying()))
            return;
        Reached(_ballCount - 1);
        return;
    }
    // Outside the one-by-one mode a press can do no more than switch the mode. Once thirty balls
    // are out even that has no effect, because the toggle returns above 29.
    if (!playBallOneByOne || _ballCount > 29) {
        if (rules.playNextBallTogglesOneByOne) TogglePlayBallOneByOne();
        return;
    }
    if (IsInvoking("PlayPatternSFX")) return;
    if (!rules.playNextBallTogglesOneByOne && JinglePlaying()) return;
    Reached(_ballCount - 1);
}

void BallController::ChangeSpeed(float s) {
    speed = s;
    // An exact comparison works here, since 1.5 has an exact float value; a speed slightly off it
    // is not turbo.
    m_bTurbo = s == 1.5f;
    // Positions 19 to 29 are told, whereas InitSpeed tells the whole tray.
    for (int32_t i = 19; i <= 29; ++i) ToBall(i, "ChangeSpeed", Any(s));
}

void BallController::InitSpeed(float s) {
    speed = s;
    m_bTurbo = s == 1.5f;
    for (int32_t i = 0; i < static_cast<int32_t>(balls.size()); ++i) ToBall(i, "ChangeSpeed", Any(s));
}

void BallController::BallStandBy() {
    if (!usable_) return;
    // Nothing of the last round may still be pending when the next one starts.
    dealBegun_ = false;
    // Drops all timed steps, among them ReallyPlay, the announcer and Part2 and Part3 of an extra
    // ball.
    CancelInvoke();
    // The squeeze waits in a coroutine and is stopped separately; left alone, it would call
    // Reached after the reset.
    StopCoroutine(squeezeShow_);
    squeezeShow_ = {};
    m_bIsSqueezeInNormalBalling = false;
    audio()->Stop();
    SetBallCount(0);
    // ExtraBallClicked ignores clicks while the blocker is on, so the tray is closed until
    // something such as an offer lifts it.
    EnableExtraballBlocker();
    CleanBigBallArea();
    if (Animation* ball = bigBall.Get()) ball->Play("Idle");
    SetShown(bingoSign, true);
    m_bShowRemainExtraBall = m_bInSlow = m_bHasBeenTriggerSqueeze = false;
    m_bSqueezing = IsPlayWild = false;
    DisableSqueezeBonusDecorator();
    HideSequenceObjects();
    for (int32_t i = 0; i < static_cast<int32_t>(balls.size()); ++i) ToBall(i, "StandBy");
}

void BallController::CleanBigBallArea() {
    // The call is virtual, so a derived set hides its additional parts along with the sprite.
    ToggleBigBallRednerer(false);
    SetShown(extraBallCredit, false);
    SetShown(textCredit, false);
    SetShown(textExtraBall, false);
    SetShown(textSqueezeBall, false);
    if (SpriteRenderer* wild = wildBallTextSprite.Get()) wild->SetEnabled(false);
    HideSequenceObjects();
}

void BallController::ShowBigBall(bool on) { ToggleBigBallRednerer(on); }

void BallController::ToggleBigBallRednerer(bool on) {
    if (Animation* ball = bigBall.Get())
        if (auto* sprite = ball->GetComponent<SpriteRenderer>()) sprite->SetEnabled(on);
}

void BallController::ChangeBigBallSpriteByNumber(int32_t number) {
    if (Animation* ball = bigBall.Get())
        if (auto* sprite = ball->GetComponent<SpriteRenderer>())
            sprite->SetSprite(BallSprites::Named(BallSprites::TwoDigits(number)));
}

std::string BallController::GetBallColumnSpriteNameByNumber(int32_t number) {
    return BallSprites::ColumnSpriteName(number);
}

void BallController::HideSequenceObjects() {
    // Empty references are skipped, so a title may leave out some or all of these animations.
    for (const Ref<SequenceController>& sequence : m_ary_stAnimations) {
        if (SequenceController* s = sequence.Get(); s && s->visible()) s->Hide();
        if (SequenceController* s = sequence.Get(); s && s->IsPlaying()) s->Stop();
    }
}

void BallController::OnMachineLock(bool locked) {
    // The flag remembers that the lock did the pausing. Unlocking therefore restarts just the
    // particles that were running then, not those that had been idle.
    const auto hold = [locked](ParticleSystem* particles, bool& paused) {
        if (!particles) return;
        if (locked && particles->isPlaying()) {
            particles->Pause();
            paused = true;
        } else if (!locked && paused) {
            particles->Play();
            paused = false;
        }
    };
    hold(jackpotParticle.Get(), m_bIsParticlePause);
    hold(m_BingoParticle.Get(), m_bISBingoParticlePause);
}

// ---- extra balls ----

void BallController::SetExtraBallCredit(uint32_t credit) {
    if (!usable_) return;
    // Once the balls left over are on show there is nothing more to buy, so a late offer merely
    // clears the area.
    if (m_bShowRemainExtraBall) {
        CleanBigBallArea();
        return;
    }
    // An offer that comes before the thirty balls are out is ignored.
    if (_ballCount < totalBall_) return;
    // The first offer, at exactly thirty balls, opens the tray a tenth of a second later; the
    // following ones open it at once.
    if (_ballCount == totalBall_)
        Invoke("DisableExtraballBlocker", 0.1f);
    else
        DisableExtraballBlocker();
    CleanBigBallArea();
    // A price of 0 means that the next ball is free, and the free-ball show takes the place of the
    // price.
    if (credit != 0) {
        if (TextMesh* text = extraBallCredit.Get()) text->text = std::to_string(credit);
        SetShown(extraBallCredit, true);
        SetShown(textCredit, true);
        SetShown(textExtraBall, true);
        ToggleBigBallRednerer(false);
    } else {
        SetFreeBall();
    }
    LightRemainExtraBalls(true);
    ToPatterns("BallCount", Any(_ballCount));
    SqueezeHint(true);
}

void BallController::SqueezeHint(bool enableSound) {
    // m_bHasBeenTriggerSqueeze remembers that the hint is up. The first squeeze shows it, a
    // further one replays its lighting, and a lost squeeze lowers the flag.
    const bool squeezes = HasSqueezePattern();
    if (!m_bHasBeenTriggerSqueeze) {
        if (squeezes) {
            EnableSqueezeBonusDecorator();
            m_bHasBeenTriggerSqueeze = true;
        }
    } else if (rules.hintBonusPatterns.empty()) {
        if (!squeezes) {
            DisableSqueezeBonusDecorator();
            m_bHasBeenTriggerSqueeze = false;
        } else {
            PlaySqueezeBonusLighting();
        }
    } else {
        // The hint outlives its squeeze while a bonus pattern is still in reach, and no longer.
        if (!squeezes) {
            m_bHasBeenTriggerSqueeze = false;
            SqueezeHintLapsed();
        }
        if (!BonusHintPossible()) DisableSqueezeBonusDecorator();
        PlaySqueezeBonusLighting();
    }
    // A recovery passes false, which leaves the cards' alert as it is.
    if (enableSound && rules.offerRestoresAlert) EnableReadyBingoSound();
}

bool BallController::BonusHintPossible() const {
    // A title that lists no bonus patterns has no limit on the hint. With a list, a card must
    // still have one of its ids among the possible patterns, and a missing model means no.
    if (rules.hintBonusPatterns.empty()) return true;
    const PatternBingoModel* model = Model();
    if (!model) return false;
    return std::ranges::any_of(model->Cards(), [&](const auto& card) {
        return card && std::ranges::any_of(card->vec_iPossiblePatternID(), [&](int32_t id) {
                   return std::ranges::find(rules.hintBonusPatterns, id) != rules.hintBonusPatterns.end();
               });
    });
}

void BallController::SetFreeBall() {
    PBDebug::Log("SetFreeBall!!");
    CleanBigBallArea();
    ShowAndPlay(freeBallAnimation);
    PlayEffect(TitleEffect::FreeBall, freeBallSound);
    ToggleBigBallRednerer(false);
}

void BallController::LightRemainExtraBalls(bool on) {
    for (int32_t i = totalBall_; i < static_cast<int32_t>(balls.size()); ++i) {
        BingoBallEnter* ball = Ball(i);
        // ExtraBallClicked switches a bought ball's button off, so a ball without its button is
        // left out of the lighting.
        if (!ball || !ball->buttonEnabled()) continue;
        if (on)
            ball->PlayNamed("ExtraBallLight");
        else
            ball->Stop();
    }
}

void BallController::ExtraBallClicked(int32_t index) {
    if (!usable_) return;
    if (const PatternBingoModel* model = Model(); model && model->bIsBVInserting()) return;
    // Error reopens this ball when the purchase is refused for lack of credit.
    m_iLastIndex = index;
    if (ExtraBallBlockerEnabled()) return;
    BingoBallEnter* ball = Ball(index);
    if (!ball || index < totalBall_) return;
    // Has to follow the test above, which reads the same blocker. From here a second click is
    // ignored until the blocker is lifted.
    EnableExtraballBlocker();
    ball->PlayPump();
    ball->DisableButton();
    LightRemainExtraBalls(false);
    PlayEffect(TitleEffect::BuyExtraBall, buyExtraBallSound);
    PBDebug::LogF("Extraball clicked: {}", index);
    Transform* parent = transform()->parent();
    // The purchase is left to the parent; this object shows the click and does not reveal a ball
    // yet.
    if (parent) parent->gameObject()->SendMessage("ExtraBallClicked", Any(index));
    StopSqueezeBonusLighting();
    if (rules.purchaseSilencesAlert) DisableReadyBingoSound();
    // The rest is for a ball set without a parent, which reveals the number it already holds for
    // the position.
    if (parent) return;
    BallEnterData data;
    data.id = index;
    data.number = _numbers[static_cast<size_t>(index)];
    data.slow = slowData[static_cast<size_t>(index)];
    SetExtraBallData(data);
    PBDebug::LogError("BallController: a ball set without a scene controller cannot buy extra balls");
}

void BallController::SetExtraBallData(const BallEnterData& data) {
    if (!usable_) return;
    CleanBigBallArea();
    // Raised before the reveal, because the later steps take _ballCount - 1 as this ball's index.
    // The first extra ball makes the count 31 and its index 30.
    SetBallCount(_ballCount + 1);
    ToggleBigBallRednerer(true);
    ChangeBigBallSpriteByNumber(data.number);
    // SetWildBallDecided raises m_bSetWildBall around its call, so a wild ball whose number is
    // known is not squeezed.
    const bool squeeze = data.slow && data.slow->extraSqueeze && !m_bSetWildBall;
    if (!squeeze) {
        WaitAndSetExtraBallData(0, data);
        return;
    }
    if (rules.revealSilencesAlert) DisableReadyBingoSound();
    // A manual squeeze is posed frame by frame in Update. Otherwise the clip plays on its own, and
    // the reveal waits for its length.
    if (squeezeManually) {
        StartManualSqueeze(data);
        return;
    }
    if (Animation* ball = bigBall.Get()) ball->Play();
    WaitAndSetExtraBallData(m_fSqueezeLength, data);
}

void BallController::WaitAndSetExtraBallData(float wait, const BallEnterData& data) {
    // Kept in a member, since Part2 and Part3 are invoked by name and receive no argument.
    m_cBallEnterData = data;
    // Loops until Part2 stops it, so the sound fills a wait of whatever length.
    if (slowSound) {
        audio()->SetClip(slowSound);
        audio()->loop = true;
        audio()->Play();
    }
    ToBall(data.id, "Play", ExtraBallLight());
    // Without a wait the reveal happens inside this call, before SetExtraBallData returns.
    // SetWildBallDecided gets its plain reveal this way.
    if (wait <= 0)
        WaitAndSetExtraBallDataPart2();
    else
        Invoke("WaitAndSetExtraBallDataPart2", wait);
}

// Reveals the ball: the cards get its index, the ball gets its data, and then the cards are told
// to get ready. A ball without patterns moves on after extraBallReadyOverDelay. With pattern
// sounds of 2 and 1.5 seconds, Part3 comes 3.5 seconds plus that delay later.
void BallController::WaitAndSetExtraBallDataPart2() {
    audio()->Stop();
    audio()->loop = false;
    if (ITitleSounds* jingles = ITitleSounds::Jingles()) jingles->StopPatternJingle();
    const int32_t shown = _ballCount - 1;
    ToCards("BallEnter", Any(shown));
    ToBall(m_cBallEnterData.id, "Stop");
    ballRecord_.Send(m_cBallEnterData,
                     [&](const Any& record) { ToBall(m_cBallEnterData.id, "SetExtraBallData", record); });
    PBDebug::Log("SendReady");
    ToCards("Ready", Any(shown));
    const bool won = m_cBallEnterData.slow && !m_cBallEnterData.slow->pattern.empty();
    if (!won) {
        Invoke("WaitAndSetExtraBallDataPart3", extraBallReadyOverDelay);
        return;
    }
    if (rules.revealSilencesAlert) DisableReadyBingoSound();
    float total = 0;
    // An extra ball comes after the thirty dealt ones, so a blackout counts with its ordinary
    // sound, matching the slot that PlayPatternSFX picks.
    for (int32_t pattern : m_cBallEnterData.slow->pattern) total += PatternSoundLength(pattern, false);
    m_iBallEnterDataSlowIndex = 0;
    PlayPatternSFX();
    Invoke("WaitAndSetExtraBallDataPart3", total + extraBallReadyOverDelay);
}

// The last step of an extra ball, reached by the timer or directly from IgnoreSFX. It is virtual,
// so a derived set can send something ahead of it.
void BallController::WaitAndSetExtraBallDataPart3() {
    ToCards("ReadyOver", Any(_ballCount - 1));
    ToPatterns("SetToTargetDirectly");
}

void BallController::StartManualSqueeze(const BallEnterData& data) {
    if (slowSound) {
        audio()->SetClip(slowSound);
        audio()->loop = true;
        audio()->Play();
    }
    // Hands the squeeze over to Update, which moves the clip on from time 0.
    m_bSqueezing = true;
    m_fSqueezeTime = 0;
    SetShown(textSqueezeBall, true);
    ToBall(data.id, "Play", ExtraBallLight());
    PoseSqueeze(0);
    m_cBallEnterData = data;
}

void BallController::EndManualSqueeze(float wait) {
    // Cleared first, so Update stops posing the ball and cannot end the same squeeze twice.
    m_bSqueezing = false;
    SetShown(textSqueezeBall, false);
    // A skipped squeeze shows its end at once; one that ran out is there already.
    if (wait > 0)
        if (const Animation* ball = bigBall.Get(); ball && ball->clip) PoseSqueeze(ball->clip->length);
    WaitAndSetExtraBallData(wait, m_cBallEnterData);
}

void BallController::PoseSqueeze(float time) {
    // Samples the clip at the given time without playing it, which leaves the pace to Update.
    if (Animation* ball = bigBall.Get(); ball && ball->clip) ball->clip->SampleAnimation(*ball->gameObject(), time);
}

void BallController::Update() {
    if (!m_bSqueezing) return;
    // The button counts from squeezeFirstTimeTo up to the end of the clip; an earlier press does
    // not skip anything.
    if (rules.buttonSkipsSqueeze && m_fSqueezeTime >= squeezeFirstTimeTo && m_fSqueezeTime < m_fSqueezeLength &&
        Input::GetButtonDown("ExtraBall")) {
        EndManualSqueeze(0.3f);
        return;
    }
    m_fSqueezeTime += Time::deltaTime();
    // A long frame can step past the end: at 3.1 seconds in a clip of 3, the pose stays at 3, and
    // the next line ends the squeeze.
    PoseSqueeze(std::min(m_fSqueezeTime, m_fSqueezeLength));
    if (m_fSqueezeTime >= m_fSqueezeLength) EndManualSqueeze(0);
}

void BallController::APPUsePassSqueezing() {
    // Unlike the button in Update, this skips at once, with no earliest time to wait for.
    if (m_bSqueezing) EndManualSqueeze(0.3f);
}

// Plays the wild ball's show and leaves _ballCount alone. The ball is counted later, when its
// number is known and SetWildBallDecided sends it through SetExtraBallData.
void BallController::SetWildBall(const BallEnterData& data) {
    if (!usable_) return;
    // The GUI is told either here or in OnFullscreenComplete, depending on the rule, so one show
    // does not tell it twice.
    if (rules.wildBallTellsGuiFirst) TellGuiWildBall();
    if (rules.wildBallSilencesAlert) DisableReadyBingoSound();
    // A wild ball that was offered free can arrive while the free-ball show is still running.
    if (SequenceController* free = freeBallAnimation.Get(); free && free->IsPlaying()) {
        free->Stop();
        free->Hide();
    }
    ShowAndPlay(showWildBallAnimation);
    IsPlayWild = true;
    ShowAndPlay(fullscreenAnimation);
    ToBall(data.id, "Play", Any(std::string("WildBallShow")));
    PlayEffect(TitleEffect::WildBall, wildBallSound);
    if (GameObject* gui = Gui()) gui->SendMessage("OpenMaskScreen", SendMessageOptions::DontRequireReceiver);
    // The wild ball's clip sets how long the mask stays and the alert is quiet. Without a clip
    // both calls are scheduled with a wait of 0.
    const float wait = wildBallSound ? wildBallSound->length() : 0.0f;
    Invoke("EnableReadyBingoSound", wait);
    Invoke("CloseMaskScreen", wait);
}

void BallController::OnFullscreenComplete(const std::string&) {
    ShowAndPlay(wildBallTextAnimation);
    if (!rules.wildBallTellsGuiFirst) TellGuiWildBall();
}

void BallController::TellGuiWildBall() const {
    if (GameObject* gui = Gui()) gui->SendMessage("WildBall", SendMessageOptions::DontRequireReceiver);
}

void BallController::SetWildBallDecided(const BallEnterData& data) {
    if (!usable_) return;
    if (GameObject* gui = Gui()) gui->SendMessage("SetWildBallDecided", SendMessageOptions::DontRequireReceiver);
    // Up just for the SetExtraBallData call below. A derived set that reveals the ball after a
    // clip gets there when the flag is down again, so the data itself is changed as well.
    m_bSetWildBall = true;
    BallEnterData decided = data;
    // The decided ball is revealed plainly, also when its reveal waits for the big ball's clip.
    if (decided.slow && decided.slow->extraSqueeze) {
        // The record is shared through its pointer, so it is copied before the change; otherwise
        // the caller's record would lose its squeeze too.
        decided.slow = std::make_shared<BallSlowData>(*decided.slow);
        decided.slow->extraSqueeze = false;
    }
    if (decided.scatter) {
        PBDebug::LogError("BallEnterData after WildDecided should not have scatter");
        decided.scatter = false;
    }
    CleanBigBallArea();
    SetExtraBallData(decided);
    m_bSetWildBall = false;
}

void BallController::CloseMaskScreen() {
    if (GameObject* gui = Gui()) gui->SendMessage("CloseMaskScreen", SendMessageOptions::DontRequireReceiver);
    // Ends the show that SetWildBall began, whether or not there is a GUI to tell.
    IsPlayWild = false;
}

void BallController::DisplayRemainExtraBall(const std::vector<BallEnterData>& records) {
    if (!usable_) return;
    EnableExtraballBlocker();
    // Makes SetExtraBallCredit turn down further offers until BallStandBy or a recovery lowers the
    // flag.
    m_bShowRemainExtraBall = true;
    LightRemainExtraBalls(false);
    for (const BallEnterData& record : records) {
        // Positions 0 to 29 belong to dealt balls, which must not be darkened; records for them
        // are skipped.
        BingoBallEnter* ball = record.id > 29 ? Ball(record.id) : nullptr;
        if (!ball) continue;
        if (auto* anim = ball->GetComponent<Animation>()) anim->Stop();
        ball->DisableButton();
        ball->DrakRemainExtraBall();
        ballRecord_.Send(record, [&](const Any& boxed) { ball->gameObject()->SendMessage("SetExtraBallData", boxed); });
    }
}

void BallController::DrakTheRemainExtraBall() {
    const PatternBingoModel* model = Model();
    for (int32_t i = totalBall_; i < totalBall_ + totalExtraBall; ++i) {
        // Matched by position, since extra balls can be clicked in an order of the player's
        // choosing. Without a model all of them count as not bought.
        const bool bought =
            model && std::ranges::find(model->ary_iExtraBallPosition(), i) != model->ary_iExtraBallPosition().end();
        if (!bought) ToBall(i, "DrakRemainExtraBall");
    }
}

void BallController::Error(int32_t code) {
    if (code != kInsufficientCredit) return;
    // Undoes the click: ExtraBallClicked had switched this ball's button off.
    if (BingoBallEnter* ball = Ball(m_iLastIndex)) ball->Reopen();
    EnableExtraballBlocker();
    // Keeps the tray closed for half a second after the refusal. A repeated error does not add a
    // second timer while one is running.
    if (!IsInvoking("DisableExtraballBlocker")) Invoke("DisableExtraballBlocker", 0.5f);
    Invoke("EnableReadyBingoSound", insufficientCreditClipLength);
}

void BallController::EnableBall(int32_t index) {
    if (index < 0 || index >= numberSlots) return;
    DisableExtraballBlocker();
    ToBall(index, "Reopen");
}

void BallController::EnableExtraballBlocker() {
    if (Collider* blocker = extraBallBlocker.Get()) blocker->SetEnabled(true);
}

void BallController::DisableExtraballBlocker() {
    if (Collider* blocker = extraBallBlocker.Get()) blocker->SetEnabled(false);
}

// The message asks for silence, so the flag is turned round: false lets the alert sound and true
// mutes it.
void BallController::EnableReadyBingoSound() { ToCards("Silent", Any(false)); }
void BallController::DisableReadyBingoSound() { ToCards("Silent", Any(true)); }

void BallController::EnableSqueezeBonusDecorator() {
    Animation* decorator = SqueezeBonusDecorator.Get();
    if (!decorator || !BonusHintPossible()) return;
    decorator->gameObject()->SetActive(true);
    decorator->Play(ShowBonusHintAnimName);
    const std::shared_ptr<AnimationClip> lighting = decorator->GetClip(ShowBonusLightingName);
    Invoke("PlaySqueezeBonusLighting", lighting ? lighting->length : 0.0f);
}

void BallController::DisableSqueezeBonusDecorator() { SetShown(SqueezeBonusDecorator, false); }

void BallController::PlaySqueezeBonusLighting() {
    if (Animation* decorator = SqueezeBonusDecorator.Get()) decorator->Play(ShowBonusLightingName);
}

void BallController::StopSqueezeBonusLighting() {
    // Stops the lighting clip alone; a hint clip that is still running plays on.
    if (Animation* decorator = SqueezeBonusDecorator.Get(); decorator && decorator->IsPlaying(ShowBonusLightingName))
        decorator->Stop();
}

bool BallController::HasSqueezePattern() const { return AnyCardSqueezesAt(_ballCount - 1); }

void BallController::RecoverWildBallStateSqueezeBonusDecorator() { SqueezeHint(false); }

void BallController::RecoverGameEndSqueezeBonusDecorator() {
    const PatternBingoModel* model = Model();
    if (!model) return;
    const int32_t i = model->iCurrentTotalBallIdx();
    // At the title's last ball a card counts only when it squeezed at the ball before as well.
    const bool squeezes = i == model->LastBallIndex() && i > 0
                              ? std::ranges::any_of(model->Cards(),
                                                    [i](const auto& card) {
                                                        return card && card->ary_bIsSqueeze()[static_cast<size_t>(i)] &&
                                                               card->ary_bIsSqueeze()[static_cast<size_t>(i - 1)];
                                                    })
                              : AnyCardSqueezesAt(i);
    if (!squeezes) return;
    EnableSqueezeBonusDecorator();
    // Marks the hint as already up, so the next SqueezeHint replays the lighting or takes the hint
    // down instead of introducing it again.
    m_bHasBeenTriggerSqueeze = true;
}

void BallController::PlayBlackoutJackpot() {
    if (!rules.playsBlackoutShow) return;
    // A recovered round whose show has already been played does not get it a second time.
    if (const PatternBingoModel* model = Model(); model && model->bRecoverPlayedBlackoutJackpot()) return;
    if (BlackoutJackpotBingo* show = m_clsBlackoutJackpotBingo.Get())
        show->PlayBlackoutJackpot();
    else
        PBDebug::LogError("BallController: no blackout-jackpot show at GUI/JackpotMeters/MegaBingoJackpot");
}

// ---- developer aids ----

void BallController::setball() {
    balls.clear();
    for (int32_t i = 0; i < totalBall_ + totalExtraBall; ++i) {
        // Children are found as "Ball0", "Ball1" and so on. A missing one leaves an empty slot, so
        // the balls after it keep their index.
        Transform* child = transform()->Find("Ball" + std::to_string(i));
        balls.emplace_back(child ? child->GetComponent<BingoBallEnter>() : nullptr);
    }
}

void BallController::Setlisten(bool) { PBDebug::LogError("No longer usable"); }

void BallController::DisplayRemainExtraBall_UI() {
    std::vector<BallEnterData> samples;
    // The ids are positions above 29, which DisplayRemainExtraBall accepts.
    for (const auto& [id, number] : {std::pair{39, 55}, {38, 44}, {37, 33}, {36, 22}}) {
        BallEnterData record;
        record.id = id;
        record.number = number;
        record.slow = std::make_shared<BallSlowData>();
        samples.push_back(record);
    }
    DisplayRemainExtraBall(samples);
}

// ---- recovery ----

void BallController::RecoverData(const std::vector<int32_t>& ary_iBallNumber) {
    // An empty list leaves the tray as it stands; the reset below does not run.
    if (!usable_ || ary_iBallNumber.empty()) return;
    BallStandBy();
    int32_t shown = 0;
    // As many balls as the tray holds: a forty-slot tray has no slots 41 and 42.
    const size_t slots = std::min(slowData.size(), _numbers.size());
    for (size_t i = 0; i < slots; ++i) {
        // Positions past the end of the list get -1, the same mark for no ball that SetNumbers
        // uses.
        const int32_t number = i < ary_iBallNumber.size() ? ary_iBallNumber[i] : -1;
        _numbers[i] = number;
        // A new record instead of a cleared one, so ball data that still shares the old record is
        // not changed.
        slowData[i] = std::make_shared<BallSlowData>();
        BallEnterData data;
        data.number = number;
        data.slow = slowData[i];
        ToBall(static_cast<int32_t>(i), "SetDataForRecovery", Any(data));
        // Values of 0 and below are no ball, and 100 stands for a wild ball without a number. For
        // 5, 17, 100 and -1 the count is 2.
        if (number > 0 && number != 100) ++shown;
    }
    SetBallCount(shown);
    LightRemainExtraBalls(true);
    // BallStandBy switched the blocker on. The two overloads below switch it on again where the
    // player must not buy yet.
    DisableExtraballBlocker();
    SetShown(bingoSign, false);
    m_bShowRemainExtraBall = false;
}

void BallController::RecoverData(const std::vector<int32_t>& ary_iBallNumber, int32_t iWidlBallPos) {
    // The wild ball is an extra ball, so its position is 30 or higher. A lower value skips the
    // whole recovery, not just the wild part.
    if (iWidlBallPos < 30) return;
    RecoverData(ary_iBallNumber);
    if (!usable_) return;
    // Has to follow the plain recovery, which opens the tray; with the wild ball still undecided
    // no other ball may be bought.
    EnableExtraballBlocker();
    TellGuiWildBall();
    ToggleBigBallRednerer(true);
    ChangeBigBallSpriteByNumber(100);
    if (SpriteRenderer* wild = wildBallTextSprite.Get()) wild->SetEnabled(true);
    ToBall(iWidlBallPos, "RecoverToWildBall");
    PBDebug::LogF("BallController RecoverDataForWild. BallCount:{}", _ballCount);
}

void BallController::RecoverData(const std::vector<int32_t>& ary_iBallNumber,
                                 const std::vector<int32_t>& ary_iRemainBallNumber,
                                 const std::vector<int32_t>& ary_iRemainBallPos,
                                 const std::vector<bool>& ary_iRemainBallWild) {
    PBDebug::LogF("BallController RecoverData balls:[{}] remain:[{}] positions:[{}] wild:[{}]",
                  fmt::join(ary_iBallNumber, ","), fmt::join(ary_iRemainBallNumber, ","),
                  fmt::join(ary_iRemainBallPos, ","), fmt::join(ary_iRemainBallWild, ","));
    RecoverData(ary_iBallNumber);
    if (!usable_) return;
    const PatternBingoModel* model = Model();
    // Without a model, or with no extra ball left to play, the plain recovery above is all that is
    // done.
    if (!model || !model->bCanPlayExtraBall()) return;
    std::vector<BallEnterData> records;
    // A negative index starts at slot 0. With the index at 4 and ten extra balls, slots 4 to 9 are
    // listed as left over.
    for (int32_t slot = std::max(model->iCurrentExtraBallIdx(), 0); slot < model->ExtraBalls(); ++slot) {
        const auto s = static_cast<size_t>(slot);
        // Positions and numbers are read side by side, so the shorter list ends the loop.
        if (s >= ary_iRemainBallPos.size() || s >= ary_iRemainBallNumber.size()) break;
        BallEnterData record;
        record.id = ary_iRemainBallPos[s];
        // A wild ball is shown as 100 instead of its number. A slot past the end of the wild list
        // counts as not wild.
        record.number = s < ary_iRemainBallWild.size() && ary_iRemainBallWild[s] ? 100 : ary_iRemainBallNumber[s];
        record.slow = std::make_shared<BallSlowData>();
        const uint32_t multiplier = model->QueryMultiplier(slot);
        record.scatter = IsScatterMultiplier(multiplier);
        records.push_back(record);
    }
    DisplayRemainExtraBall(records);
    EnableExtraballBlocker();
    m_bShowRemainExtraBall = true;
}

}  // namespace Korvane::Bingo::Client
