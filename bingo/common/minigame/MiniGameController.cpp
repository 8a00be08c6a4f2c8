/*
 * Runs the jackpot mini game from the angel's entry to the win or lose ending. ChangeState looks
 * up an entry action in a table; notifications of dealt balls, a win or the game's end arrive in
 * OnNotify. A ball becomes a target cell, then a shooting animation, and the arrow is created only
 * when the angel reports its release. The endings are coroutines that time the views, call
 * OnPlayOver and destroy the object. Views are held as references and checked at each use, so an
 * absent one drops its part of the show.
 */
#include "bingo/common/minigame/MiniGameController.h"

#include "bingo/base/BingoNotice.h"
#include "bingo/base/JackpotGameManager.h"
#include "bingo/base/PBDebug.h"
#include "bingo/base/PBNotificationCenter.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/NetFormat.h"
#include "engine/runtime/Random.h"

#include <algorithm>

using namespace engine;

// The order of the values matters: TestNextPlay steps to the following state by adding one.
ENGINE_ENUM(Korvane::Bingo::Common::EMiniGameState, "Korvane.Bingo.Common.EMiniGameState",
            {{0, "Idle"}, {1, "Into"}, {2, "Shooting"}, {3, "Winner"}, {4, "Lose"}});

ENGINE_TYPE(Korvane::Bingo::Common::MiniGameController, "Korvane.Bingo.Common.MiniGameController") {
    using C = Korvane::Bingo::Common::MiniGameController;
    type.Base<Behaviour>()
        .Field("m_CardGrid", &C::m_CardGrid)
        .Field("m_Angel", &C::m_Angel)
        .Field("m_ArrowContainner", &C::m_ArrowContainner)
        .Field("m_WinnerBoard", &C::m_WinnerBoard)
        .Field("m_Audio", &C::m_Audio)
        .Field("m_Ranking", &C::m_Ranking)
        .Field("m_PoolNumber", &C::m_PoolNumber)
        .Field("m_NormalBackground", &C::m_NormalBackground)
        .Field("m_SqueezeBackground", &C::m_SqueezeBackground)
        .Field("m_WinBackground", &C::m_WinBackground)
        .Field("m_WinBackgroundAnimation", &C::m_WinBackgroundAnimation)
        .Field("m_WinBackgroundClip", &C::m_WinBackgroundClip)
        .Field("m_ForceBalck", &C::m_ForceBalck)
        .Field("m_ScoreText", &C::m_ScoreText)
        .Field("m_CreditText", &C::m_CreditText);
}

