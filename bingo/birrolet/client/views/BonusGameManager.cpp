/*
 * Runs the bonus game of one card: it deals the 35 balls of a round from a pool, waits for won
 * patterns and expanding columns, and totals wins the model has already worked out.
 * BeginPlayGround resets everything and enables the manager; Update then drives the idle, play or
 * finish state. PlayBall starts one ball at a time, and the balls report back through callbacks
 * that hold or release the others. An expanding ball burns, flies and expands its column, tracked
 * by centerEffect_. LateUpdate turns the machine lock's flag into a pause or a resume.
 */
#include "bingo/birrolet/client/views/BonusGameManager.h"

#include "bingo/base/PBDebug.h"
#include "bingo/base/StateData.h"
#include "bingo/birrolet/client/BonusStates.h"
#include "bingo/birrolet/client/views/BonusBigBall.h"
#include "bingo/birrolet/client/views/BonusMainCardController.h"
#include "bingo/birrolet/client/views/BonusPlayBall.h"
#include "bingo/birrolet/client/views/BonusStickTextureEffect.h"
#include "bingo/birrolet/model/IBonusResultSet.h"
#include "bingo/birrolet/model/PBBonusCard.h"
#include "bingo/birrolet/model/PatternBingoManager.h"
#include "bingo/common/client/PBController.h"
#include "bingo/common/client/views/BonusBaseButton.h"
#include "bingo/common/client/views/BonusHitEffect.h"
#include "bingo/common/client/views/BonusPatternManager.h"
#include "bingo/common/client/views/BonusRollingWinOnRoundController.h"
#include "engine/anim/SpriteSheetAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraShake.h"
#include "engine/render/TextMesh.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/NetFormat.h"
#include "engine/tween/Tweens.h"
#include "ui/effects/MotionBlurBingo.h"
#include "ui/effects/SequenceController.h"

#include <algorithm>
#include <charconv>

