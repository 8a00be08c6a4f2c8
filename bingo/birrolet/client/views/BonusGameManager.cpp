#include "bingo/birrolet/client/views/BonusGameManager.h"

#include "bingo/base/PBDebug.h"
#include "bingo/base/StateData.h"
#include "bingo/birrolet/client/BonusStates.h"
#include "bingo/birrolet/client/views/BonusMainCardController.h"
#include "bingo/birrolet/client/views/BonusStickTextureEffect.h"
#include "bingo/birrolet/model/IBonusResultSet.h"
#include "bingo/birrolet/model/PBBonusCard.h"
#include "bingo/birrolet/model/PatternBingoManager.h"
#include "bingo/common/client/PBController.h"
#include "bingo/common/client/views/BonusPatternManager.h"
#include "bingo/common/client/views/BonusRollingWinOnRoundController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/CameraShake.h"
#include "engine/render/TextMesh.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/NetFormat.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "ui/effects/SequenceController.h"

#include <algorithm>

namespace Korvane::Bingo::Birrolet {

ENGINE_TYPE(BonusGameManager, "Korvane.Bingo.Birrolet.BonusGameManager") {
    type.Base<engine::Behaviour>()
        .Field("m_BonusHint", &BonusGameManager::m_BonusHint)
        .Field("m_BonusStartButton", &BonusGameManager::m_BonusStartButton)
        .Field("RoundText", &BonusGameManager::RoundText)
        .Field("WinText", &BonusGameManager::WinText)
        .Field("BigBallText", &BonusGameManager::BigBallText)
        .Field("m_CardManager", &BonusGameManager::m_CardManager)
        .Field("m_PatternManager", &BonusGameManager::m_PatternManager)
        .Field("m_RollingWinOnRound", &BonusGameManager::m_RollingWinOnRound)
        .Field("m_PatternAudioClips", &BonusGameManager::m_PatternAudioClips)
        .Field("BGM", &BonusGameManager::BGM)
        .Field("m_ResultPanel", &BonusGameManager::m_ResultPanel)
        .Field("m_BonusWinText", &BonusGameManager::m_BonusWinText)
        .Field("m_GameWinText", &BonusGameManager::m_GameWinText)
        .Field("m_TotalWinText", &BonusGameManager::m_TotalWinText)
        .Field("m_AudioSource", &BonusGameManager::m_AudioSource)
        .Field("m_BonusResultClip", &BonusGameManager::m_BonusResultClip)
        .Field("m_ExpandingBallEffect", &BonusGameManager::m_ExpandingBallEffect)
        .Field("The5thExpandingBallEffect", &BonusGameManager::The5thExpandingBallEffect)
        .Field("BurningObject", &BonusGameManager::BurningObject)
        .Field("The5thBurningObject", &BonusGameManager::The5thBurningObject)
        .Field("m_CameraShake", &BonusGameManager::m_CameraShake)
        .Field("ShakeStrength", &BonusGameManager::ShakeStrength)
        .Field("BurningVibrato", &BonusGameManager::BurningVibrato)
        .Field("m_SpecialHitEffect", &BonusGameManager::m_SpecialHitEffect)
        .Field("BallInterval", &BonusGameManager::BallInterval)
        .Field("MovingDuration", &BonusGameManager::MovingDuration)
        .Method("OnButtonClick", &BonusGameManager::OnButtonClick)
        .Method("OnMachineLock", &BonusGameManager::OnMachineLock)
        .Method("SetPauseGame", &BonusGameManager::SetPauseGame);
}

namespace {
using Client::GameState;
using Client::PBController;
using RIZori::Birrolet::IBonusResultSet;
using RIZori::Birrolet::PBBonusCard;

const RIZori::Birrolet::PatternBingoManager* Model() {
    return dynamic_cast<const RIZori::Birrolet::PatternBingoManager*>(RIZori::PatternBingoModel::Current());
}
int32_t Bet() {
    const RIZori::PatternBingoModel* model = RIZori::PatternBingoModel::Current();
    return model ? model->iBet() : 0;
}
}  // namespace

BonusGameManager::BonusGameManager() = default;
// A copy (a prefab's instance) builds its own machine when it wakes.
BonusGameManager::BonusGameManager(const BonusGameManager& other)
    : engine::Behaviour(other),
      m_BonusHint(other.m_BonusHint),
      m_BonusStartButton(other.m_BonusStartButton),
      RoundText(other.RoundText),
      WinText(other.WinText),
      BigBallText(other.BigBallText),
      m_CardManager(other.m_CardManager),
      m_PatternManager(other.m_PatternManager),
      m_RollingWinOnRound(other.m_RollingWinOnRound),
      m_PatternAudioClips(other.m_PatternAudioClips),
      BGM(other.BGM),
      m_ResultPanel(other.m_ResultPanel),
      m_BonusWinText(other.m_BonusWinText),
      m_GameWinText(other.m_GameWinText),
      m_TotalWinText(other.m_TotalWinText),
      m_AudioSource(other.m_AudioSource),
      m_BonusResultClip(other.m_BonusResultClip),
      m_ExpandingBallEffect(other.m_ExpandingBallEffect),
      The5thExpandingBallEffect(other.The5thExpandingBallEffect),
      BurningObject(other.BurningObject),
      The5thBurningObject(other.The5thBurningObject),
      m_CameraShake(other.m_CameraShake),
      ShakeStrength(other.ShakeStrength),
      BurningVibrato(other.BurningVibrato),
      m_SpecialHitEffect(other.m_SpecialHitEffect),
      BallInterval(other.BallInterval),
      MovingDuration(other.MovingDuration) {}
BonusGameManager::~BonusGameManager() = default;

void BonusGameManager::Awake() {
    if (!m_CardManager) engine::Log::Error("BonusGameManager", "the bonus card (m_CardManager) is not linked");
    SetUp();
    SubscribeSequences(true);
    if (engine::TextMesh* ball = BigBallText.Get()) {
        bigBallHome_ = ball->transform()->localPosition();
        bigBallScale_ = ball->transform()->localScale();
    }
    SetEnabled(false);
}

void BonusGameManager::OnDestroy() {
    SubscribeSequences(false);
    engine::Tweens::Kill(this);
}

void BonusGameManager::SubscribeSequences(bool subscribe) {
    using Handler = engine::Delegate<void(const std::string&)>;
    const Handler callback = Handler::Bind(this, &BonusGameManager::ExpandingBallEffectCallBackEventHandler);
    const Handler complete = Handler::Bind(this, &BonusGameManager::ExpandingBallEffectOnCompleteHandler);
    for (SequenceController* sequence : {m_ExpandingBallEffect.Get(), The5thExpandingBallEffect.Get()}) {
        if (!sequence) continue;
        if (subscribe) {
            sequence->HandleOnSequenceCallBack.Add(callback);
            sequence->HandleOnSequenceComplete.Add(complete);
        } else {
            sequence->HandleOnSequenceCallBack.Remove(callback);
            sequence->HandleOnSequenceComplete.Remove(complete);
        }
    }
}

void BonusGameManager::SetUp() {
    m_FSM = std::make_shared<Client::GameStateBase::Machine>();
    m_IdleState = std::make_shared<BonusIdleState>(GameState::BonusIdle, *this);
    m_PlayState = std::make_shared<BonusPlayState>(GameState::BonusPlay, *this);
    m_FinishState = std::make_shared<BonusFinishState>(GameState::BonusFinish, *this);
    const struct {
        std::shared_ptr<Client::GameStateBase> state;
        std::vector<GameState> from, exits;
    } rows[] = {
        {m_IdleState, {GameState::BonusFinish}, {GameState::BonusPlay}},
        {m_PlayState, {GameState::BonusIdle}, {GameState::BonusFinish}},
        {m_FinishState, {GameState::BonusPlay}, {GameState::BonusIdle}},
    };
    for (const auto& row : rows) {
        row.state->SetrefFSM(m_FSM.get());
        m_FSM->AddState(row.state->iState(),
                        StateData<GameState>(row.state->iState(), row.from, row.exits, GameState::None, row.state));
    }
    m_FSM->SetInitialState(GameState::BonusIdle);
}

GameState BonusGameManager::CurrentBonusState() const { return m_FSM ? m_FSM->CurrentState() : GameState::None; }

PBController* BonusGameManager::Controller() {
    if (!controller_) controller_ = engine::Object::FindObjectOfType<PBController>();
    return controller_.Get();
}

void BonusGameManager::Update() {
    if (!m_FSM || PBController::MachineLock() || !m_bPlayingGame) return;
    const PBController* controller = Controller();
    if (controller && controller->CurrentScene() != Client::SCENE_ID::BONUS) return;
    Client::GameStateBase* state = nullptr;
    for (Client::GameStateBase* s : {static_cast<Client::GameStateBase*>(m_IdleState.get()),
                                     static_cast<Client::GameStateBase*>(m_PlayState.get()),
                                     static_cast<Client::GameStateBase*>(m_FinishState.get())})
        if (s->iState() == m_FSM->CurrentState()) state = s;
    if (!state) return;
    // The scene change has ended: the idle state's hint runs its second.
    if (state == m_IdleState.get()) m_IdleState->PlayBonusHint();
    if (engine::Input::GetMouseButtonDown(0)) state->Action(Client::InputAction::Bet);
    state->UpdateState();
}

void BonusGameManager::LateUpdate() {
    if (m_bPlayingGame && m_bPauseFlag)
        PauseBonueGame();
    else if (!m_bPlayingGame && !m_bPauseFlag)
        ResumeBonusGame();
}

void BonusGameManager::OnMachineLock(bool value) {
    if (!isActiveAndEnabled() || IsResultShowing()) return;
    if (value) {
        // The music source says whether the game is sounding at all.
        const engine::AudioSource* music = GetComponent<engine::AudioSource>();
        if (engine::AudioSource* source = m_AudioSource.Get(); music && music->isPlaying() && source) {
            source->Pause();
            m_PauseingAudio = m_AudioSource;
        }
    } else if (engine::AudioSource* paused = m_PauseingAudio.Get()) {
        paused->UnPause();
        m_PauseingAudio = {};
    }
    m_bPauseFlag = value;
}

SequenceController* BonusGameManager::PlayingSequence() const {
    for (SequenceController* sequence : {m_ExpandingBallEffect.Get(), The5thExpandingBallEffect.Get()})
        if (sequence && sequence->IsPlaying()) return sequence;
    return nullptr;
}

void BonusGameManager::PauseBonueGame() {
    m_bPlayingGame = false;
    if (engine::AudioSource* source = m_AudioSource.Get(); source && source->isPlaying()) {
        source->Pause();
        m_bPlayingAudio = true;
    }
    if (SequenceController* sequence = PlayingSequence()) sequence->Pause();
    engine::Tweens::Pause(this);
    if (BonusMainCardController* card = m_CardManager.Get()) card->PauseCellAnimation(false);
    if (BonusStickTextureEffect* effect = m_SpecialHitEffect.Get(); effect && effect->gameObject()->activeSelf())
        effect->SetEnabled(false);
    // The board's blinking holds with the game.
    if (Client::BonusPatternManager* board = m_PatternManager.Get()) board->SetEnabled(false);
}

void BonusGameManager::ResumeBonusGame() {
    if (m_bPlayingAudio) {
        if (engine::AudioSource* source = m_AudioSource.Get()) source->UnPause();
        m_bPlayingAudio = false;
    }
    for (SequenceController* sequence : {m_ExpandingBallEffect.Get(), The5thExpandingBallEffect.Get()})
        if (sequence && sequence->state() == SequenceController::SequenceState::Pause) sequence->Resume();
    engine::Tweens::Play(this);
    if (BonusMainCardController* card = m_CardManager.Get()) card->ResumeCellAnimation();
    if (BonusStickTextureEffect* effect = m_SpecialHitEffect.Get(); effect && effect->gameObject()->activeSelf())
        effect->SetEnabled(true);
    if (Client::BonusPatternManager* board = m_PatternManager.Get()) board->SetEnabled(true);
    m_bPlayingGame = true;
}

void BonusGameManager::BeginPlayGround(int32_t iCardID, int32_t iAccumulationWon) {
    m_iCurrentCardID = iCardID;
    m_iAccumulationWon = iAccumulationWon;
    m_iCurrentRound = 0;
    m_iCurrentBall = 0;
    m_iCurrentWinNumber = 0;
    m_iBonusWinNumber = 0;
    m_iExpandingColumn = -1;
    m_iBigBall = 0;
    m_iCurrentHitBall = -1;
    if (m_ResultPanel) m_ResultPanel->SetActive(false);
    if (BonusStickTextureEffect* effect = m_SpecialHitEffect.Get()) effect->FinishEffect();
    const RIZori::Birrolet::PatternBingoManager* model = Model();
    if (!model || !model->GetBonusResultSetByCardID(iCardID))
        engine::Log::Error("BonusGameManager", "no bonus result for card " + std::to_string(iCardID));
    m_ary_bMarked.fill(false);
    m_ary_iCellNumber.fill(0);
    if (Client::BonusPatternManager* board = m_PatternManager.Get()) board->ResetHitPatterns(Bet());
    if (Client::BonusRollingWinOnRoundController* rolling = m_RollingWinOnRound.Get()) rolling->EndRolling();
    if (BonusMainCardController* card = m_CardManager.Get()) {
        card->iCardID = iCardID;
        card->Clean(true);
    }
    SetRoundData();
    if (m_FSM && m_FSM->CurrentState() != GameState::BonusIdle) m_FSM->ChangeCurrentStateTo(GameState::BonusIdle);
    ShowCard();
    ShowWin();
    SetEnabled(true);
}

void BonusGameManager::RecoverToSomeRound(int32_t iRound) {
    iRound = std::clamp(iRound, 0, kRounds);
    m_iCurrentRound = iRound;
    m_iCurrentWinNumber = 0;
    for (int32_t r = 0; r < iRound; ++r) m_iCurrentWinNumber += RoundWon(r);
    SetRoundData();
    ShowWin();
    if (!m_FSM) return;
    if (iRound == 0) {
        if (m_FSM->CurrentState() != GameState::BonusIdle) m_FSM->ChangeCurrentStateTo(GameState::BonusIdle);
        m_IdleState->PlayBonusHint();
    } else {
        m_FSM->ChangeCurrentStateTo(GameState::BonusPlay);
    }
}

void BonusGameManager::SwitchBGM(bool on) {
    engine::AudioSource* source = GetComponent<engine::AudioSource>();
    if (!source) return;
    if (on && BGM) {
        source->SetClip(BGM);
        source->Play();
    } else {
        source->Stop();
    }
}

void BonusGameManager::FinishBonusGame() {
    SwitchBGM(false);
    SetEnabled(false);
    IBonusGameManager::FinishBonusGame();
}

void BonusGameManager::OnButtonClick() {
    if (m_FSM && m_FSM->CurrentState() == GameState::BonusIdle && m_IdleState->IsShowedBonusHint())
        m_IdleState->PlayBonus();
}

void BonusGameManager::ShowHint(bool shown) {
    if (m_BonusHint) m_BonusHint->SetActive(shown);
}

void BonusGameManager::ShowStartButton(bool shown) {
    if (m_BonusStartButton) m_BonusStartButton->SetActive(shown);
}

// Asked of the live model each time: a released model leaves no result behind to read.
const IBonusResultSet* BonusGameManager::BonusResult() const {
    const RIZori::Birrolet::PatternBingoManager* model = Model();
    return model ? model->GetBonusResultSetByCardID(m_iCurrentCardID) : nullptr;
}

const PBBonusCard* BonusGameManager::RoundCard() const {
    const IBonusResultSet* result = BonusResult();
    if (!result || m_iCurrentRound < 1 || m_iCurrentRound > kRounds) return nullptr;
    return result->GetEachRoundDataByRound(m_iCurrentRound - 1);
}

int32_t BonusGameManager::RoundWon(int32_t round) const {
    const IBonusResultSet* result = BonusResult();
    if (!result || round < 0 || round >= kRounds) return 0;
    return result->GetEachRoundWon()[static_cast<size_t>(round)] * Bet();
}

// The card of round index m_iCurrentRound, before the round's refresh counts it.
void BonusGameManager::SetRoundData() {
    BonusMainCardController* card = m_CardManager.Get();
    const IBonusResultSet* result = BonusResult();
    if (!card || !result || m_iCurrentRound < 0 || m_iCurrentRound >= kRounds) return;
    card->SetCurrentRoundCardData(m_iCurrentRound, result->GetEachRoundDataByRound(m_iCurrentRound));
    card->ChangeCardNumber();
}

void BonusGameManager::RefreshBalls() {
    if (m_iCurrentRound >= kRounds) return;
    SetRoundData();
    if (BonusMainCardController* card = m_CardManager.Get()) card->Clean(true);
    ++m_iCurrentRound;
    m_iCurrentHitBall = -1;
    m_iCurrentBall = 0;
    m_fBallTime = 0;
    m_iExpandingColumn = -1;
    m_iCurrentExpandingBallIndex = -1;
    m_inHitCenterCount = 0;
    // A flight cut short by the round's end still puts the big ball back.
    engine::Tweens::Kill(this);
    if (bigBallOut_) FinishMoving();
    ShowExpendEffectOver();
    m_ary_bMarked.fill(false);
    if (const PBBonusCard* card = RoundCard()) m_ary_iCellNumber = card->ary_iCardNumber();
    ShowCard();
    ShowWin();
}

bool BonusGameManager::PlayBall(float deltaTime) {
    if (m_iCurrentHitBall >= 0) {
        // An expanding ball is called once its column has expanded.
        if (!ballCalled_) CallBall();
        if (m_iCurrentHitBall >= 0 && CheckResumeBall()) ReleaseBall();
        return false;
    }
    if (m_iCurrentBall >= kBallsInRound) return false;
    m_fBallTime += deltaTime;
    if (m_fBallTime < BallInterval) return false;
    m_fBallTime = 0;
    const PBBonusCard* card = RoundCard();
    const IBonusResultSet* result = BonusResult();
    const auto* numbers = result ? result->GetEachRoundNumbersByRound(m_iCurrentRound - 1) : nullptr;
    const size_t seq = static_cast<size_t>(m_iCurrentBall++);
    m_iBigBall = numbers ? (*numbers)[seq] : 0;
    for (size_t cell = 0; cell < m_ary_iCellNumber.size(); ++cell)
        if (m_iBigBall > 0 && m_ary_iCellNumber[cell] == m_iBigBall) m_ary_bMarked[cell] = true;
    bool expands = false;
    if (card && card->ary_bHasExpanding()[seq]) {
        m_iExpandingColumn = card->ary_iExpandingColumnIdx()[seq];
        expands = m_iExpandingColumn >= 0 && m_iExpandingColumn < 5;
        if (expands) {
            m_iCurrentExpandingBallIndex = static_cast<int32_t>(seq);
            ++m_inHitCenterCount;
        }
    }
    // The blink of the last ball's pattern ends as the next ball goes.
    if (BonusMainCardController* view = m_CardManager.Get()) view->SetbIsBlinkHitPattern(false);
    m_iCurrentHitBall = static_cast<int32_t>(seq);
    ballCalled_ = false;
    shownPatterns_ = 0;
    if (!expands) CallBall();
    ShowCard();
    return expands;
}

// The ball's number is called: the card shows its scenario, and its patterns, if any, begin.
void BonusGameManager::CallBall() {
    ballCalled_ = true;
    const PBBonusCard* card = RoundCard();
    if (card && !card->ary2_iCandidateWPID()[static_cast<size_t>(m_iCurrentHitBall)].empty()) {
        ShowNextPattern();
        return;
    }
    if (BonusMainCardController* view = m_CardManager.Get()) view->ShowScenario(m_iCurrentHitBall, -1, m_iBigBall);
    if (Client::BonusRollingWinOnRoundController* rolling = m_RollingWinOnRound.Get()) rolling->EndRolling();
    ReleaseBall();
}

void BonusGameManager::ReleaseBall() {
    m_iCurrentHitBall = -1;
    if (m_iCurrentBall >= kBallsInRound) FinishRoundWin();
}

void BonusGameManager::ShowNextPattern() {
    const PBBonusCard* card = RoundCard();
    if (!card || m_iCurrentHitBall < 0 || m_iCurrentHitBall >= kBallsInRound) return;
    const auto seq = static_cast<size_t>(m_iCurrentHitBall);
    const std::vector<int32_t>& patterns = card->ary2_iCandidateWPID()[seq];
    const std::vector<int32_t>& pays = card->ary2_iCandidatePay()[seq];
    if (shownPatterns_ >= patterns.size()) return;
    const int32_t pattern = patterns[shownPatterns_];
    const int32_t pay = shownPatterns_ < pays.size() ? pays[shownPatterns_] : 0;
    ++shownPatterns_;
    m_iCurrentWinNumber += pay * Bet();
    ShowWin();
    const std::shared_ptr<engine::AudioClip> clip =
        pattern >= 0 && static_cast<size_t>(pattern) < m_PatternAudioClips.size()
            ? m_PatternAudioClips[static_cast<size_t>(pattern)]
            : nullptr;
    if (engine::AudioSource* source = m_AudioSource.Get(); source && clip) {
        source->SetClip(clip);
        source->Play();
    }
    if (Client::BonusPatternManager* board = m_PatternManager.Get()) board->HitPattern(pattern);
    if (Client::BonusRollingWinOnRoundController* rolling = m_RollingWinOnRound.Get();
        rolling && pattern >= m_ShowRollingRuleInt) {
        const RIZori::PBPattern* shape = RIZori::Birrolet::PatternBingoManager::GetPatternByID(pattern);
        // The roll ends a little before the pattern's sound.
        rolling->StartRolling(
            shape ? shape->iPrize : 0,
            (clip ? clip->length() : 0) - Client::BonusRollingWinOnRoundController::TweenOverWaitTime);
    }
    if (BonusMainCardController* view = m_CardManager.Get()) view->ShowScenario(m_iCurrentHitBall, pattern, m_iBigBall);
}

bool BonusGameManager::CheckResumeBall() {
    Client::BonusRollingWinOnRoundController* rolling = m_RollingWinOnRound.Get();
    engine::AudioSource* source = m_AudioSource.Get();
    if (source && source->isPlaying()) return false;
    if (BonusMainCardController* view = m_CardManager.Get()) view->FinishAwardEffect();
    const PBBonusCard* card = RoundCard();
    const size_t count =
        card && m_iCurrentHitBall >= 0 ? card->ary2_iCandidateWPID()[static_cast<size_t>(m_iCurrentHitBall)].size() : 0;
    // Without a source to wait on, every pattern shows at once.
    while (shownPatterns_ < count) {
        ShowNextPattern();
        if (source && source->isPlaying()) return false;
    }
    if (rolling) rolling->EndRolling();
    return true;
}

// The round's win as the results count it, once its last pattern has shown.
void BonusGameManager::FinishRoundWin() {
    m_iCurrentWinNumber = 0;
    for (int32_t r = 0; r < m_iCurrentRound; ++r) m_iCurrentWinNumber += RoundWon(r);
    ShowWin();
}

void BonusGameManager::FinishRound() {
    if (BonusMainCardController* card = m_CardManager.Get()) {
        card->StopAllShowingExpandingCellAnimation();
        card->Clean(false);
    }
}

bool BonusGameManager::IsShowingExpandingCellAnimation() const {
    const BonusMainCardController* card = m_CardManager.Get();
    return card && card->ShowingExpandingCellCount() > 0;
}

void BonusGameManager::SetExpandCell() {
    if (m_iExpandingColumn < 0 || m_iExpandingColumn >= 5) return;
    if (BonusMainCardController* card = m_CardManager.Get()) card->SetExpandCell();
    for (int32_t row = 0; row < 3; ++row) m_ary_bMarked[static_cast<size_t>(m_iExpandingColumn * 3 + row)] = true;
    ShowCard();
}

void BonusGameManager::PlayExpandingBallEffect(bool isSpeacialExpand) {
    specialExpand_ = isSpeacialExpand;
    centerEffect_ = CenterEffect::Burning;
    // The cells hold still, at their own size, while the ball burns and the column expands.
    if (BonusMainCardController* card = m_CardManager.Get()) card->PauseCellAnimation(true);
    SequenceController* sequence = (isSpeacialExpand ? The5thExpandingBallEffect : m_ExpandingBallEffect).Get();
    // Without its sequence the burning step has nothing to wait for.
    m_IsPlayingExpandingBallEffect = sequence != nullptr;
    if (sequence) sequence->Play();
}

void BonusGameManager::ExpandingBallEffectCallBackEventHandler(const std::string& info) {
    const auto shake = [](engine::GameObject* target, float strength, float seconds) {
        if (!target) return;
        auto* shaker = target->GetComponent<engine::CameraShake>();
        if (!shaker) shaker = target->AddComponent<engine::CameraShake>();
        shaker->amount = strength;
        shaker->Shake(seconds);
    };
    if (info == "BigBallBottoming") {
        shake(m_CameraShake.Get(), 5, 1);
    } else if (info == "StartShaking") {
        shake((IsToPlaySpecialHitCenter() ? The5thBurningObject : BurningObject).Get(), ShakeStrength, 0.96f);
    }
}

void BonusGameManager::ExpandingBallEffectOnCompleteHandler(const std::string&) {
    m_IsPlayingExpandingBallEffect = false;
}

bool BonusGameManager::PlayGotoCenterEffect() {
    if (m_iCurrentExpandingBallIndex < 0 || m_iExpandingColumn < 0) return false;
    centerEffect_ = CenterEffect::GotoCenter;
    engine::TextMesh* ball = BigBallText.Get();
    const BonusMainCardController* card = m_CardManager.Get();
    if (!ball || !card || !card->IsValidCellColumn(m_iExpandingColumn)) return true;
    engine::Transform* flying = ball->transform();
    engine::Tweens::Kill(this);
    flying->SetLocalPosition(bigBallHome_);
    flying->SetLocalScale(bigBallScale_);
    bigBallOut_ = true;
    bigBallArrived_ = false;
    // Measured where the bonus scene stands now: it moves with the cameras.
    const engine::Transform* parent = flying->parent();
    const engine::Vector3 centre = card->GetCenterPositon(m_iExpandingColumn);
    engine::Tweens::Sequence()
        .Append(engine::TweenLocalMove(flying, parent ? parent->InverseTransformPoint(centre) : centre, MovingDuration))
        .Join(engine::TweenScale(flying, bigBallScale_ * 0.5f, MovingDuration))
        .SetTarget(this)
        .OnComplete([this] { bigBallArrived_ = true; });
    return true;
}

bool BonusGameManager::IsPlayingGotoCenterEffect() {
    if (!IsBigBallOut()) return false;
    if (!bigBallArrived_) return true;
    FinishMoving();
    return false;
}

void BonusGameManager::FinishMoving() {
    bigBallOut_ = false;
    if (engine::TextMesh* ball = BigBallText.Get()) {
        ball->transform()->SetLocalPosition(bigBallHome_);
        ball->transform()->SetLocalScale(bigBallScale_);
    }
}

bool BonusGameManager::PlayCenterEffect() {
    if (m_iCurrentExpandingBallIndex < 0 || m_iExpandingColumn < 0) return false;
    centerEffect_ = CenterEffect::Center;
    if (BonusMainCardController* card = m_CardManager.Get()) card->PlayExpandEffect(m_iExpandingColumn);
    return true;
}

bool BonusGameManager::IsPlayingCenterEffect() const {
    const BonusMainCardController* card = m_CardManager.Get();
    return centerEffect_ == CenterEffect::Center && card && card->IsPlayingExpandEffect();
}

void BonusGameManager::ShowExpendEffectOver() {
    if (BonusMainCardController* card = m_CardManager.Get(); card && centerEffect_ != CenterEffect::None) {
        card->ResumeCellAnimation();
        if (centerEffect_ == CenterEffect::Center) card->ShowExpandingCellAnimationSprite(m_iExpandingColumn);
    }
    centerEffect_ = CenterEffect::None;
    specialExpand_ = false;
}

void BonusGameManager::ShowCard() {
    if (engine::TextMesh* text = BigBallText.Get()) text->text = m_iBigBall > 0 ? std::to_string(m_iBigBall) : "";
    if (engine::TextMesh* text = RoundText.Get())
        text->text = std::to_string(m_iCurrentRound) + "/" + std::to_string(kRounds);
}

bool BonusGameManager::IsResultShowing() const { return m_ResultPanel && m_ResultPanel->activeSelf(); }

void BonusGameManager::ShowAndPlayFinishWon() {
    if (IsResultShowing()) return;
    const IBonusResultSet* result = BonusResult();
    m_iBonusWinNumber = result ? result->TotalWon() * Bet() : 0;
    const auto show = [](engine::TextMesh* text, int64_t value) {
        if (text) text->text = engine::NetFormat::ToString(value, "#,##0");
    };
    show(m_BonusWinText.Get(), m_iBonusWinNumber);
    show(m_GameWinText.Get(), m_iAccumulationWon);
    show(m_TotalWinText.Get(), int64_t{m_iBonusWinNumber} + m_iAccumulationWon);
    // The panel shows before its sound starts.
    if (m_ResultPanel) m_ResultPanel->SetActive(true);
    if (engine::AudioSource* source = m_AudioSource.Get(); source && m_BonusResultClip) {
        source->SetClip(m_BonusResultClip);
        source->Play();
    }
}

// Without a panel in the scene there is nothing to wait for.
bool BonusGameManager::IsFinishShowWon() const {
    const engine::AudioSource* source = m_AudioSource.Get();
    return !(source && source->isPlaying()) && (!m_ResultPanel || IsResultShowing());
}

void BonusGameManager::ShowWin() {
    if (engine::TextMesh* text = WinText.Get()) text->text = std::to_string(m_iAccumulationWon + m_iCurrentWinNumber);
}

std::string BonusGameManager::Describe() const {
    // Idle takes the start once its hint has gone in the bonus scene.
    const bool armed = CurrentBonusState() == GameState::BonusIdle && m_IdleState && m_IdleState->IsShowedBonusHint();
    std::string line = "card " + std::to_string(m_iCurrentCardID + 1) + ", " +
                       bingo_detail::StateName(CurrentBonusState()) + (armed ? " (start armed)" : "") + ", round " +
                       std::to_string(m_iCurrentRound) + " of " + std::to_string(kRounds) + ", ball " +
                       std::to_string(m_iCurrentBall) + " of " + std::to_string(kBallsInRound) + ", won " +
                       std::to_string(m_iCurrentWinNumber);
    std::string cells;
    for (size_t cell = 0; cell < m_ary_iCellNumber.size(); ++cell)
        if (m_ary_iCellNumber[cell] > 0 && m_ary_bMarked[cell])
            cells += (cells.empty() ? "" : " ") + std::to_string(m_ary_iCellNumber[cell]);
    if (!cells.empty()) line += ", marked " + cells;
    if (IsResultShowing() && m_TotalWinText && m_BonusWinText && m_GameWinText)
        line += ", result: bonus " + m_BonusWinText->text + " + game " + m_GameWinText->text + " = " +
                m_TotalWinText->text + (IsFinishShowWon() ? " (closes on Play)" : "");
    static constexpr const char* kSteps[] = {"", "burns", "flies to its column", "expands its column"};
    if (centerEffect_ != CenterEffect::None)
        line += std::string(", ") + (specialExpand_ ? "the fifth expanding ball " : "the expanding ball ") +
                kSteps[static_cast<size_t>(centerEffect_)];
    else if (m_iExpandingColumn >= 0)
        line += ", column " + std::to_string(m_iExpandingColumn + 1) + " expanded";
    if (const engine::GameObject* camera = m_CameraShake.Get())
        if (const auto* shaker = camera->GetComponent<engine::CameraShake>(); shaker && shaker->secondsLeft() > 0)
            line += ", the camera shakes";
    if (!m_bPlayingGame) line += ", paused";
    return line;
}

std::vector<std::string> BonusGameManager::ViewLines() const {
    std::vector<std::string> lines;
    if (const BonusMainCardController* card = m_CardManager.Get())
        if (std::string cells = card->Describe(); !cells.empty()) lines.push_back("bonus card: " + cells);
    if (const Client::BonusPatternManager* board = m_PatternManager.Get())
        if (std::string slots = board->Describe(); !slots.empty()) lines.push_back("bonus patterns: " + slots);
    if (const Client::BonusRollingWinOnRoundController* rolling = m_RollingWinOnRound.Get())
        if (std::string value = rolling->Describe(); !value.empty()) lines.push_back("bonus round win: " + value);
    // The base game's win, copied into the bonus scene as it is entered.
    if (const engine::Transform* copy = transform()->Find("Number_Game_Win"))
        if (const auto* text = copy->gameObject()->GetComponent<engine::TextMesh>(); text && !text->text.empty())
            lines.push_back("bonus game win: " + text->text);
    return lines;
}

}  // namespace Korvane::Bingo::Birrolet