namespace Korvane::Bingo::Common {

// The table stores member pointers without an object. ChangeState applies them to its own
// instance, so the copy constructor can copy the table and still run the actions on the copy.
MiniGameController::MiniGameController() {
    m_StateIntoFunctions = {{EMiniGameState::Idle, &MiniGameController::IdleAction},
                            {EMiniGameState::Into, &MiniGameController::IntoAction},
                            {EMiniGameState::Shooting, &MiniGameController::ShootingAction},
                            {EMiniGameState::Winner, &MiniGameController::WinnerAction},
                            {EMiniGameState::Lose, &MiniGameController::LosserActiion}};
}

// Scene references only; hooks and the model belong to whoever set them on the original.
MiniGameController::MiniGameController(const MiniGameController& other)
    : Behaviour(other),
      INotification(other),
      m_CardGrid(other.m_CardGrid),
      m_Angel(other.m_Angel),
      m_ArrowContainner(other.m_ArrowContainner),
      m_WinnerBoard(other.m_WinnerBoard),
      m_Audio(other.m_Audio),
      m_Ranking(other.m_Ranking),
      m_PoolNumber(other.m_PoolNumber),
      m_NormalBackground(other.m_NormalBackground),
      m_SqueezeBackground(other.m_SqueezeBackground),
      m_WinBackground(other.m_WinBackground),
      m_WinBackgroundAnimation(other.m_WinBackgroundAnimation),
      m_WinBackgroundClip(other.m_WinBackgroundClip),
      m_ForceBalck(other.m_ForceBalck),
      m_ScoreText(other.m_ScoreText),
      m_CreditText(other.m_CreditText),
      m_StateIntoFunctions(other.m_StateIntoFunctions) {}

void MiniGameController::OnEnable() {
    for (int32_t code : {BingoNotice::JackpotBallDealt, BingoNotice::JackpotGameWon, BingoNotice::JackpotGameEnded})
        PBNotificationCenter::Instance().Attach(this, code);
}

// Built anew for each call. Removing the handler relies on this delegate comparing equal to the
// one that IntoAction added, so both sides must get it from here.
Delegate<void(const std::string&)> MiniGameController::IntoCompleteHandler() {
    return Delegate<void(const std::string&)>::Bind(this, &MiniGameController::OnAngelIntoAnimationComplect);
}

void MiniGameController::OnDestroy() {
    OnDestroyAction.Invoke();
    // The angel's handler is bound to this object directly, not weakly, so it has to be taken off
    // before the controller goes away.
    if (MiniGameAngelController* angel = m_Angel.Get()) angel->OnAnimationComplete.Remove(IntoCompleteHandler());
    PBNotificationCenter::Instance().DetachAll(this);
}

void MiniGameController::Start() {
    ReportMissingViews();
    if (CustomTweenColor* cover = m_ForceBalck.Get()) cover->RevertPlay(false);
    // The rolling tween is not a registered field; it is looked up on the credit text's own
    // object.
    if (TextMesh* credit = m_CreditText.Get()) m_CreditRolling = credit->GetComponent<CustomTweenFloat>();
    if (MiniGameArrowContainner* arrows = m_ArrowContainner.Get()) {
        // The listener captures a reference by value and checks it when called, so it needs
        // neither this controller nor a living ranking view.
        Ref<MiniGameRankingController> ranking = m_Ranking;
        arrows->m_ActionHittedAction.Add([ranking] {
            if (MiniGameRankingController* r = ranking.Get()) r->StartShowRanking();
        });
    }
    CustomTweenFloat* rolling = m_CreditRolling.Get();
    if (!rolling) return;
    // The tweens sit on other objects: they reach the controller only while it lives.
    rolling->m_UpdateMethod.Add(engine::WeakBind(this, &MiniGameController::OnCreditRolling));
    rolling->m_FinishMethod.Add(engine::WeakBind(this, &MiniGameController::OnCreditRollingFinish));
    if (CustomTweenColor* win = m_WinBackground.Get())
        win->m_UpdateMethod.Add(engine::WeakBind(this, &MiniGameController::OnWinBackgroundColor));
}

// The state is stored before its action runs, so code called from the action already sees the new
// one. Entering the same state again runs the action again; callers that must not repeat it check
// first, as OnNotify does.
void MiniGameController::ChangeState(EMiniGameState state) {
    m_State = state;
    if (auto entry = m_StateIntoFunctions.find(state); entry != m_StateIntoFunctions.end()) (this->*entry->second)();
}

void MiniGameController::OnNotify(const Notification& notify) {
    switch (notify.m_iMsgCode) {
        case BingoNotice::JackpotBallDealt: {
            const auto* ball = notify.m_data.TryAs<std::shared_ptr<IJackpotBalData>>();
            if (!ball || !*ball) {
                PBDebug::LogError("mini game: a dealt jackpot ball without its ball record");
                return;
            }
            // Must come before StartShoot, which picks the animation and sound by the squeeze
            // flag.
            SetInSqueezeShoot((*ball)->IsCrucial());
            // An unchanged ranking is not set again.
            if (MiniGameRankingController* ranking = m_Ranking.Get();
                ranking && (*ball)->Ranking() != ranking->m_CurrentRanking)
                ranking->SetRanking((*ball)->Ranking());
            StartShoot((*ball)->BallNumber());
            break;
        }
        case BingoNotice::JackpotGameWon: {
            const auto* money = notify.m_data.TryAs<int32_t>();
            if (!money) {
                PBDebug::LogError("mini game: a jackpot win without its amount");
                return;
            }
            // The amount is stored before the state changes, because the winner show reads it for
            // the board and the credit roll.
            m_currentWinnerMoney = *money;
            // Only the first ending starts a coroutine. A repeated win or a win after a loss still
            // updates the amount but does not start a second show.
            if (m_State != EMiniGameState::Winner && m_State != EMiniGameState::Lose)
                ChangeState(EMiniGameState::Winner);
            break;
        }
        case BingoNotice::JackpotGameEnded:
            // The end notice that follows a win is ignored here, so it cannot start the loser show
            // over the winner show.
            if (m_State != EMiniGameState::Winner && m_State != EMiniGameState::Lose) ChangeState(EMiniGameState::Lose);
            break;
        default: break;
    }
}

// A null list changes nothing. List position is the cell index, and the grid logs and drops
// numbers beyond its last cell.
void MiniGameController::SetCardNumber(const std::vector<int32_t>* nums) {
    if (!nums) return;
    m_CardNumberFormServer = *nums;
    if (MiniGameCardGridContainner* grid = m_CardGrid.Get())
        for (size_t i = 0; i < nums->size(); ++i) grid->SetCardNumberToGrid(static_cast<int32_t>(i), (*nums)[i]);
}

void MiniGameController::SetShootNumber(const std::vector<int32_t>* shootNumber) {
    if (shootNumber) m_ShootNumberFormServer = *shootNumber;
}

// The amount comes in hundredths: 12345 is kept as 123.45. Decimal division keeps the fraction
// exact. Without a living model the score shows a total of 0.
void MiniGameController::SetCurrentCredit(int32_t money) {
    m_CurrentCredit = Decimal(money) / Decimal(100);
    if (TextMesh* credit = m_CreditText.Get()) credit->text = "-" + DecimalToMoneyStringForN2(m_CurrentCredit);
    const std::shared_ptr<IMiniGameModel> model = model_.lock();
    const uint64_t total = model ? model->uiTotalCredit() : 0;
    if (TextMesh* score = m_ScoreText.Get()) score->text = IntToMoneyString(static_cast<int64_t>(total));
}

void MiniGameController::SetCurrentPoolNumber(int32_t poolnumber) {
    if (MiniGameJackPotPoolUI* pool = m_PoolNumber.Get()) pool->SetPoolNumber(poolnumber);
}

void MiniGameController::SetInSqueezeShoot(bool value) {
    // Crucial balls in a row must not restart the music and the background tween; only the change
    // from false to true does.
    if (m_InSqueezeShoot == value) return;
    m_InSqueezeShoot = value;
    if (!value) return;
    PlayTweenColor(m_SqueezeBackground);
    if (MiniGameAudiosController* audio = m_Audio.Get()) audio->PlayBGM(audio->sound_MiniGameFinishBGM);
}

void MiniGameController::PlayTweenColor(const std::vector<Ref<CustomTweenColor>>& tweens) {
    for (const auto& tween : tweens)
        if (CustomTweenColor* t = tween.Get()) t->Play(false);
}

void MiniGameController::RevertPlayTweenColor(const std::vector<Ref<CustomTweenColor>>& tweens) {
    for (const auto& tween : tweens)
        if (CustomTweenColor* t = tween.Get()) t->RevertPlay(false);
}

std::string MiniGameController::DecimalToMoneyStringForN2(const Decimal& value) {
    return value.IsZero() ? "0" : NetFormat::ToString(value, FORMAT_CreditMoneyFormat);
}

std::string MiniGameController::FloatToMoneyStringForN2(float value) {
    return value == 0.0f ? "0" : NetFormat::ToString(value, FORMAT_CreditMoneyFormat);
}

// The pattern "#,#" would give an empty text for zero, hence the separate case; 1234567 becomes
// 1,234,567.
std::string MiniGameController::IntToMoneyString(int64_t value) {
    return value == 0 ? "0" : NetFormat::ToString(value, "#,#");
}

// Multiplies by 100, divides by the denomination and rounds down to whole credits: 12.34 at a
// denomination of 25 is 1234 / 25 = 49.36, so 49.
int32_t MiniGameController::MonveyToCreditForDenom(const Decimal& value) const {
    const std::shared_ptr<IMiniGameModel> model = model_.lock();
    const float denom = model ? model->fCurrentDenom() : 0.0f;
    // No denomination yet: no credits, rather than a division by zero.
    if (!(denom > 0.0f)) return 0;
    return Decimal::Floor(value * Decimal(100) / Decimal::FromFloat(denom)).ToInt32();
}

// Takes the clip as a pointer to a member, so callers can name a sound without first checking that
// the audio view exists.
void MiniGameController::PlayEffect(std::shared_ptr<AudioClip> MiniGameAudiosController::*clip) {
    if (MiniGameAudiosController* audio = m_Audio.Get()) audio->PlayAudioEffect(audio->*clip);
}

float MiniGameController::ClipLength(std::shared_ptr<AudioClip> MiniGameAudiosController::*clip) const {
    const MiniGameAudiosController* audio = m_Audio.Get();
    return audio ? MiniGameAudiosController::LengthOf(audio->*clip) : 0.0f;
}

void MiniGameController::IntoAction() {
    MiniGameAngelController* angel = m_Angel.Get();
    if (angel) angel->IntoPlay();
    if (MiniGameAudiosController* audio = m_Audio.Get()) audio->PlayBGM(audio->sound_MiniGameNormalBGM);
    PlayEffect(&MiniGameAudiosController::sound_AngelFly);
    if (angel) angel->OnAnimationComplete.Add(IntoCompleteHandler());
}

// Other animations may report here too, so the name is compared first. The handler then removes
// itself, or a later entry animation would switch to Shooting again.
void MiniGameController::OnAngelIntoAnimationComplect(const std::string& name) {
    if (name != MiniGameAngelController::NameOf(EAngelAnimationType::Into)) return;
    if (MiniGameAngelController* angel = m_Angel.Get()) angel->OnAnimationComplete.Remove(IntoCompleteHandler());
    ChangeState(EMiniGameState::Shooting);
}

void MiniGameController::ShootingAction() {
    if (MiniGameCardGridContainner* grid = m_CardGrid.Get()) grid->StartAllGridMove();
    if (MiniGameJackPotPoolUI* pool = m_PoolNumber.Get()) pool->StartPlayJackPotPoolAnimation();
    PBNotificationCenter::Instance().PostNotification(this, BingoNotice::ShootingStarted);
}

// The grid may pick a cell that does not hold the number, such as an already struck or empty one;
// only when no cell qualifies is the ball dropped with an error.
void MiniGameController::StartShoot(int32_t number) {
    MiniGameCardGridContainner* grid = m_CardGrid.Get();
    MiniGameNumberGrid* target = grid ? grid->GetNumTransformByNum(number) : nullptr;
    if (!target) {
        PBDebug::LogError("Shoot Error");
        return;
    }
    // The sound follows the ball being played when the arrow lands, not the one it was shot for.
    Ref<MiniGameController> self = this;
    // Assigned rather than added, so a cell struck by several balls keeps one hook. The reference
    // is checked on landing, since the controller may be destroyed while the arrow flies.
    target->FirstHittedAction = [self] {
        MiniGameController* controller = self.Get();
        MiniGameAudiosController* a = controller ? controller->m_Audio.Get() : nullptr;
        if (a) a->PlayAudioEffect(controller->m_InSqueezeShoot ? a->sound_NomberHitFinal : a->sound_NumberHitNormal);
    };
    ReadyToShootNumberGrid(target);
}

void MiniGameController::ReadyToShootNumberGrid(MiniGameNumberGrid* target) {
    MiniGameAngelController* angel = m_Angel.Get();
    if (m_InSqueezeShoot) {
        if (angel) angel->PlaySqueezeShoot();
        PlayEffect(&MiniGameAudiosController::sound_AngelArcheryFinal);
    } else {
        if (angel) angel->PlayNormalShoot();
        PlayEffect(&MiniGameAudiosController::sound_AngelArcheryNormal);
    }
    // Without an angel nothing reports the release, so no arrow is created; the archery sound has
    // already been started.
    if (!angel) return;
    Ref<MiniGameController> self = this;
    Ref<MiniGameNumberGrid> cell = target;
    Ref<MiniGameAngelController> archer = angel;
    // The angel calls this at the release point of its animation. Controller, cell and angel are
    // each looked up again then, as any of them may be gone.
    angel->OnAngelShoot = [self, cell, archer] {
        if (MiniGameController* controller = self.Get())
            if (MiniGameNumberGrid* c = cell.Get()) controller->ShootArrow(c);
        // Emptied after use, so one prepared shot gives one arrow. It stands last because it drops
        // the stored closure and its captures.
        if (MiniGameAngelController* a = archer.Get()) a->OnAngelShoot = {};
    };
}

void MiniGameController::ShootArrow(MiniGameNumberGrid* target) {
    if (MiniGameArrowContainner* arrows = m_ArrowContainner.Get()) arrows->CreateArrow(target);
    PlayEffect(&MiniGameAudiosController::sound_ArrowFlyFinal);
}

// Both texts move along a straight line from start to end: from 10 to 50 a value of 0.5 shows 30.
// The score line interpolates between the two converted credit counts and cuts the result to a
// whole number.
void MiniGameController::OnCreditRolling(float value) {
    const auto from = static_cast<float>(m_CurrentCredit);
    const float to = static_cast<float>(m_CurrentCredit + Decimal(m_currentWinnerMoney));
    if (TextMesh* credit = m_CreditText.Get()) credit->text = "-" + FloatToMoneyStringForN2(from + (to - from) * value);
    const auto creditFrom = static_cast<float>(MonveyToCreditForDenom(m_CurrentCredit));
    const auto creditTo = static_cast<float>(MonveyToCreditForDenom(m_CurrentCredit + Decimal(m_currentWinnerMoney)));
    if (TextMesh* score = m_ScoreText.Get())
        score->text = IntToMoneyString(static_cast<int32_t>(creditFrom + (creditTo - creditFrom) * value));
}

// The last text is written from the Decimal sum, so float rounding in the rolling steps does not
// remain on screen.
void MiniGameController::OnCreditRollingFinish() {
    if (TextMesh* credit = m_CreditText.Get())
        credit->text = "-" + DecimalToMoneyStringForN2(m_CurrentCredit + Decimal(m_currentWinnerMoney));
}

// Passes the background tween's colour on to the animated sprite, and wakes the sprite's object on
// the first update if it is still hidden.
void MiniGameController::OnWinBackgroundColor(Color color) {
    SpriteSheetAnimation* animation = m_WinBackgroundAnimation.Get();
    if (!animation) return;
    if (!animation->gameObject()->activeSelf()) animation->gameObject()->SetActive(true);
    if (SpriteRenderer* sprite = animation->GetComponent<SpriteRenderer>()) sprite->color = color;
}

void MiniGameController::ReportMissingViews() const {
    std::string missing;
    auto check = [&missing](bool present, const char* field) {
        if (!present) missing += (missing.empty() ? "" : ", ") + std::string(field);
    };
    check(bool(m_CardGrid), "m_CardGrid");
    check(bool(m_Angel), "m_Angel");
    check(bool(m_ArrowContainner), "m_ArrowContainner");
    check(bool(m_WinnerBoard), "m_WinnerBoard");
    check(bool(m_Audio), "m_Audio");
    check(bool(m_Ranking), "m_Ranking");
    check(bool(m_PoolNumber), "m_PoolNumber");
    check(bool(m_ForceBalck), "m_ForceBalck");
    check(bool(m_CreditText), "m_CreditText");
    check(bool(m_ScoreText), "m_ScoreText");
    // The show runs without what is missing; one line names all of it.
    if (!missing.empty()) Log::Error("MiniGameController", "\"" + gameObject()->name() + "\" lacks " + missing);
}

// An expired model counts as not holding, so the winner show's wait loop ends instead of running
// forever.
bool MiniGameController::ModelHolds() const {
    const std::shared_ptr<IMiniGameModel> model = model_.lock();
    return model && (model->bIsLock() || model->bIsServerError());
}

void MiniGameController::WinnerAction() { StartCoroutine(PlayWinnerProcess()); }
void MiniGameController::LosserActiion() { StartCoroutine(PlayLoserProcess()); }

// Each stage fetches its views again after a wait, since they may have been destroyed meanwhile; a
// pointer kept across a suspension could dangle.
Coroutine MiniGameController::PlayWinnerProcess() {
    RevertPlayTweenColor(m_SqueezeBackground);
    if (MiniGameAngelController* angel = m_Angel.Get()) angel->PlayCheer();
    if (MiniGameWinnerBoard* board = m_WinnerBoard.Get()) board->PlayAllTarget();
    if (MiniGameCardGridContainner* grid = m_CardGrid.Get()) grid->CloseAllGrid();
    if (MiniGameArrowContainner* arrows = m_ArrowContainner.Get()) arrows->ResetAllArrow();
    PlayEffect(&MiniGameAudiosController::sound_AngelSmile);
    PlayEffect(&MiniGameAudiosController::Sound_MiniGameAllTargetOS);
    if (MiniGameAudiosController* audio = m_Audio.Get()) audio->StopBGM();
    co_yield WaitForSeconds(2.2f);

    if (MiniGameWinnerBoard* board = m_WinnerBoard.Get()) board->PlayWinnerBoard();
    PlayTweenColor(m_NormalBackground);
    if (CustomTweenColor* win = m_WinBackground.Get()) win->Play(false);
    if (SpriteSheetAnimation* animation = m_WinBackgroundAnimation.Get()) {
        animation->gameObject()->SetActive(true);
        animation->Play(m_WinBackgroundClip);
    }
    RevertPlayTweenColor(m_SqueezeBackground);
    if (MiniGameAngelController* angel = m_Angel.Get()) angel->PlayWinner();
    // Clip lengths are read into locals first: no temporary may live across a suspension.
    const float smile = ClipLength(&MiniGameAudiosController::sound_AngelSmile);
    // The smile clip began with the show and 2.2 seconds have passed: a 3 second clip leaves 0.8
    // to wait. A shorter or missing clip gives 0 through the max.
    co_yield WaitForSeconds(std::max(0.0f, smile - 2.2f));

    const float scoring = ClipLength(&MiniGameAudiosController::sound_MiniGameScoring);
    PlayEffect(&MiniGameAudiosController::sound_MiniGameScoring);
    // The board receives the scoring clip's length, the same time the coroutine waits next, so
    // count and sound can end together.
    if (MiniGameWinnerBoard* board = m_WinnerBoard.Get()) board->PlayRolling(m_currentWinnerMoney, scoring);
    co_yield WaitForSeconds(scoring);

    // Starts the tween whose updates Start hooked to OnCreditRolling; m_CurrentCredit and the won
    // amount must be set by now.
    if (CustomTweenFloat* rolling = m_CreditRolling.Get()) rolling->Play(false);
    const float scoringEnd = ClipLength(&MiniGameAudiosController::sound_MiniGameScoringEnd);
    PlayEffect(&MiniGameAudiosController::sound_MiniGameScoringEnd);
    co_yield WaitForSeconds(scoringEnd);

    while (ModelHolds()) co_yield WaitForSeconds(0.3f);
    co_yield WaitForSeconds(1.5f);

    if (CustomTweenColor* cover = m_ForceBalck.Get()) cover->Play(false);
    // Called when the cover starts to play, two seconds before the object is destroyed, so the
    // callback still finds a living controller.
    if (OnPlayOver) OnPlayOver();
    co_yield WaitForSeconds(2.0f);
    Object::Destroy(gameObject());
}

// The same closing steps as the winner show, after a fixed three seconds and without waiting for
// the model.
Coroutine MiniGameController::PlayLoserProcess() {
    RevertPlayTweenColor(m_NormalBackground);
    RevertPlayTweenColor(m_SqueezeBackground);
    if (MiniGameAngelController* angel = m_Angel.Get()) angel->PlayLoser();
    co_yield WaitForSeconds(3.0f);
    if (CustomTweenColor* cover = m_ForceBalck.Get()) cover->Play(false);
    if (OnPlayOver) OnPlayOver();
    co_yield WaitForSeconds(2.0f);
    Object::Destroy(gameObject());
}

void MiniGameController::Reset() {
    // Set directly instead of through ChangeState, so the Idle entry action does not run.
    m_State = EMiniGameState::Idle;
    // A show still in progress has to stop here; it would otherwise resume after the reset and
    // destroy the object.
    StopAllCoroutines();
    testCardNumList.clear();
    testShootNumList.clear();
    if (MiniGameAngelController* angel = m_Angel.Get()) angel->Reset();
    if (MiniGameArrowContainner* arrows = m_ArrowContainner.Get()) arrows->ResetAllArrow();
    if (MiniGameCardGridContainner* grid = m_CardGrid.Get()) grid->Reset();
    if (MiniGameWinnerBoard* board = m_WinnerBoard.Get()) board->Reset();
    RevertPlayTweenColor(m_NormalBackground);
    if (CustomTweenColor* win = m_WinBackground.Get()) win->RevertPlay(false);
    RevertPlayTweenColor(m_SqueezeBackground);
    m_ShootNumberFormServer.clear();
    m_InSqueezeShoot = false;
}

// Draws from min up to but not including max until the value is not in the list. At least one
// value of that range must be free, or the loop never ends.
int32_t MiniGameController::RandomNumber(int32_t min, int32_t max, const std::vector<int32_t>& list) {
    int32_t number = 0;
    do {
        number = Random::Global().Next(min, max);
    } while (std::find(list.begin(), list.end(), number) != list.end());
    return number;
}

void MiniGameController::TestCreateCardNumber() {
    testCardNumList.clear();  // fifteen distinct draws from fifteen values: a second fill would never end
    for (int32_t i = 0; i < 15; ++i) testCardNumList.push_back(RandomNumber(0, 15, testCardNumList));
}

// Draws 33 different numbers from 0 to 54, which leaves 22 unused, so the redraws come to an end.
// The result takes the place of the numbers given by SetShootNumber.
void MiniGameController::TestCreateTestShootNumber() {
    testShootNumList.clear();
    for (int32_t i = 0; i < 33; ++i) testShootNumList.push_back(RandomNumber(0, 55, testShootNumList));
    m_ShootNumberFormServer = testShootNumList;
}

void MiniGameController::TestNextPlay() { ChangeState(static_cast<EMiniGameState>(static_cast<int32_t>(m_State) + 1)); }

// A short ending that reports OnPlayOver after one second but, unlike PlayLoserProcess, neither
// covers the screen nor destroys the object.
Coroutine MiniGameController::TestPlayLoser() {
    RevertPlayTweenColor(m_SqueezeBackground);
    if (MiniGameAudiosController* audio = m_Audio.Get()) audio->StopBGM();
    co_yield WaitForSeconds(1.0f);
    if (OnPlayOver) OnPlayOver();
}

}  // namespace Korvane::Bingo::Common