namespace Korvane::Bingo::Birrolet {

// The quoted strings are the names reflection sees, whatever the C++ members are called. A field
// added here also belongs in the copy constructor's list below: that constructor names each member
// it copies and leaves the others, such as the state machine and the ball pool, at their defaults.
ENGINE_TYPE(BonusGameManager, "Korvane.Bingo.Birrolet.BonusGameManager") {
    type.Base<engine::Behaviour>()
        .Field("m_BonusHint", &BonusGameManager::m_BonusHint)
        .Field("m_BonusStartButton", &BonusGameManager::m_BonusStartButton)
        .Field("RoundText", &BonusGameManager::RoundText)
        .Field("WinText", &BonusGameManager::WinText)
        .Field("m_RoundCount", &BonusGameManager::m_RoundCount)
        .Field("m_CurrentWinBoardText", &BonusGameManager::m_CurrentWinBoardText)
        .Field("m_CurrentWinMoneyText", &BonusGameManager::m_CurrentWinMoneyText)
        .Field("m_CardManager", &BonusGameManager::m_CardManager)
        .Field("m_PatternManager", &BonusGameManager::m_PatternManager)
        .Field("m_RollingWinOnRound", &BonusGameManager::m_RollingWinOnRound)
        .Field("m_BigBall", &BonusGameManager::m_BigBall)
        .Field("m_BallPrefab", &BonusGameManager::m_BallPrefab)
        .Field("BonusBalls", &BonusGameManager::BonusBalls)
        .Field("m_oBallSetRoot", &BonusGameManager::m_oBallSetRoot)
        .Field("m_DealBallClip", &BonusGameManager::m_DealBallClip)
        .Field("m_HitBallClip", &BonusGameManager::m_HitBallClip)
        .Field("CellRegainClip", &BonusGameManager::CellRegainClip)
        .Field("BallFlyingClip", &BonusGameManager::BallFlyingClip)
        .Field("CellExpandingClip", &BonusGameManager::CellExpandingClip)
        .Field("m_PatternAudioClips", &BonusGameManager::m_PatternAudioClips)
        .Field("BGM", &BonusGameManager::BGM)
        .Field("m_ResultPanel", &BonusGameManager::m_ResultPanel)
        .Field("m_Splash", &BonusGameManager::m_Splash)
        .Field("m_SplashBlack", &BonusGameManager::m_SplashBlack)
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
        .Field("m_HitEffect", &BonusGameManager::m_HitEffect)
        .Field("m_MotionBlurEffect", &BonusGameManager::m_MotionBlurEffect)
        .Field("m_BingoTreasure", &BonusGameManager::m_BingoTreasure)
        .Method("OnButtonClick", &BonusGameManager::OnButtonClick)
        .Method("OnMachineLock", &BonusGameManager::OnMachineLock)
        .Method("SetPauseGame", &BonusGameManager::SetPauseGame);
}

namespace {
using Client::GameState;
using Client::PBController;
using RIZori::Birrolet::IBonusResultSet;
using RIZori::Birrolet::PBBonusCard;

// Null when no model is current and also when the current one is of another type, since
// dynamic_cast then fails; one test covers both.
const RIZori::Birrolet::PatternBingoManager* Model() {
    return dynamic_cast<const RIZori::Birrolet::PatternBingoManager*>(RIZori::PatternBingoModel::Current());
}
// Without a model the bet is 0, so a win multiplied by it comes out as 0.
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
      m_RoundCount(other.m_RoundCount),
      m_CurrentWinBoardText(other.m_CurrentWinBoardText),
      m_CurrentWinMoneyText(other.m_CurrentWinMoneyText),
      m_CardManager(other.m_CardManager),
      m_PatternManager(other.m_PatternManager),
      m_RollingWinOnRound(other.m_RollingWinOnRound),
      m_BigBall(other.m_BigBall),
      m_BallPrefab(other.m_BallPrefab),
      BonusBalls(other.BonusBalls),
      m_oBallSetRoot(other.m_oBallSetRoot),
      m_DealBallClip(other.m_DealBallClip),
      m_HitBallClip(other.m_HitBallClip),
      CellRegainClip(other.CellRegainClip),
      BallFlyingClip(other.BallFlyingClip),
      CellExpandingClip(other.CellExpandingClip),
      m_PatternAudioClips(other.m_PatternAudioClips),
      BGM(other.BGM),
      m_ResultPanel(other.m_ResultPanel),
      m_Splash(other.m_Splash),
      m_SplashBlack(other.m_SplashBlack),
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
      m_HitEffect(other.m_HitEffect),
      m_MotionBlurEffect(other.m_MotionBlurEffect),
      m_BingoTreasure(other.m_BingoTreasure) {}
BonusGameManager::~BonusGameManager() = default;

// Builds the state machine and the ball pool once, hides the effects, and leaves the component
// disabled until BeginPlayGround enables it. An unlinked card is only logged, because every later
// use of m_CardManager tests it first.
void BonusGameManager::Awake() {
    if (!m_CardManager) engine::Log::Error("BonusGameManager", "the bonus card (m_CardManager) is not linked");
    if (m_SplashBlack) m_SplashBlack->SetActive(false);
    SetUp();
    CreateBallPool();
    if (Client::BonusHitEffect* hit = m_HitEffect.Get()) hit->gameObject()->SetActive(false);
    if (engine::SpriteSheetAnimation* treasure = m_BingoTreasure.Get()) {
        treasure->onComplete.Add(
            engine::Delegate<void(const std::string&)>::Bind(this, &BonusGameManager::OnBingoTreasureComplete));
        treasure->gameObject()->SetActive(false);
    }
    SubscribeSequences(true);
    SetEnabled(false);
    if (!m_MotionBlurEffect)
        if (engine::GameObject* blur = engine::GameObject::Find("CameraMotionBlur_1600*900"))
            m_MotionBlurEffect = blur->GetComponent<MotionBlurBingo>();
    if (engine::GameObject* camera = engine::GameObject::Find("CameraMain_1600*900"))
        m_Camera = camera->GetComponent<engine::Camera>();
    SwitchMotionBlur(false);
}

engine::Camera* BonusGameManager::MainCamera() const { return m_Camera.Get(); }

void BonusGameManager::SwitchMotionBlur(bool on) {
    if (MotionBlurBingo* blur = m_MotionBlurEffect.Get()) blur->SetEnabled(on);
}

void BonusGameManager::OnBingoTreasureComplete(const std::string&) {
    if (engine::SpriteSheetAnimation* treasure = m_BingoTreasure.Get()) treasure->gameObject()->SetActive(false);
}

// The 35 balls are made once and serve every round of every bonus game.
void BonusGameManager::CreateBallPool() {
    // One entry per draw position; a position without a marker stays empty, and PlayBall then
    // hands the ball a null slot.
    m_BallSetDummys.assign(static_cast<size_t>(kBallsInRound), {});
    if (engine::GameObject* root = m_oBallSetRoot.Get()) {
        engine::Transform* slots = root->transform();
        for (int32_t i = 0; i < slots->childCount(); ++i) {
            engine::Transform* slot = slots->GetChild(i);
            const std::string& name = slot->gameObject()->name();
            // The position is the text between the first underscore and the next one or the end:
            // Slot_7_a and Slot_7 both give 7. A child without an underscore is skipped silently.
            const size_t cut = name.find('_');
            if (cut == std::string::npos) continue;
            const size_t end = name.find('_', cut + 1);
            int32_t position = -1;
            const std::string digits =
                name.substr(cut + 1, end == std::string::npos ? std::string::npos : end - cut - 1);
            const auto [rest, error] = std::from_chars(digits.data(), digits.data() + digits.size(), position);
            // The whole text must be a number: from_chars stops at the first non-digit, so 12b
            // gives 12 with rest short of the end and is refused. 35 parses, but fails the range
            // check that guards the index below.
            if (error != std::errc{} || rest != digits.data() + digits.size() || position < 0 ||
                position >= kBallsInRound) {
                engine::Log::Error("BonusGameManager", "the slot marker " + name + " names no ball position 0 to 34");
                continue;
            }
            m_BallSetDummys[static_cast<size_t>(position)] = slot;
        }
    }
    engine::GameObject* prefab = m_BallPrefab.Get();
    if (!prefab || !prefab->GetComponent<BonusPlayBall>()) {
        engine::Log::Error("BonusGameManager", "the bonus scene has no ball template (m_BallPrefab)");
        return;
    }
    engine::Transform* parent = BonusBalls ? BonusBalls->transform() : prefab->transform()->parent();
    m_AllBalls.clear();
    for (int32_t i = 0; i < kBallsInRound; ++i) {
        engine::GameObject* copy = engine::Object::Instantiate(*prefab, parent);
        copy->transform()->SetPosition(prefab->transform()->position());
        copy->transform()->SetEulerAngles(prefab->transform()->eulerAngles());
        auto* ball = copy->GetComponent<BonusPlayBall>();
        // The start depth steps by 68 between three groups: balls 0 to 11 at -700, 12 to 22 at
        // -632, 23 to 34 at -564.
        ball->SetBeginPositionZ(i < 12 ? -700.0f : i < 23 ? -632.0f : -564.0f);
        copy->SetName("PlayBall_" + std::to_string(i));
        copy->SetActive(false);
        // The callbacks capture this, so OnDestroy has to empty them. Their order counts: the four
        // lambdas have the same signature, and swapped ones would still compile.
        ball->SetCallbackFunction([this](BonusPlayBall* b) { return PlayBallHitCB(b); },
                                  [this](BonusPlayBall* b) { return PlayBallReachedCB(b); },
                                  [this](BonusPlayBall* b) { return PlayNextBallCB(b); },
                                  [this](BonusPlayBall* b) { return PlayBallHitCenter(b); });
        m_AllBalls.emplace_back(ball);
    }
    prefab->SetActive(false);
}

// Lets go of what still holds this object's address or works on its audio: the sequence and
// treasure delegates, the music fade and the ball callbacks. A call arriving later would reach a
// dead manager.
void BonusGameManager::OnDestroy() {
    SubscribeSequences(false);
    if (engine::SpriteSheetAnimation* treasure = m_BingoTreasure.Get()) treasure->onComplete.RemoveAllOf(this);
    if (engine::AudioSource* music = GetComponent<engine::AudioSource>()) engine::Tweens::Kill(music);
    // A ball destroyed after its manager calls nothing.
    for (const engine::Ref<BonusPlayBall>& ball : m_AllBalls)
        if (BonusPlayBall* b = ball.Get()) b->SetCallbackFunction({}, {}, {}, {});
}

// One routine adds and removes, so both sides build the delegates from the same object and method
// and Remove can match what Add stored. The ordinary and the fifth sequence share both handlers.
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

// Wires the ring idle, play, finish and back to idle: each row names the states it is entered from
// and those it leaves for. The states receive a plain pointer to the machine and a reference to
// this manager, so both have to outlive their use by the states.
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

// Searched for on first use and cached; while none is found, each call searches again and returns
// null.
PBController* BonusGameManager::Controller() {
    if (!controller_) controller_ = engine::Object::FindObjectOfType<PBController>();
    return controller_.Get();
}

// Runs one step of the current state, and none while the machine is locked, the game is paused or
// another scene is on. A missing controller doesn't block it; only one that reports another scene
// does.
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
    // state was picked before the click, so when Action changes the state, the old one still gets
    // this frame's UpdateState and the new one waits for the next frame.
    if (engine::Input::GetMouseButtonDown(0)) state->Action(Client::InputAction::Bet);
    state->UpdateState();
}

// Acts only when the flag and the running game disagree, so a change is handled once:
// PauseBonueGame clears m_bPlayingGame and ResumeBonusGame sets it, and the condition no longer
// holds on the next frame.
void BonusGameManager::LateUpdate() {
    if (m_bPlayingGame && m_bPauseFlag)
        PauseBonueGame();
    else if (!m_bPlayingGame && !m_bPauseFlag)
        ResumeBonusGame();
}

// Holds the effect sound and the treasure at once, then only sets m_bPauseFlag; the balls and the
// rest follow in LateUpdate. With the result panel showing or the manager disabled, the call is
// ignored, so the result's sound plays on.
void BonusGameManager::OnMachineLock(bool value) {
    if (!isActiveAndEnabled() || IsResultShowing()) return;
    if (value) {
        // The music source says whether the game is sounding at all.
        const engine::AudioSource* music = GetComponent<engine::AudioSource>();
        if (engine::AudioSource* source = m_AudioSource.Get(); music && music->isPlaying() && source) {
            source->Pause();
            // Remembered so that unlocking resumes only a source that a lock has paused.
            m_PauseingAudio = m_AudioSource;
        }
    } else if (engine::AudioSource* paused = m_PauseingAudio.Get()) {
        paused->UnPause();
        m_PauseingAudio = {};
    }
    if (engine::SpriteSheetAnimation* treasure = m_BingoTreasure.Get()) {
        if (value && treasure->isPlaying())
            treasure->Pause();
        else if (!value && treasure->isPaused())
            treasure->Resume();
    }
    m_bPauseFlag = value;
}

SequenceController* BonusGameManager::PlayingSequence() const {
    for (SequenceController* sequence : {m_ExpandingBallEffect.Get(), The5thExpandingBallEffect.Get()})
        if (sequence && sequence->IsPlaying()) return sequence;
    return nullptr;
}

// The game's pause: the balls hold (unless the game already holds them), the sounds and the
// effects freeze where they are, and the card's expansion holds its frame.
void BonusGameManager::PauseBonueGame() {
    m_bPlayingGame = false;
    // The pause passes false so that m_bOriStopAllBall keeps its meaning: held by the game itself,
    // for a pattern or an expanding ball. If it is already set, the balls need no second stop, and
    // the resume leaves them held too.
    if (!m_bOriStopAllBall) StopAllBalls(false);
    if (engine::AudioSource* source = m_AudioSource.Get(); source && source->isPlaying()) {
        source->Pause();
        // Marks a sound stopped by this pause, so the resume doesn't wake one that was already
        // silent.
        m_bPlayingAudio = true;
    }
    if (SequenceController* sequence = PlayingSequence()) sequence->Pause();
    if (BonusMainCardController* card = m_CardManager.Get()) card->PauseCellAnimation(false);
    if (BonusStickTextureEffect* effect = m_SpecialHitEffect.Get(); effect && effect->gameObject()->activeSelf())
        effect->SetEnabled(false);
    if (BonusBigBall* ball = m_BigBall.Get(); ball && ball->IsShown()) ball->SetEnabled(false);
    // The board's blinking holds with the game.
    if (Client::BonusPatternManager* board = m_PatternManager.Get()) board->SetEnabled(false);
}

// Undoes PauseBonueGame piece by piece. Balls the game had held for a pattern or an expanding ball
// stay held, since ResumeAllBall would clear m_bOriStopAllBall and let them fly before the effect
// is over. m_bPlayingGame comes last, once everything moves again.
void BonusGameManager::ResumeBonusGame() {
    if (m_bPlayingAudio) {
        if (engine::AudioSource* source = m_AudioSource.Get()) source->UnPause();
        m_bPlayingAudio = false;
    }
    if (!m_bOriStopAllBall) ResumeAllBall();
    for (SequenceController* sequence : {m_ExpandingBallEffect.Get(), The5thExpandingBallEffect.Get()})
        if (sequence && sequence->state() == SequenceController::SequenceState::Pause) sequence->Resume();
    if (BonusMainCardController* card = m_CardManager.Get()) card->ResumeCellAnimation();
    if (BonusStickTextureEffect* effect = m_SpecialHitEffect.Get(); effect && effect->gameObject()->activeSelf())
        effect->SetEnabled(true);
    if (BonusBigBall* ball = m_BigBall.Get(); ball && ball->IsShown()) ball->SetEnabled(true);
    if (Client::BonusPatternManager* board = m_PatternManager.Get()) board->SetEnabled(true);
    m_bPlayingGame = true;
}

// Starts the bonus game for one card, with the win of the base game carried in iAccumulationWon. A
// missing result is logged and the game goes on without round data, RoundWon giving 0. The manager
// is enabled last, so that Update first runs on a complete reset.
void BonusGameManager::BeginPlayGround(int32_t iCardID, int32_t iAccumulationWon) {
    if (m_SplashBlack) m_SplashBlack->SetActive(true);
    m_iCurrentCardID = iCardID;
    m_iAccumulationWon = iAccumulationWon;
    m_iCurrentWinNumber = 0;
    m_iBonusWinNumber = 0;
    m_iExpandingColumn = -1;
    if (m_ResultPanel) m_ResultPanel->SetActive(false);
    if (BonusStickTextureEffect* effect = m_SpecialHitEffect.Get()) effect->FinishEffect();
    if (BonusBigBall* ball = m_BigBall.Get()) ball->FinishMoving();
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
    m_iCurrentRound = 0;
    m_iCurrentPlayBallIndex = -1;
    // Passing true goes back to round 0 and loads its numbers onto the card without counting the
    // round as begun, so ShowCard below prints round 0.
    RefreshBalls(true);
    if (m_FSM && m_FSM->CurrentState() != GameState::BonusIdle) m_FSM->ChangeCurrentStateTo(GameState::BonusIdle);
    ShowCard();
    ShowWin();
    // Given as 1 because m_iCurrentRound stays 0 until RefreshBalls(false) raises it.
    ShowRoundCount(1);
    if (m_Splash) m_Splash->SetActive(false);
    SetEnabled(true);
}

// Puts the game back at a recorded round. For a valid iRound of 2 the wins of rounds 0 and 1 are
// summed and the display reads 3, while m_iCurrentRound stays 2, so that the next
// RefreshBalls(false) loads index 2 and then counts it as round 3. Round 0 has no wins to restore
// and waits at the start instead.
void BonusGameManager::RecoverToSomeRound(int32_t iRound) {
    // Records of a card's last round (written by earlier versions at its end) replay that round.
    iRound = std::clamp(iRound, 0, kRounds - 1);
    if (m_FSM) {
        if (iRound == 0) {
            if (m_FSM->CurrentState() != GameState::BonusIdle) m_FSM->ChangeCurrentStateTo(GameState::BonusIdle);
            m_IdleState->PlayBonusHint();
            m_IdleState->SendIdleProtocal();
        } else {
            m_FSM->ChangeCurrentStateTo(GameState::BonusPlay);
            ShowHint(false);
            ShowStartButton(false);
        }
    }
    m_iCurrentRound = iRound;
    m_iCurrentWinNumber = 0;
    for (int32_t r = 0; r < iRound; ++r) m_iCurrentWinNumber += RoundWon(r);
    ShowWin();
    ShowRoundCount(iRound + 1);
}

// With one argument, off means a full stop: false goes in for isPause too, so the music isn't kept
// running silently.
void BonusGameManager::SwitchBGM(bool on) { SwitchBGM(on, on); }

// Turning on restarts nothing that already plays: the clip and Play are touched only when needed,
// and the fade raises the volume from where it is. Turning off either fades to silence with the
// source still running, or stops it. The silent run matters to OnMachineLock, which reads
// isPlaying on this source.
void BonusGameManager::SwitchBGM(bool value, bool isPause) {
    engine::AudioSource* source = GetComponent<engine::AudioSource>();
    if (!source) return;
    const auto fadeTo = [source](float volume) {
        // Two fades must not fight over the volume, so the running one is killed first. The target
        // set below makes it findable, here and in OnDestroy.
        engine::Tweens::Kill(source, true);
        // The tween holds a Ref, not the bare pointer: should it outlive the source, it reads 0
        // and writes nothing.
        engine::Ref<engine::AudioSource> music(source);
        engine::Tweens::To([music] { return music ? music->volume() : 0.0f; },
                           [music](const float& v) {
                               if (music) music->SetVolume(v);
                           },
                           volume, kMusicFadeSeconds)
            .SetTarget(source);
    };
    if (value) {
        if (!BGM) return;
        if (source->clip() != BGM) source->SetClip(BGM);
        if (!source->isPlaying()) source->Play();
        fadeTo(1);
        return;
    }
    if (!source->isPlaying()) return;
    if (isPause) {
        // The music runs on silently, to come back where it is.
        fadeTo(0);
    } else {
        engine::Tweens::Kill(source, true);
        source->Stop();
    }
}

void BonusGameManager::FinishBonusGame() {
    SwitchBGM(false, false);
    SetEnabled(false);
    IBonusGameManager::FinishBonusGame();
}

// The start button takes its click while the hint still shows; the Play key waits for the hint.
void BonusGameManager::OnButtonClick() {
    if (isActiveAndEnabled() && m_FSM && m_FSM->CurrentState() == GameState::BonusIdle) m_IdleState->PlayBonus();
}

void BonusGameManager::ShowHint(bool shown) {
    if (m_BonusHint) m_BonusHint->SetActive(shown);
}

void BonusGameManager::ShowStartButton(bool shown) {
    if (m_BonusStartButton) m_BonusStartButton->SetActive(shown);
}

Client::BonusBaseButton* BonusGameManager::StartButton() const {
    return m_BonusStartButton ? m_BonusStartButton->GetComponent<Client::BonusBaseButton>() : nullptr;
}

// Asked of the live model each time: a released model leaves no result behind to read.
const IBonusResultSet* BonusGameManager::BonusResult() const {
    const RIZori::Birrolet::PatternBingoManager* model = Model();
    return model ? model->GetBonusResultSetByCardID(m_iCurrentCardID) : nullptr;
}

// The win of one round, counted from 0: the model's figure times the bet, so 12 at a bet of 5
// gives 60. An index out of range or a missing result gives 0.
int32_t BonusGameManager::RoundWon(int32_t round) const {
    const IBonusResultSet* result = BonusResult();
    if (!result || round < 0 || round >= kRounds) return 0;
    return result->GetEachRoundWon()[static_cast<size_t>(round)] * Bet();
}

void BonusGameManager::ResetAllBall() {
    for (const engine::Ref<BonusPlayBall>& ball : m_AllBalls)
        if (BonusPlayBall* b = ball.Get()) b->ResetBall();
}

// Clears the per-round state, then takes one of two ways. With true it rewinds to round 0 and only
// loads it. With false it begins the next round: m_iCurrentRound is a 0-based index until
// SetRoundData has used it, then it is raised to the 1-based number that is shown and that
// PlayBall's fallback lowers by one again.
void BonusGameManager::RefreshBalls(bool bIncludeLock) {
    ResetAllBall();
    m_iCurrentPlayBallIndex = -1;
    m_iCurrentTarget = 0;
    m_beAllReached = false;
    m_inReachedball = 0;
    m_iCurrentHitBall = -1;
    m_iCurrentExpandingBallIndex = -1;
    m_bOriStopAllBall = false;
    showingPattern_ = -1;
    m_inHitCenterCount = 0;
    m_iExpandingColumn = -1;
    ShowExpendEffectOver();
    if (bIncludeLock) {
        m_iCurrentRound = 0;
        SetRoundData();
        return;
    }
    // After the last round the index equals kRounds and there is nothing to load: the balls are
    // reset, but round number and win stay as they are.
    if (m_iCurrentRound < 0 || m_iCurrentRound >= kRounds) return;
    SetRoundData();
    // Summed afresh from the model, not carried over from the patterns shown: starting index 2
    // gives the wins of rounds 0 and 1.
    m_iCurrentWinNumber = 0;
    for (int32_t r = 0; r < m_iCurrentRound; ++r) m_iCurrentWinNumber += RoundWon(r);
    // Every cell unlocked again, the five column centres shown as expanding cells.
    if (BonusMainCardController* card = m_CardManager.Get()) card->Clean(true);
    m_ary_bMarked.fill(false);
    ++m_iCurrentRound;
    SwitchBGM(true, true);
    ShowCard();
    ShowWin();
    ShowRoundCount(m_iCurrentRound);
}

// Round index m_iCurrentRound, as the model replayed it.
void BonusGameManager::SetRoundData() {
    // Emptied before the checks, so an early return leaves no draw data of the last round behind,
    // and roundLoaded_ is false, which makes PlayBallHitCB refuse hits.
    roundLoaded_ = false;
    m_iEachRoundNumber.fill(0);
    m_ary_bHasExpandingBallIdx.fill(false);
    m_ivCurrentColumn.fill(-1);
    for (auto& ids : m_ivWonPattern) ids.clear();
    for (auto& pays : m_ivWonPatternPay) pays.clear();
    const IBonusResultSet* result = BonusResult();
    if (!result || m_iCurrentRound < 0 || m_iCurrentRound >= kRounds) return;
    const PBBonusCard* card = result->GetEachRoundDataByRound(m_iCurrentRound);
    const auto* numbers = result->GetEachRoundNumbersByRound(m_iCurrentRound);
    if (!card || !numbers) return;
    roundLoaded_ = true;
    m_iEachRoundNumber = *numbers;
    m_ary_iCellNumber = card->ary_iCardNumber();
    for (size_t s = 0; s < static_cast<size_t>(kBallsInRound); ++s) {
        m_ivWonPattern[s] = card->ary2_iCandidateWPID()[s];
        m_ivWonPatternPay[s] = card->ary2_iCandidatePay()[s];
        const int32_t column = card->ary_iExpandingColumnIdx()[s];
        // A flag counts only with a column from 0 to 4. A flagged ball with column 7 becomes an
        // ordinary one with column -1, which keeps the cell index column * 3 + row in
        // SetExpandCell within range.
        m_ary_bHasExpandingBallIdx[s] = card->ary_bHasExpanding()[s] && column >= 0 && column < 5;
        m_ivCurrentColumn[s] = m_ary_bHasExpandingBallIdx[s] ? column : -1;
    }
    if (BonusMainCardController* view = m_CardManager.Get()) {
        view->SetCurrentRoundCardData(m_iCurrentRound, card);
        view->ChangeCardNumber();
    }
}

// Made for repeated calls: each one starts at most one ball, and none while an expanding ball is
// pending or the current ball still plays. With seven balls dealt m_iCurrentTarget is 7, so the
// next ball takes the number at index 7 and raises it to 8.
void BonusGameManager::PlayBall() {
    if (m_iCurrentExpandingBallIndex >= 0) return;
    if (m_AllBalls.empty()) {
        // A scene without its ball template (said as it woke) still plays its card to the end.
        if (!m_beAllReached) {
            // The round's whole win is added in one go, in place of the pays ball by ball;
            // m_beAllReached lets this happen once per round. The round is lowered by one because
            // RefreshBalls has already raised it.
            m_iCurrentTarget = kBallsInRound;
            m_iCurrentWinNumber += RoundWon(m_iCurrentRound - 1);
            ShowWin();
            m_beAllReached = true;
        }
        return;
    }
    if (m_iCurrentHitBall >= 0 && CheckResumeBall(m_iCurrentHitBall)) {
        ResumeAllBall();
        m_iCurrentHitBall = -1;
    }
    // Finds the first pool ball at or after from that is switched off, thus free to deal, or -1.
    const auto hidden = [this](int32_t from) {
        for (int32_t i = std::max(from, 0); i < static_cast<int32_t>(m_AllBalls.size()); ++i)
            if (const BonusPlayBall* b = m_AllBalls[static_cast<size_t>(i)].Get(); b && !b->gameObject()->activeSelf())
                return i;
        return -1;
    };
    if (m_iCurrentPlayBallIndex < 0) {
        m_iCurrentPlayBallIndex = hidden(0);
        if (m_iCurrentPlayBallIndex < 0) return;
    }
    BonusPlayBall* ball = static_cast<size_t>(m_iCurrentPlayBallIndex) < m_AllBalls.size()
                              ? m_AllBalls[static_cast<size_t>(m_iCurrentPlayBallIndex)].Get()
                              : nullptr;
    if (!ball) return;
    if (ball->IsPlaying()) {
        if (ball->IsHitting()) CheckResumeBall(m_iCurrentPlayBallIndex);
        return;
    }
    if (m_iCurrentTarget >= kBallsInRound) return;
    const size_t seq = static_cast<size_t>(m_iCurrentTarget);
    // The ball learns both its place in the pool and its place in the draw. GetPoolBallID is used
    // to index m_AllBalls and GetBallID the pattern lists, so the two must not be swapped.
    ball->SetBallData(m_iCurrentPlayBallIndex, m_iCurrentTarget, m_iEachRoundNumber[seq], 1,
                      {m_BallSetDummys.size() > seq ? m_BallSetDummys[seq].Get() : nullptr}, m_DealBallClip,
                      m_HitBallClip);
    ball->PlayBall(m_ary_bHasExpandingBallIdx[static_cast<size_t>(m_iCurrentPlayBallIndex)]);
    // From here on the number last dealt is at m_iCurrentTarget - 1, which is where
    // PlayBallHitCenter and PlayExpandingBallEffect read it.
    ++m_iCurrentTarget;
}

// Decides at the centre whether the ball expands a column. The index is stored first because
// IsCanBePlayExpanding tests the member. For an expanding ball it stays set and blocks PlayBall
// until CheckResumeCenterEffect clears it; for an ordinary one it is cleared at once and the big
// ball takes the number last dealt.
bool BonusGameManager::PlayBallHitCenter(BonusPlayBall* ball) {
    m_iCurrentExpandingBallIndex = ball->GetPoolBallID();
    if (IsCanBePlayExpanding()) {
        StopAllBalls(true);
        ++m_inHitCenterCount;
        m_CurrentExpandingBall = ball;
        m_iExpandingColumn = m_ivCurrentColumn[static_cast<size_t>(m_iCurrentExpandingBallIndex)];
        return true;
    }
    const bool valid = m_iCurrentExpandingBallIndex >= 0 && m_iCurrentExpandingBallIndex < kBallsInRound;
    m_iCurrentExpandingBallIndex = -1;
    if (valid && m_iCurrentTarget > 0 && m_iCurrentPlayBallIndex >= 0)
        if (BonusBigBall* big = m_BigBall.Get())
            big->PlayBigBall(m_iEachRoundNumber[static_cast<size_t>(m_iCurrentTarget - 1)],
                             m_ary_bHasExpandingBallIdx[static_cast<size_t>(m_iCurrentPlayBallIndex)]);
    return false;
}

BonusPlayBall* BonusGameManager::CurrentExpandingBall() const { return m_CurrentExpandingBall.Get(); }

bool BonusGameManager::IsCanBePlayExpanding() const {
    return m_iCurrentExpandingBallIndex >= 0 && m_iCurrentExpandingBallIndex < kBallsInRound &&
           m_ary_bHasExpandingBallIdx[static_cast<size_t>(m_iCurrentExpandingBallIndex)];
}

// Each cell holding the number is marked. Cells at 0, as after the reset in BeginPlayGround, are
// never matched, because a number of 0 or less is refused.
void BonusGameManager::MarkCalled(int32_t number) {
    for (size_t cell = 0; cell < m_ary_iCellNumber.size(); ++cell)
        if (number > 0 && m_ary_iCellNumber[cell] == number) m_ary_bMarked[cell] = true;
    ShowCard();
}

// A ball without won patterns only updates the card. One with patterns becomes m_iCurrentHitBall,
// the balls stop and the first pattern is shown; the others are left to CheckResumeBall, called
// from PlayBall. False means that nothing was marked, for lack of round data or of a valid draw
// position.
bool BonusGameManager::PlayBallHitCB(BonusPlayBall* ball) {
    if (!roundLoaded_) return false;
    const int32_t s = ball->GetBallID();
    if (s < 0 || s >= kBallsInRound) return false;
    MarkCalled(ball->GetBallNumber());
    if (m_ivWonPattern[static_cast<size_t>(s)].empty()) {
        if (BonusMainCardController* card = m_CardManager.Get()) card->ShowScenario(s, -1, ball->GetBallNumber());
        return true;
    }
    m_iCurrentHitBall = ball->GetPoolBallID();
    StopAllBalls(true);
    ShowPattern(*ball, 0);
    return true;
}

// One completed pattern of a called ball: its pay joins the running win as its sound starts, the
// board lights its slot, a big one rolls up the round-win display, and the card blinks it.
void BonusGameManager::ShowPattern(BonusPlayBall& ball, size_t which) {
    // which must lie inside m_ivWonPattern[s], as that list is read unchecked. The pay list is
    // checked, and a missing pay counts as 0.
    const size_t s = static_cast<size_t>(ball.GetBallID());
    const int32_t id = m_ivWonPattern[s][which];
    // Counted before anything is shown, so that CheckResumeBall next finds the index of the
    // following pattern.
    ball.AddCurrentHitPattern();
    showingPattern_ = id;
    // A pattern without a clip leaves the source as it is, and CheckResumeBall then has no new
    // sound to wait for.
    const std::shared_ptr<engine::AudioClip> clip = id >= 0 && static_cast<size_t>(id) < m_PatternAudioClips.size()
                                                        ? m_PatternAudioClips[static_cast<size_t>(id)]
                                                        : nullptr;
    if (engine::AudioSource* source = m_AudioSource.Get(); source && clip) {
        source->SetClip(clip);
        source->Play();
    }
    if (Client::BonusPatternManager* board = m_PatternManager.Get()) board->HitPattern(id);
    AddBonusWinEachPattern(which < m_ivWonPatternPay[s].size() ? m_ivWonPatternPay[s][which] : 0);
    if (Client::BonusRollingWinOnRoundController* rolling = m_RollingWinOnRound.Get();
        rolling && id >= m_ShowRollingRuleInt) {
        const RIZori::PBPattern* shape = RIZori::Birrolet::PatternBingoManager::GetPatternByID(id);
        // The roll ends a little before the pattern's sound.
        rolling->StartRolling(
            shape ? shape->iPrize : 0,
            (clip ? clip->length() : 0) - Client::BonusRollingWinOnRoundController::TweenOverWaitTime);
    }
    if (BonusMainCardController* card = m_CardManager.Get())
        card->ShowScenario(static_cast<int32_t>(s), id, ball.GetBallNumber());
    // The last pattern's own animation.
    if (engine::SpriteSheetAnimation* treasure = m_BingoTreasure.Get();
        treasure && !m_PatternAudioClips.empty() && static_cast<size_t>(id) == m_PatternAudioClips.size() - 1 &&
        !treasure->clips.empty()) {
        // With 14 clips only pattern 13 gets here. The test for an empty list matters: size() - 1
        // would wrap round to the largest size_t, the very value an id of -1 converts to.
        treasure->gameObject()->SetActive(true);
        treasure->Play(treasure->clips.front().name);
    }
}

// Moves a hit ball on by one step and gives true when it no longer holds the others. While a sound
// plays it only waits. With two patterns, PlayBallHitCB shows index 0; when its sound ends the
// count is 1 and index 1 is shown; when that ends too, 2 is not below 2 and the ball resumes. A
// ball that is gone counts as done.
bool BonusGameManager::CheckResumeBall(int32_t id) {
    BonusPlayBall* ball =
        id >= 0 && static_cast<size_t>(id) < m_AllBalls.size() ? m_AllBalls[static_cast<size_t>(id)].Get() : nullptr;
    if (!ball) return true;
    const engine::AudioSource* source = m_AudioSource.Get();
    if (source && source->isPlaying()) return false;
    if (BonusMainCardController* card = m_CardManager.Get()) card->FinishAwardEffect();
    const size_t s = static_cast<size_t>(std::clamp(ball->GetBallID(), 0, kBallsInRound - 1));
    const auto& patterns = m_ivWonPattern[s];
    if (!source || static_cast<size_t>(ball->GetCurrentHitPattern()) >= patterns.size()) {
        showingPattern_ = -1;
        if (Client::BonusRollingWinOnRoundController* rolling = m_RollingWinOnRound.Get()) rolling->EndRolling();
        ball->ResumeBall();
        return true;
    }
    ShowPattern(*ball, static_cast<size_t>(ball->GetCurrentHitPattern()));
    return false;
}

// The search starts at the current index and doesn't turn back to earlier balls. False means that
// the 35 balls of the round are dealt or that no later pool ball is free.
bool BonusGameManager::PlayNextBallCB(BonusPlayBall*) {
    // The blink of the last ball's pattern ends as the next ball may go.
    if (BonusMainCardController* card = m_CardManager.Get()) card->SetbIsBlinkHitPattern(false);
    if (m_iCurrentTarget >= kBallsInRound) return false;
    for (int32_t i = std::max(m_iCurrentPlayBallIndex, 0); i < static_cast<int32_t>(m_AllBalls.size()); ++i)
        if (const BonusPlayBall* b = m_AllBalls[static_cast<size_t>(i)].Get(); b && !b->gameObject()->activeSelf()) {
            m_iCurrentPlayBallIndex = i;
            return true;
        }
    return false;
}

// Counts arrivals; just the 35th returns true and sets m_beAllReached. RefreshBalls zeroes the
// count for the next round.
bool BonusGameManager::PlayBallReachedCB(BonusPlayBall*) {
    if (++m_inReachedball != kBallsInRound) return false;
    m_beAllReached = true;
    return true;
}

// bSetFlag tells who holds the balls: true for the game's own wait, false for a pause, which
// ResumeBonusGame lifts again. The music is faded out, not stopped, so it can come back where it
// is.
void BonusGameManager::StopAllBalls(bool bSetFlag) {
    if (bSetFlag) m_bOriStopAllBall = true;
    SwitchBGM(false, true);
    for (const engine::Ref<BonusPlayBall>& ball : m_AllBalls)
        if (BonusPlayBall* b = ball.Get(); b && b->IsPlaying()) b->StopBall();
}

// Ends a hold of either kind and brings the music back. It clears m_bOriStopAllBall
// unconditionally, so it must not be called while an effect still needs the balls held.
void BonusGameManager::ResumeAllBall() {
    SwitchBGM(true, true);
    for (const engine::Ref<BonusPlayBall>& ball : m_AllBalls)
        if (BonusPlayBall* b = ball.Get(); b && b->IsPlaying()) b->ResumeBall();
    m_bOriStopAllBall = false;
}

// Closes the wait of an expanding ball: clearing the index is what lets PlayBall deal again.
// Without a pending ball the call does nothing, so it can be repeated.
void BonusGameManager::CheckResumeCenterEffect() {
    if (m_iCurrentExpandingBallIndex < 0) return;
    ResumeAllBall();
    m_iCurrentExpandingBallIndex = -1;
}

// ShowExpendEffectOver goes first because it may put up the sprite of an expanding cell, which the
// card is then told to stop with the others. Round number and win aren't touched here;
// RefreshBalls sets them for the next round.
void BonusGameManager::EndRound() {
    ShowExpendEffectOver();
    BonusMainCardController* card = m_CardManager.Get();
    if (card) card->StopAllShowingExpandingCellAnimation();
    PlayCellRegainSound();
    // The cells stay locked: the next round's refresh unlocks them.
    if (card) card->Clean(false);
    ResetAllBall();
    if (BonusBigBall* ball = m_BigBall.Get()) ball->ShowBigBall(false);
}

bool BonusGameManager::IsShowingExpandingCellAnimation() const {
    const BonusMainCardController* card = m_CardManager.Get();
    return card && card->ShowingExpandingCellCount() > 0;
}

void BonusGameManager::PlayCellRegainSound() {
    if (engine::AudioSource* source = m_AudioSource.Get(); source && CellRegainClip)
        source->PlayOneShot(CellRegainClip);
}

// iAdd is a pay per unit of bet, the same scale as in RoundWon: 8 at a bet of 5 adds 40 to the
// running win.
void BonusGameManager::AddBonusWinEachPattern(int32_t iAdd) {
    m_iCurrentWinNumber += iAdd * Bet();
    ShowWin();
}

// Marks the three cells of the expanded column. Cells are stored column by column, so column 2
// covers cells 6, 7 and 8; the check keeps -1, no column, from becoming a negative index.
void BonusGameManager::SetExpandCell() {
    if (m_iExpandingColumn < 0 || m_iExpandingColumn >= 5) return;
    if (BonusMainCardController* card = m_CardManager.Get()) card->SetExpandCell();
    for (int32_t row = 0; row < 3; ++row) m_ary_bMarked[static_cast<size_t>(m_iExpandingColumn * 3 + row)] = true;
    ShowCard();
}

// First of the three steps of an expanding ball. The big ball takes its number unseen and is
// hidden until the sequence's StartShaking call brings it up. isSpeacialExpand picks the fifth
// ball's sequence.
void BonusGameManager::PlayExpandingBallEffect(bool isSpeacialExpand) {
    specialExpand_ = isSpeacialExpand;
    centerEffect_ = CenterEffect::Burning;
    if (BonusBigBall* ball = m_BigBall.Get()) {
        if (m_iCurrentTarget > 0)
            ball->PlayBigBall(m_iEachRoundNumber[static_cast<size_t>(m_iCurrentTarget - 1)], true);
        ball->ShowBigBall(false);
    }
    SequenceController* sequence = (isSpeacialExpand ? The5thExpandingBallEffect : m_ExpandingBallEffect).Get();
    // Without its sequence the burning step has nothing to wait for.
    m_IsPlayingExpandingBallEffect = sequence != nullptr;
    // Played after the flag is raised, so a completion that arrives during Play isn't overwritten.
    if (sequence) sequence->Play();
}

// Reacts to two named marks of the sequences and ignores other names. BigBallBottoming shakes the
// camera object with strength 5 for 1 second; StartShaking shows the big ball and shakes the
// burning object for 0.96 seconds. A target without a shaker gets one on first use.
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
        if (BonusBigBall* ball = m_BigBall.Get()) ball->ShowBigBall(true);
        shake((IsToPlaySpecialHitCenter() ? The5thBurningObject : BurningObject).Get(), ShakeStrength, 0.96f);
    }
}

void BonusGameManager::ExpandingBallEffectOnCompleteHandler(const std::string&) {
    // The big ball's flight to its column follows: it flies blurred.
    SwitchMotionBlur(true);
    m_IsPlayingExpandingBallEffect = false;
}

// Second step: sends the big ball to the centre of the expanding column. False means that there is
// no expanding ball or column; true doesn't promise a flight, since a missing ball or an invalid
// column starts none.
bool BonusGameManager::PlayGotoCenterEffect() {
    if (!IsCanBePlayExpanding() || m_iExpandingColumn < 0) return false;
    centerEffect_ = CenterEffect::GotoCenter;
    BonusBigBall* ball = m_BigBall.Get();
    const BonusMainCardController* card = m_CardManager.Get();
    // Measured where the bonus scene stands now: it moves with the cameras.
    if (ball && card && card->IsValidCellColumn(m_iExpandingColumn))
        ball->MovingToTargetPosition(card->GetCenterPositon(m_iExpandingColumn));
    if (engine::AudioSource* source = m_AudioSource.Get(); source && BallFlyingClip)
        source->PlayOneShot(BallFlyingClip);
    return true;
}

bool BonusGameManager::IsBigBallOut() const {
    const BonusBigBall* ball = m_BigBall.Get();
    return centerEffect_ == CenterEffect::GotoCenter && ball && ball->IsMoving();
}

// More than a question: the poll that finds the flight ended also clears the blur and puts the
// ball back hidden. The caller has to keep asking until it gives false, or the ball stays at the
// column.
bool BonusGameManager::IsPlayingGotoCenterEffect() {
    if (!IsBigBallOut()) return false;
    BonusBigBall* ball = m_BigBall.Get();
    if (!ball->IsCanBeFinishMoving()) return true;
    SwitchMotionBlur(false);
    ball->FinishMoving();
    return false;
}

// Third step: the card expands the column. It still needs the pending ball's index, so
// CheckResumeCenterEffect has to come after it.
bool BonusGameManager::PlayCenterEffect() {
    if (!IsCanBePlayExpanding() || m_iExpandingColumn < 0) return false;
    centerEffect_ = CenterEffect::Center;
    if (engine::AudioSource* source = m_AudioSource.Get(); source && CellExpandingClip)
        source->PlayOneShot(CellExpandingClip);
    if (BonusMainCardController* card = m_CardManager.Get()) card->PlayExpandEffect(m_iExpandingColumn);
    return true;
}

bool BonusGameManager::IsPlayingCenterEffect() const {
    const BonusMainCardController* card = m_CardManager.Get();
    return centerEffect_ == CenterEffect::Center && card && card->IsPlayingExpandEffect();
}

// centerEffect_ is None at the end, so when RefreshBalls calls this after EndRound the card is
// left alone. The expanded column's sprite is shown only if the third step was reached.
void BonusGameManager::ShowExpendEffectOver() {
    // The cells held still from the burning ball on, at their own size.
    if (BonusMainCardController* card = m_CardManager.Get(); card && centerEffect_ != CenterEffect::None) {
        card->ResumeCellAnimation();
        if (centerEffect_ == CenterEffect::Center) card->ShowExpandingCellAnimationSprite(m_iExpandingColumn);
    }
    centerEffect_ = CenterEffect::None;
    specialExpand_ = false;
}

void BonusGameManager::ShowCard() {
    if (engine::TextMesh* text = RoundText.Get())
        text->text = std::to_string(m_iCurrentRound) + "/" + std::to_string(kRounds);
}

bool BonusGameManager::IsResultShowing() const { return m_ResultPanel && m_ResultPanel->activeSelf(); }

// Fills and shows the result panel once; while it shows, further calls return early and don't
// restart the sound. The bonus win is the result's total times the bet, not the running win. With
// 1200 won in the bonus and 300 before it, the texts read 1,200, 300 and 1,500.
void BonusGameManager::ShowAndPlayFinishWon() {
    if (m_SplashBlack) m_SplashBlack->SetActive(false);
    if (IsResultShowing()) return;
    const IBonusResultSet* result = BonusResult();
    m_iBonusWinNumber = result ? result->TotalWon() * Bet() : 0;
    const auto show = [](engine::TextMesh* text, int64_t value) {
        if (text) text->text = engine::NetFormat::ToString(value, "#,##0");
    };
    show(m_BonusWinText.Get(), m_iBonusWinNumber);
    show(m_GameWinText.Get(), m_iAccumulationWon);
    // Widened to 64 bits before adding, so the sum of two large int32 wins doesn't overflow.
    show(m_TotalWinText.Get(), int64_t{m_iBonusWinNumber} + m_iAccumulationWon);
    // The panel carries the result's sound: it shows before the sound starts.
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

// WinText adds the base game's win; the board and money texts show the bonus part alone. At 250
// won and a denomination of 5 the money is 250 * 5 / 100, printed as -12.50.
void BonusGameManager::ShowWin() {
    if (engine::TextMesh* text = WinText.Get()) text->text = std::to_string(m_iAccumulationWon + m_iCurrentWinNumber);
    // The format #,# prints nothing for 0 under .NET rules, hence the fixed 0.
    if (engine::TextMesh* board = m_CurrentWinBoardText.Get())
        board->text = m_iCurrentWinNumber == 0 ? "0" : engine::NetFormat::ToString(m_iCurrentWinNumber, "#,#");
    if (engine::TextMesh* money = m_CurrentWinMoneyText.Get()) {
        const RIZori::PatternBingoModel* model = RIZori::PatternBingoModel::Current();
        // In double: a credit count times a denomination keeps its cents exact.
        const double value = static_cast<double>(m_iCurrentWinNumber) * (model ? model->fCurrentDenom() : 0) / 100.0;
        money->text = m_iCurrentWinNumber == 0 ? "-0" : "-" + engine::NetFormat::ToString(value, "N2");
    }
}

void BonusGameManager::ShowRoundCount(int32_t round) {
    if (engine::TextMesh* text = m_RoundCount.Get()) text->text = std::to_string(round);
}

// Puts the state into one line without changing it. Cards and columns are printed counted from 1,
// though stored from 0, and details that don't apply are left out.
std::string BonusGameManager::Describe() const {
    // Idle takes the start once its hint has gone in the bonus scene.
    const bool armed = CurrentBonusState() == GameState::BonusIdle && m_IdleState && m_IdleState->IsShowedBonusHint();
    std::string line = "card " + std::to_string(m_iCurrentCardID + 1) + ", " +
                       bingo_detail::StateName(CurrentBonusState()) + (armed ? " (start armed)" : "") + ", round " +
                       std::to_string(m_iCurrentRound) + " of " + std::to_string(kRounds) + ", ball " +
                       std::to_string(m_iCurrentTarget) + " of " + std::to_string(kBallsInRound) + ", won " +
                       std::to_string(m_iCurrentWinNumber);
    if (m_inReachedball > 0) line += ", " + std::to_string(m_inReachedball) + " in their slots";
    if (const BonusBigBall* ball = m_BigBall.Get(); ball && ball->IsShown() && ball->Number() > 0)
        line += ", big ball " + std::to_string(ball->Number());
    if (showingPattern_ >= 0) {
        std::string name = std::to_string(showingPattern_);
        if (const RIZori::PatternBingoModel* model = RIZori::PatternBingoModel::Current())
            for (const auto& pattern : model->Patterns())
                if (pattern.ID == showingPattern_) name = pattern.sName;
        line += ", pattern " + name + " won, the balls wait";
    }
    std::string cells;
    for (size_t cell = 0; cell < m_ary_iCellNumber.size(); ++cell)
        if (m_ary_iCellNumber[cell] > 0 && m_ary_bMarked[cell])
            cells += (cells.empty() ? "" : " ") + std::to_string(m_ary_iCellNumber[cell]);
    if (!cells.empty()) line += ", marked " + cells;
    if (IsResultShowing() && m_TotalWinText && m_BonusWinText && m_GameWinText)
        line += ", result: bonus " + m_BonusWinText->text + " + game " + m_GameWinText->text + " = " +
                m_TotalWinText->text + (IsFinishShowWon() ? " (closes on Play)" : "");
    // Indexed by the value of CenterEffect, so the texts must keep its order. The empty one isn't
    // printed, because None is caught before.
    static constexpr const char* kSteps[] = {"", "burns", "flies to its column", "expands its column"};
    if (centerEffect_ != CenterEffect::None)
        line += std::string(", ") + (specialExpand_ ? "the fifth expanding ball " : "the expanding ball ") +
                kSteps[static_cast<size_t>(centerEffect_)];
    else if (m_iExpandingColumn >= 0)
        line += ", column " + std::to_string(m_iExpandingColumn + 1) + " expanded";
    if (const MotionBlurBingo* blur = m_MotionBlurEffect.Get(); blur && blur->enabled()) line += ", blurred";
    if (const engine::GameObject* camera = m_CameraShake.Get())
        if (const auto* shaker = camera->GetComponent<engine::CameraShake>(); shaker && shaker->secondsLeft() > 0)
            line += ", the camera shakes";
    if (!m_bPlayingGame) line += ", paused";
    return line;
}

// Non-empty only when the game waits for the player: at the start once the hint has gone, and at
// the result once IsFinishShowWon holds.
std::string BonusGameManager::AwaitedMove() const {
    if (CurrentBonusState() == GameState::BonusIdle && m_IdleState && m_IdleState->IsShowedBonusHint())
        return "the player to start the bonus game";
    if (CurrentBonusState() == GameState::BonusFinish && IsFinishShowWon())
        return "the player to close the bonus result";
    return {};
}

// Reads what the views hold at this moment. Unlinked views and empty descriptions add no line, so
// the number of lines varies.
std::vector<std::string> BonusGameManager::ViewLines() const {
    std::vector<std::string> lines;
    if (const BonusMainCardController* card = m_CardManager.Get())
        if (std::string cells = card->Describe(); !cells.empty()) lines.push_back("bonus card: " + cells);
    if (const Client::BonusPatternManager* board = m_PatternManager.Get())
        if (std::string slots = board->Describe(); !slots.empty()) lines.push_back("bonus patterns: " + slots);
    if (const Client::BonusRollingWinOnRoundController* rolling = m_RollingWinOnRound.Get())
        if (std::string value = rolling->Describe(); !value.empty()) lines.push_back("bonus round win: " + value);
    if (const engine::SpriteSheetAnimation* treasure = m_BingoTreasure.Get();
        treasure && treasure->gameObject()->activeSelf())
        lines.push_back(std::string("bonus treasure: ") + (treasure->isPaused() ? "paused" : "playing"));
    if (m_RoundCount && m_CurrentWinBoardText && m_CurrentWinMoneyText)
        lines.push_back("bonus round " + m_RoundCount->text + ", win " + m_CurrentWinBoardText->text + " (" +
                        m_CurrentWinMoneyText->text + ")");
    // The base game's win, copied into the bonus scene as it is entered.
    if (const engine::Transform* copy = transform()->Find("Number_Game_Win"))
        if (const auto* text = copy->gameObject()->GetComponent<engine::TextMesh>(); text && !text->text.empty())
            lines.push_back("bonus game win: " + text->text);
    return lines;
}

}  // namespace Korvane::Bingo::Birrolet
