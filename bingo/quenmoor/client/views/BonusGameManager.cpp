/*
 * Runs the bonus side for one card: it builds the balls and the state machine, deals the numbers
 * of each round, pays the patterns they complete, takes the extra-ball picks and shows the total.
 * Update hands the frame to the current state object, and the manager's methods are steps that
 * finish at once or are polled until they report done. Awards are paced by m_AudioSource: while it
 * plays, the next pattern waits. The outcome is read from the result set loaded in
 * BeginPlayGround, which has to run before the rounds. m_iCurrentRound indexes the round data
 * while it is being loaded and is then raised, so during play it is one ahead.
 */
#include "bingo/quenmoor/client/views/BonusGameManager.h"

#include "bingo/base/PBDebug.h"
#include "bingo/common/client/CommonTool.h"
#include "bingo/common/client/PBController.h"
#include "bingo/common/client/views/BonusRollingWinOnRoundController.h"
#include "bingo/quenmoor/client/BonusDescState.h"
#include "bingo/quenmoor/client/BonusFinishState.h"
#include "bingo/quenmoor/client/BonusIdleState.h"
#include "bingo/quenmoor/client/BonusPlayState.h"
#include "bingo/quenmoor/client/views/BonusBaseButton.h"
#include "bingo/quenmoor/client/views/BonusBigBall.h"
#include "bingo/quenmoor/client/views/BonusCardCell.h"
#include "bingo/quenmoor/client/views/BonusHitEffect.h"
#include "bingo/quenmoor/client/views/BonusMainCardController.h"
#include "bingo/quenmoor/client/views/BonusPatternManager.h"
#include "bingo/quenmoor/client/views/BonusPlayBall.h"
#include "bingo/quenmoor/model/IBonusResultSet.h"
#include "bingo/quenmoor/model/PBBonusCard.h"
#include "bingo/quenmoor/model/PatternBingoManager.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/present/ConsolePresenter.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/NetFormat.h"

#include <algorithm>
#include <charconv>
#include <optional>

ENGINE_TYPE(Korvane::Bingo::Quenmoor::BonusGameManager, "Korvane.Bingo.Quenmoor.BonusGameManager") {
    using C = Korvane::Bingo::Quenmoor::BonusGameManager;
    type.Base<engine::Behaviour>()
        .Field("m_PatternManager", &C::m_PatternManager)
        .Field("m_CardManager", &C::m_CardManager)
        .Field("m_oBallSetRoot", &C::m_oBallSetRoot)
        .Field("m_oBallLockRoot", &C::m_oBallLockRoot)
        .Field("m_BallPrefab", &C::m_BallPrefab)
        .Field("m_ExtraBallPrefab", &C::m_ExtraBallPrefab)
        .Field("m_BonusBGMAudioSource", &C::m_BonusBGMAudioSource)
        .Field("m_PatternAudioClips", &C::m_PatternAudioClips)
        .Field("m_AudioSource", &C::m_AudioSource)
        .Field("m_DealBallClip", &C::m_DealBallClip)
        .Field("m_HitBallClip", &C::m_HitBallClip)
        .Field("m_BonusResultClip", &C::m_BonusResultClip)
        .Field("m_RoundEndClip", &C::m_RoundEndClip)
        .Field("ExtraBallInitialClip", &C::ExtraBallInitialClip)
        .Field("BuyExtraBallClip", &C::BuyExtraBallClip)
        .Field("m_SoundLockNumber", &C::m_SoundLockNumber)
        .Field("m_BGMSound0", &C::m_BGMSound0)
        .Field("m_BGMSound1", &C::m_BGMSound1)
        .Field("m_BGMSound2", &C::m_BGMSound2)
        .Field("m_HitLockAudioEffect", &C::m_HitLockAudioEffect)
        .Field("m_RoundEndAudioEffect", &C::m_RoundEndAudioEffect)
        .Field("m_RoundStartShowLock", &C::m_RoundStartShowLock)
        .Field("m_SoundBtPress", &C::m_SoundBtPress)
        .Field("m_BigBall", &C::m_BigBall)
        .Field("m_BigBallLocker", &C::m_BigBallLocker)
        .Field("m_UIWonObject", &C::m_UIWonObject)
        .Field("m_BonusWinText", &C::m_BonusWinText)
        .Field("m_GameWinText", &C::m_GameWinText)
        .Field("m_TotalWinText", &C::m_TotalWinText)
        .Field("m_RoundCount", &C::m_RoundCount)
        .Field("m_CurrentWinBoardText", &C::m_CurrentWinBoardText)
        .Field("m_CurrentWinMoneyText", &C::m_CurrentWinMoneyText)
        .Field("m_HitEffect", &C::m_HitEffect)
        .Field("m_BtnRoundStart", &C::m_BtnRoundStart)
        .Field("m_ShowRollingRuleInt", &C::m_ShowRollingRuleInt)
        .Field("m_RollingWinOnRound", &C::m_RollingWinOnRound)
        .Field("RoundIntervalTime", &C::RoundIntervalTime)
        .Field("BonusBalls", &C::BonusBalls)
        .Field("ExtraBalls", &C::ExtraBalls)
        .Field("BonusButtonPlay", &C::BonusButtonPlay)
        .Field("BonusButtonExtra", &C::BonusButtonExtra);
}

namespace Korvane::Bingo::Quenmoor {

using engine::GameObject;
using RIZori::Quenmoor::PatternBingoManager;
using GS = GameState;

namespace {
constexpr int32_t kExtraBallLayer = 11;
constexpr int32_t kPatternClips = 16;

// Null while the model has no instance. Callers test for that, and Bet() then gives 0, which turns
// any win computed from it into 0.
PatternBingoManager* Model() { return PatternBingoManager::HasInstance() ? &PatternBingoManager::Instance() : nullptr; }
int32_t Bet() {
    PatternBingoManager* model = Model();
    return model ? model->iBet() : 0;
}
bool IsBingoPattern(int32_t pattern) { return pattern == 15 || pattern == 16; }
// The number after the first "_" of a marker's name.
std::optional<int32_t> MarkerNumber(const std::string& name) {
    // Reads the part between the first and the second underscore, and the whole part must be
    // digits with an optional minus. "Slot_07_a" gives 7, while "Slot_7b" and a name without an
    // underscore give no number.
    const size_t cut = name.find('_');
    if (cut == std::string::npos) return std::nullopt;
    const size_t end = name.find('_', cut + 1);
    const std::string part = name.substr(cut + 1, end == std::string::npos ? std::string::npos : end - cut - 1);
    int32_t n = 0;
    auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), n);
    if (ec != std::errc() || ptr != part.data() + part.size()) return std::nullopt;
    return n;
}
// The "#,#" format yields an empty text for 0, so zero is written by hand. Grouped uses "#,##0",
// whose last digit is always printed, and needs no such case.
std::string Credits(int64_t v) { return v == 0 ? "0" : engine::NetFormat::ToString(v, "#,#"); }
std::string Grouped(int64_t v) { return engine::NetFormat::ToString(v, "#,##0"); }
bool Playing(const engine::AudioSource* source) { return source && source->isPlaying(); }
}  // namespace

BonusGameManager::BonusGameManager() = default;

BonusGameManager::~BonusGameManager() = default;

// ---- set-up ----

bool BonusGameManager::CheckSceneValues() {
    // Collects the names of all missing scene values before logging, so a single message lists the
    // whole set. Later code uses these references without testing them again, which is why Awake
    // goes no further when one is absent.
    std::vector<std::string> missing;
    auto need = [&](bool present, const char* name) {
        if (!present) missing.emplace_back(name);
    };
    need(bool(m_PatternManager), "m_PatternManager");
    need(bool(m_CardManager), "m_CardManager");
    need(bool(m_oBallSetRoot), "m_oBallSetRoot");
    need(bool(m_oBallLockRoot), "m_oBallLockRoot");
    need(bool(m_BallPrefab), "m_BallPrefab");
    need(bool(m_ExtraBallPrefab), "m_ExtraBallPrefab");
    need(bool(m_AudioSource), "m_AudioSource");
    need(bool(m_BigBall), "m_BigBall");
    need(bool(m_UIWonObject), "m_UIWonObject");
    need(bool(m_HitEffect), "m_HitEffect");
    need(bool(m_BtnRoundStart), "m_BtnRoundStart");
    need(bool(m_RollingWinOnRound), "m_RollingWinOnRound");
    need(bool(BonusBalls), "BonusBalls");
    need(bool(ExtraBalls), "ExtraBalls");
    // Pattern clips are checked entry by entry from 0 to 15, so a list that is too short is
    // reported with the exact indices, just like an empty entry.
    for (int32_t i = 0; i < kPatternClips; ++i)
        if (static_cast<size_t>(i) >= m_PatternAudioClips.size() || !m_PatternAudioClips[static_cast<size_t>(i)])
            missing.push_back("m_PatternAudioClips[" + std::to_string(i) + "]");
    for (const auto& [clip, name] : {std::pair{&m_BonusResultClip, "m_BonusResultClip"},
                                     {&BuyExtraBallClip, "BuyExtraBallClip"},
                                     {&ExtraBallInitialClip, "ExtraBallInitialClip"},
                                     {&m_SoundBtPress, "m_SoundBtPress"}})
        need(bool(*clip), name);
    if (missing.empty()) return true;
    std::string list;
    for (const std::string& name : missing) list += (list.empty() ? "" : ", ") + name;
    PBDebug::LogError("BonusGameManager on " + gameObject()->name() + " is missing " + list +
                      "; the bonus side stays idle");
    return false;
}

void BonusGameManager::Awake() {
    // On failure setUp_ stays false, and the public steps that test it return without touching the
    // missing references.
    if (!CheckSceneValues()) {
        SetEnabled(false);
        return;
    }
    if (GameObject* gui = GameObject::Find("GUI")) m_GUI = gui;
    m_PBController = engine::Object::FindObjectOfType<PBController>();
    SetUpBallSlots();
    SetUpExtraBalls();
    SetUpPlayBalls();
    // These sources play short effects beside m_AudioSource, so an effect does not hold up the
    // awards that wait for that source to fall silent.
    for (int32_t i = 0; i < kAudioPool; ++i)
        m_SimpleAudioSPool.emplace_back(gameObject()->AddComponent<engine::AudioSource>());
    m_HitEffect->gameObject()->SetActive(false);
    if (BonusButtonExtra)
        if (auto* button = BonusButtonExtra->GetComponent<BonusExtraButton>())
            button->onTouched = [this] { TouchExtraButton(); };
    // The delegate is bound to this object, which lets OnDestroy take its handlers off the button
    // with RemoveAllOf(this).
    roundStartClicked_ = engine::Delegate<void()>::Bind(this, &BonusGameManager::RoundStartClicked);
    m_BtnRoundStart->OnClick.Add(roundStartClicked_);
    setUp_ = true;
    InitGameState();
    machineLock_ = engine::Delegate<void(bool)>::Bind(this, &BonusGameManager::OnMachineLock);
    PBController::OnMachineLockChanged().Add(machineLock_);
    // Registered anew by each bonus side: a command left by an unloaded scene reaches nothing.
    CommonTool::Instance().m_CommonList.Set(
        "showBonusWin", [self = engine::Ref<BonusGameManager>(this)](const std::string& value) {
            // The command holds a Ref and resolves it at each call instead of capturing this, so
            // running it after the manager is destroyed does nothing.
            if (BonusGameManager* manager = self.Get())
                CommonTool::Instance().m_CurrentLog += manager->AddCommonLogByMoney(value);
        });
    // The component rests disabled until a card's bonus begins, and FinishBonusGame returns it to
    // this state. AwaitedMove reports nothing meanwhile.
    SetEnabled(false);
}

void BonusGameManager::OnDestroy() {
    // The lock event is reached through a static accessor and can outlive this object, so the
    // handler must come off here. The delegate is empty when Awake stopped early.
    if (machineLock_) PBController::OnMachineLockChanged().Remove(machineLock_);
    if (BonusBaseButton* button = m_BtnRoundStart.Get()) button->OnClick.RemoveAllOf(this);
    m_FinishBonusGameCB = nullptr;
}

void BonusGameManager::SetUpBallSlots() {
    engine::Transform* root = m_oBallSetRoot->transform();
    for (int32_t i = 0; i < root->childCount(); ++i) {
        engine::Transform* child = root->GetChild(i);
        // The slot comes from the marker's name, not from its place among the children, so the
        // markers may stand in any order. PlayBall builds its paths from these slot numbers.
        const auto n = MarkerNumber(child->gameObject()->name());
        if (!n || *n < 0 || *n >= kSlots) {
            PBDebug::LogError("BonusGameManager: ball slot marker " + child->gameObject()->name() +
                              " has no slot number below 30");
            continue;
        }
        m_BallSetDummys[static_cast<size_t>(*n)] = child;
    }
}

void BonusGameManager::SetUpExtraBalls() {
    engine::Transform* root = m_oBallLockRoot->transform();
    for (int32_t i = 0; i < root->childCount() && i < kExtraBalls; ++i) {
        engine::Transform* marker = root->GetChild(i);
        const auto n = MarkerNumber(marker->gameObject()->name());
        // The name's number is only validated here; the ball's index and name come from the child
        // position i. A rejected marker leaves entry i empty, so loops over m_AllExtraBalls test
        // each entry.
        if (!n || *n < 0 || *n >= kExtraBalls) {
            PBDebug::LogError("BonusGameManager: extra ball marker " + marker->gameObject()->name() +
                              " has no number below 24");
            continue;
        }
        GameObject* made = engine::Object::Instantiate(*m_ExtraBallPrefab.Get(), ExtraBalls->transform());
        // The ball hangs under ExtraBalls, not under the marker, so the marker's position and
        // angles are copied to it.
        made->transform()->SetPosition(marker->position());
        made->transform()->SetEulerAngles(marker->eulerAngles());
        made->SetLayer(kExtraBallLayer);
        made->SetName("ExtraBall_" + std::to_string(i));
        auto* ball = made->GetComponent<BonusExtraBall>();
        if (!ball) {
            PBDebug::LogError("BonusGameManager: m_ExtraBallPrefab has no BonusExtraBall");
            return;
        }
        ball->ChangeViewType(BonusExtraBall::ViewType::Disable);
        ball->m_ExtraBallIndex = i;
        ball->onTouched = [this](BonusExtraBall* touched) { TouchExtraBall(touched); };
        m_AllExtraBalls[static_cast<size_t>(i)] = ball;
    }
}

void BonusGameManager::SetUpPlayBalls() {
    for (int32_t i = 0; i < kPoolBalls; ++i) {
        GameObject* made = engine::Object::Instantiate(*m_BallPrefab.Get(), BonusBalls->transform());
        made->SetName("PlayBall_" + std::to_string(i));
        auto* ball = made->GetComponent<BonusPlayBall>();
        if (!ball) {
            PBDebug::LogError("BonusGameManager: m_BallPrefab has no BonusPlayBall");
            return;
        }
        // An inactive object marks a pool ball as free. PlayBall and PlayNextBallCB look for
        // exactly that when they choose the next ball.
        made->SetActive(false);
        // The callbacks are passed in the order hit, reached, lock finished, next ball. They drive
        // the counters and awards below, so swapping two of them would compile and yet mix up the
        // dealing.
        ball->SetCallbackFunction([this](BonusPlayBall* b) { return PlayBallHitCB(b); },
                                  [this](BonusPlayBall* b) { return PlayBallReachedCB(b); },
                                  [this](BonusPlayBall* b) { return PlayBallFinishLockCB(b); },
                                  [this](BonusPlayBall* b) { return PlayNextBallCB(b); });
        m_AllBalls[static_cast<size_t>(i)] = ball;
    }
}

void BonusGameManager::InitGameState() {
    m_FSM = std::make_shared<GameStateBase::Machine>();
    m_IdleState = std::make_shared<BonusIdleState>(GS::BonusIdle);
    m_DescState = std::make_shared<BonusDescState>(GS::BonusDesc);
    m_PlayState = std::make_shared<BonusPlayState>(GS::BonusPlay);
    m_FinishState = std::make_shared<BonusFinishState>(GS::BonusFinish);
    PBController* controller = m_PBController.Get();
    // Each row holds a state, the states it may be entered from and those it may leave for. A new
    // transition has to be entered on both sides, for example BonusPlay in the exits of BonusDesc
    // and BonusDesc in the from list of BonusPlay.
    const struct {
        std::shared_ptr<GameStateBase> state;
        std::vector<GS> from, exits;
    } rows[] = {
        {m_IdleState, {GS::None, GS::BonusFinish}, {GS::BonusDesc, GS::BonusFinish, GS::BonusPlay}},
        {m_DescState, {GS::BonusIdle, GS::BonusFinish}, {GS::BonusPlay, GS::BonusFinish}},
        {m_PlayState, {GS::BonusDesc, GS::BonusIdle}, {GS::BonusFinish}},
        {m_FinishState, {GS::BonusPlay}, {GS::BonusIdle}},
    };
    for (const auto& row : rows) {
        // Each state gets its machine, GUI, manager and controller before the initial state is set
        // below, so no state is started without them.
        row.state->SetrefFSM(m_FSM.get());
        row.state->goGui = m_GUI;
        row.state->m_cBonusGameManager = this;
        row.state->m_cPBController = controller;
        m_FSM->AddState(row.state->iState(),
                        StateData<GS>(row.state->iState(), row.from, row.exits, GS::None, row.state));
    }
    PBDebug::Log("Finish setup state");
    m_FSM->SetInitialState(GS::BonusIdle);
}

GameState BonusGameManager::CurrentBonusState() const { return m_FSM ? m_FSM->CurrentState() : GS::None; }

// Names the move the bonus side is waiting for, or returns an empty text when it waits for none.
// taps() builds its list from this answer.
std::string BonusGameManager::AwaitedMove() const {
    using Child = BonusPlayState::eChildPlayState;
    // Between cards the machine rests in idle while the manager is off.
    if (!isActiveAndEnabled()) return {};
    switch (CurrentBonusState()) {
        case GS::BonusIdle: return "the player to start the bonus game";
        case GS::BonusFinish: return "the player to close the bonus result";
        case GS::BonusPlay: break;
        default: return {};
    }
    const BonusPlayState* play = m_PlayState.get();
    if (!play) return {};
    // Inside the play state there are just two waits: for the round start, and for a pick in the
    // WAIT_TO_SELECT step of PLAY_LOCK. Other child states fall through to the empty text.
    if (play->iCurrentChildState() == Child::WaitToPlay) return "the player to start the bonus round";
    // A bingo in the last round picks its extra balls by itself.
    if (play->iCurrentChildState() == Child::PLAY_LOCK &&
        play->LockStep() == BonusPlayState::eLockStep::WAIT_TO_SELECT && !IsBingoInFinishRound())
        return "the bonus pick";
    return {};
}

std::string BonusGameManager::taps() const {
    const std::string awaited = AwaitedMove();
    if (awaited.empty()) return {};
    std::string line;
    const auto add = [&line](const std::string& name, const GameObject& object) {
        line += (line.empty() ? "[" : " | [") + name + "] tap " + engine::ConsolePresenter::PathOf(object);
    };
    const auto touchable = [](const GameObject* object) {
        const auto* collider = object ? object->GetComponent<engine::Collider>() : nullptr;
        return object && object->activeInHierarchy() && collider && collider->enabled();
    };
    // This compares with the literal that AwaitedMove returns, so the two texts must change
    // together. With any other awaited move, the start button is the one tap offered.
    if (awaited != "the bonus pick") {
        if (const BonusBaseButton* start = m_BtnRoundStart.Get(); start && touchable(start->gameObject()))
            add("Start", *start->gameObject());
        return line.empty() ? line : "bonus taps: " + line;
    }
    if (touchable(BonusButtonExtra.Get())) add("Extra", *BonusButtonExtra);
    for (size_t i = 0; i < m_AllExtraBalls.size(); ++i)
        if (const BonusExtraBall* ball = m_AllExtraBalls[i].Get();
            ball && !ball->IsShowing() && ball->ColliderEnabled() && ball->gameObject()->activeInHierarchy())
            add("ball " + std::to_string(i + 1), *ball->gameObject());
    return line.empty() ? line : "bonus taps: " + line;
}

// ---- per frame ----

void BonusGameManager::Update() {
    // Nothing advances while the machine is locked or another scene is current. The balls and
    // sounds are halted separately, in OnMachineLock.
    if (!setUp_ || PBController::MachineLock()) return;
    if (PBController* controller = m_PBController.Get(); controller && controller->CurrentScene() != SCENE_ID::BONUS)
        return;
    GameStateBase* state = nullptr;
    for (GameStateBase* s :
         {static_cast<GameStateBase*>(m_IdleState.get()), static_cast<GameStateBase*>(m_DescState.get()),
          static_cast<GameStateBase*>(m_PlayState.get()), static_cast<GameStateBase*>(m_FinishState.get())})
        if (s && s->iState() == m_FSM->CurrentState()) state = s;
    if (!state) return;
    // The click goes to the state before its UpdateState, so a press can take effect within the
    // same frame. The state was picked above, so a change made by Action reaches this method on
    // the next frame.
    if (engine::Input::GetMouseButtonDown(0)) {
        PBDebug::Log("Current action state : " + bingo_detail::StateName(m_FSM->CurrentState()));
        state->Action(InputAction::Play);
    }
    state->UpdateState();
}

// ---- card set-up and rounds ----

void BonusGameManager::BeginPlayGround(int32_t iCard, int32_t iBaseWinNumber) {
    if (!setUp_) return;
    // The win is zeroed before the meters are drawn, so the last card's amount does not stay on
    // the board.
    m_iCurrentWinNumber = 0;
    UpdateWinMeters();
    m_iCurrentCardID = iCard;
    m_iBaseWinNumber = iBaseWinNumber;
    PatternBingoManager* model = Model();
    m_BonusResult = model ? model->GetBonusResultSetByCardID(iCard) : nullptr;
    // A card without a result is logged but still set up. SetRoundData then returns at once, and
    // the lookups of won patterns depend on the card data that is left.
    if (!m_BonusResult) PBDebug::LogError("BonusGameManager: no bonus result for card " + std::to_string(iCard));
    m_PatternManager->ResetHitPatterns(Bet());
    m_CardManager->iCardID = iCard;
    m_CardManager->Clean();
    m_iCurrentRound = 0;
    m_iCurrentPlayBallindex = -1;
    // This must follow the lookup of the result and the clean-up of the card, because it loads the
    // data of round 0 and writes it to the card.
    RefreshBalls(true);
    m_UIWonObject->SetActive(false);
    if (m_RoundCount) m_RoundCount->text = "0";
}

// With true it prepares a new card: extra balls are hidden again and the round returns to 0. With
// false it opens the next round and keeps the extra balls already revealed.
void BonusGameManager::RefreshBalls(bool bIncludeLock) {
    if (!setUp_) return;
    for (auto& ball : m_AllBalls)
        if (ball) ball->ResetBall(bIncludeLock);
    m_iCurrentPlayBallindex = -1;
    m_iCurrentTarget = 0;
    m_iCurrentFinishLockNumber = 0;
    m_beAllReached = false;
    m_inReachedball = 0;
    m_iCurrentHitBall = -1;
    m_ShouldStopAllBall = false;
    if (bIncludeLock) {
        for (auto& ball : m_AllExtraBalls)
            if (ball) ball->RefreshExtraBall();
        m_iCurrentRound = 0;
        SetRoundData();
    } else {
        // Round data exists for the indices 0 to 7. The data is loaded before the counter goes up:
        // the first call with false loads index 0 and leaves m_iCurrentRound at 1.
        if (m_iCurrentRound >= 0 && m_iCurrentRound <= 7) {
            SetRoundData();
            SetBonusWinEachRound(m_iCurrentRound);
        }
        ++m_iCurrentRound;
        SwitchBGM(true);
    }
    // Puts PlayLockBallHitPattern back to the first start pattern; that method sets -1 once the
    // list is used up.
    m_iCurrentBigWonPattern = 0;
    if (m_BigBallLocker)
        if (auto* anim = m_BigBallLocker->GetComponent<engine::Animation>()) {
            anim->Stop();
            anim->Rewind();
        }
    m_IsBingo = false;
}

void BonusGameManager::SetRoundData() {
    if (!m_BonusResult) return;
    const auto* card = m_BonusResult->GetEachRoundDataByRound(m_iCurrentRound);
    const auto* numbers = m_BonusResult->GetEachRoundNumbersByRound(m_iCurrentRound);
    // If either part is missing, the earlier card and numbers stay in place, so the two members
    // always belong to the same round.
    if (!card || !numbers) {
        PBDebug::LogError("Round index error " + std::to_string(m_iCurrentRound));
        return;
    }
    m_curPBCardData = card;
    m_iEachRoundNumber = *numbers;
    m_CardManager->SetCurrentRoundCardData(m_iCurrentRound, card);
    PBDebug::Log("Set current round : " + std::to_string(m_iCurrentRound));
    m_CardManager->ChangeCardNumber();
}

const std::vector<int32_t>* BonusGameManager::WonPatterns(int32_t index) const {
    // The index is a ball's place in the round, not the number on it. Null means no card or a bad
    // index, whereas an empty list means the ball completes no pattern.
    if (!m_curPBCardData || index < 0 || index >= kSlots) return nullptr;
    return &m_curPBCardData->ary2_iCandidateWPID()[static_cast<size_t>(index)];
}

const std::vector<int32_t>* BonusGameManager::WonPays(int32_t index) const {
    if (!m_curPBCardData || index < 0 || index >= kSlots) return nullptr;
    return &m_curPBCardData->ary2_iCandidatePay()[static_cast<size_t>(index)];
}

void BonusGameManager::SetBonusWinEachRound(int32_t iRound) {
    if (!m_BonusResult) return;
    const auto won = m_BonusResult->GetEachRoundWon();
    int32_t sum = 0;
    // Sums the rounds before iRound, at most 8 of them. With wins of 10, 0 and 25 in the first
    // three rounds, a bet of 2 and iRound 3, the result is 35 * 2 = 70.
    for (int32_t i = 0; i < std::min(iRound, 8); ++i) {
        sum += won[static_cast<size_t>(i)];
        PBDebug::Log("Won Round " + std::to_string(won[static_cast<size_t>(i)]) + "---" + std::to_string(i));
    }
    m_iBonusWinNumber = sum * Bet();
    if (m_RoundCount) m_RoundCount->text = std::to_string(m_iCurrentRound + 1);
    // The running win is replaced, not added to, so the amounts credited pattern by pattern in the
    // last round give way to the sum in the result set.
    m_iCurrentWinNumber = m_iBonusWinNumber;
    UpdateWinMeters();
}

void BonusGameManager::AddBonusWinEachPattern(int32_t iAdd) {
    // Pays are stored per unit of bet: a pay of 12 at a bet of 5 adds 60.
    m_iCurrentWinNumber += iAdd * Bet();
    UpdateWinMeters();
}

void BonusGameManager::UpdateWinMeters() {
    if (m_CurrentWinBoardText) m_CurrentWinBoardText->text = Credits(m_iCurrentWinNumber);
    if (m_CurrentWinMoneyText) {
        PatternBingoManager* model = Model();
        const float denom = model ? model->fCurrentDenom() : 0;
        // Credits times the denomination, divided by 100: 250 credits at 5 give 12.5, shown as
        // "-12.50". Zero skips the format and reads "-0".
        m_CurrentWinMoneyText->text =
            m_iCurrentWinNumber == 0
                ? "-0"
                : "-" + engine::NetFormat::ToString(static_cast<float>(m_iCurrentWinNumber) * denom / 100.0f, "N2");
    }
}

int32_t BonusGameManager::GetSomeRoundSomeBallPattenPay(int32_t round, int32_t ballId) const {
    // Adds up the pays of all patterns this ball completes in the given round, then applies the
    // bet. It reads the result set directly, so the round being played is not disturbed.
    if (!m_BonusResult || ballId < 0 || ballId >= kSlots) return 0;
    const auto* card = m_BonusResult->GetEachRoundDataByRound(round);
    if (!card) return 0;
    int32_t sum = 0;
    for (int32_t pay : card->ary2_iCandidatePay()[static_cast<size_t>(ballId)]) sum += pay;
    return sum * Bet();
}

std::shared_ptr<engine::AudioClip> BonusGameManager::PatternClip(int32_t pattern) const {
    if (pattern < 0 || static_cast<size_t>(pattern) >= m_PatternAudioClips.size()) return nullptr;
    return m_PatternAudioClips[static_cast<size_t>(pattern)];
}

// One pattern's award: its sound, its light, its pay and, for the big ones, the rolling count.
void BonusGameManager::PayPattern(int32_t pattern, int32_t pay) {
    HitPattern(pattern);
    CreditPattern(pattern, pay);
}

// The visible and audible half of an award, apart from the money. PlayBallHitCB stops the balls
// between this and CreditPattern, while PayPattern runs the two back to back.
void BonusGameManager::HitPattern(int32_t pattern) {
    PlaySound(PatternClip(pattern));
    if (IsBingoPattern(pattern)) m_IsBingo = true;
    m_PatternManager->HitPattern(pattern);
}

void BonusGameManager::CreditPattern(int32_t pattern, int32_t pay) {
    AddBonusWinEachPattern(pay);
    if (pattern >= m_ShowRollingRuleInt) {
        const auto* info = PatternBingoManager::GetPatternByID(pattern);
        const auto clip = PatternClip(pattern);
        const float length = clip ? clip->length() : 0;
        // The count is timed to end TweenOverWaitTime before the pattern's sound does. EndRolling
        // follows when the resume checks find that sound finished.
        m_RollingWinOnRound->StartRolling(info ? info->iPrize : 0,
                                          length - BonusRollingWinOnRoundController::TweenOverWaitTime);
    }
}

// ---- dealing ----

void BonusGameManager::PlayBall(bool isSkipAnimation) {
    if (!setUp_) return;
    // While the last hit still has a sound playing or a pattern to pay, CheckResumeBall gives
    // false and m_iCurrentHitBall is kept, so the next call tries again. The other balls are
    // released once that ball is done.
    if (m_iCurrentHitBall != -1 && CheckResumeBall(m_iCurrentHitBall)) {
        m_ShouldStopAllBall = false;
        ResumeAllBall();
        m_iCurrentHitBall = -1;
    }
    if (m_iCurrentPlayBallindex == -1) {
        // The index is -1 after a refresh, so the first deal of a round takes the first inactive
        // ball. If the whole pool is in use, the call ends and can be repeated.
        for (int32_t i = 0; i < kPoolBalls; ++i)
            if (!m_AllBalls[static_cast<size_t>(i)]->gameObject()->activeSelf()) {
                m_iCurrentPlayBallindex = i;
                break;
            }
        if (m_iCurrentPlayBallindex == -1) return;
    }
    // RecoverToSomeRound raises this index by itself after each ball, so it can step past the end
    // of the pool.
    if (m_iCurrentPlayBallindex >= kPoolBalls) return;
    BonusPlayBall* ball = m_AllBalls[static_cast<size_t>(m_iCurrentPlayBallindex)].Get();
    if (!ball->IsPlaying() && m_iCurrentTarget < kBallsInRound) {
        const int32_t t = m_iCurrentTarget;
        std::vector<engine::Transform*> path;
        // Targets 0 to 12 are reached through slot 13 and targets 14 to 25 through slot 26; those
        // two slots are targets themselves and need a single step. Target 5 gives the path 13, 5,
        // and target 20 gives 26, 20, while target 13 gives just 13.
        if (t <= 12)
            path = {m_BallSetDummys[13].Get(), m_BallSetDummys[static_cast<size_t>(t)].Get()};
        else if (t == 13)
            path = {m_BallSetDummys[13].Get()};
        else if (t <= 25)
            path = {m_BallSetDummys[26].Get(), m_BallSetDummys[static_cast<size_t>(t)].Get()};
        else
            path = {m_BallSetDummys[26].Get()};
        ball->SetBallData(m_iCurrentPlayBallindex, t, m_iEachRoundNumber[static_cast<size_t>(t)],
                          static_cast<int32_t>(path.size()), path, false, m_DealBallClip, m_HitBallClip);
        m_BigBall->PlayBigBall(m_iEachRoundNumber[static_cast<size_t>(t)], false, false);
        // The rebuild of an interrupted round puts balls straight on their targets; normal dealing
        // lets them travel.
        if (isSkipAnimation)
            ball->MoveToTarget();
        else
            ball->PlayBall();
        ++m_iCurrentTarget;
    } else if (ball->IsHitting()) {
        // This serves a ball that landed while a sound was playing. Its pattern count is still 0,
        // so the resume pays from its first pattern on.
        CheckResumeBall(m_iCurrentPlayBallindex);
    }
}

// Returns the first pattern and its pay without awarding them, and moves the ball's count to 1 so
// that PayNextWonPattern goes on with the second. No value means there is nothing to award, and
// the count is untouched.
template <class Ball>
std::optional<std::pair<int32_t, int32_t>> BonusGameManager::TakeFirstWonPattern(Ball& ball, int32_t i) {
    const auto* patterns = WonPatterns(i);
    const auto* pays = WonPays(i);
    if (!patterns || !pays || patterns->empty()) return std::nullopt;
    ball.AddCurrentHitPattern();
    PBDebug::Log("Current hit id " + std::to_string(ball.GetCurrentHitPattern()) + "---" + ball.gameObject()->name());
    return std::pair{patterns->front(), pays->front()};
}

bool BonusGameManager::PlayBallHitCB(BonusPlayBall* ball) {
    const int32_t i = ball->GetBallID();
    // A number landing while a sound plays is still marked; its patterns wait for the resume.
    if (Playing(m_AudioSource.Get())) {
        if (m_curPBCardData && ball->GetCurrentHitPattern() == 0 && (!WonPatterns(i) || WonPatterns(i)->empty()))
            m_CardManager->ShowScenario(i, -1, ball->GetBallNumber());
        return true;
    }
    if (!m_curPBCardData) return true;
    const auto won = TakeFirstWonPattern(*ball, i);
    if (won) {
        HitPattern(won->first);
        m_iCurrentHitBall = ball->GetPoolBallID();
        // Set before the balls are stopped. While it holds, OnMachineLock leaves the balls alone,
        // so unlocking the machine in the middle of an award does not set them moving.
        m_ShouldStopAllBall = true;
        StopAllBalls();
        CreditPattern(won->first, won->second);
    }
    // The cell is marked whether or not a pattern was won; -1 stands for no pattern.
    m_CardManager->ShowScenario(i, won ? won->first : -1, ball->GetBallNumber());
    return true;
}

bool BonusGameManager::PlayNextBallCB(BonusPlayBall*) {
    m_CardManager->SetbIsBlinkHitPattern(false);
    if (m_iCurrentTarget >= kBallsInRound) return true;
    // The search starts at the current ball and not at the front, so a ball freed earlier in the
    // pool is not taken. If no inactive ball follows, the index stays where it is.
    for (int32_t i = std::max(m_iCurrentPlayBallindex, 0); i < kPoolBalls; ++i)
        if (!m_AllBalls[static_cast<size_t>(i)]->gameObject()->activeSelf()) {
            m_iCurrentPlayBallindex = i;
            return true;
        }
    return true;
}

bool BonusGameManager::PlayBallReachedCB(BonusPlayBall*) {
    // Counts the arrivals in this round; RefreshBalls sets the count and the flag back.
    if (++m_inReachedball >= kBallsInRound) m_beAllReached = true;
    return true;
}

bool BonusGameManager::PlayBallFinishLockCB(BonusPlayBall* ball) {
    PBDebug::Log("Call flock cb : " + ball->gameObject()->name());
    ++m_iCurrentFinishLockNumber;
    return true;
}

// The ball's count is both the number of patterns paid and the index of the next. With patterns 3,
// 8 and 15 and a count of 1, it pays 8, raises the count to 2 and returns true; at a count of 3 it
// returns false and nothing is left.
template <class Ball>
bool BonusGameManager::PayNextWonPattern(Ball& ball, int32_t i, int32_t number) {
    const auto* patterns = WonPatterns(i);
    const auto* pays = WonPays(i);
    const int32_t n = patterns ? static_cast<int32_t>(patterns->size()) : 0;
    const int32_t k = ball.GetCurrentHitPattern();
    if (k >= n) return false;
    const int32_t pattern = (*patterns)[static_cast<size_t>(k)];
    PBDebug::Log("Current pattern : " + std::to_string(k) + "---" + std::to_string(n) + "---" +
                 ball.gameObject()->name());
    ball.AddCurrentHitPattern();
    PayPattern(pattern, (*pays)[static_cast<size_t>(k)]);
    m_CardManager->ShowScenario(i, pattern, number);
    return true;
}

bool BonusGameManager::CheckResumeBall(int32_t id) {
    // True means there is nothing to wait for, so an index outside the pool does not block
    // dealing.
    if (id < 0 || id >= kPoolBalls) return true;
    BonusPlayBall* ball = m_AllBalls[static_cast<size_t>(id)].Get();
    if (!m_AudioSource) {
        ball->ResumeBall();
        m_RollingWinOnRound->EndRolling();
        return true;
    }
    if (m_AudioSource->isPlaying()) return false;
    // The sound is over, so the last pattern's effect ends before the next one starts. One call
    // pays at most one pattern and then returns false, because that pattern's own sound has to
    // finish first.
    m_CardManager->FinishAwardEffect();
    if (PayNextWonPattern(*ball, ball->GetBallID(), ball->GetBallNumber())) return false;
    m_RollingWinOnRound->EndRolling();
    ball->ResumeBall();
    return true;
}

void BonusGameManager::StopAllBalls() {
    // The music stops with the balls, so the award is heard alone; ResumeAllBall brings both back.
    SwitchBGM(false);
    for (auto& ball : m_AllBalls)
        if (ball && ball->IsPlaying()) ball->StopBall();
}

void BonusGameManager::ResumeAllBall() {
    SwitchBGM(true);
    for (auto& ball : m_AllBalls)
        if (ball && ball->IsPlaying()) ball->ResumeBall();
}

void BonusGameManager::PlayLockBallHitPattern() {
    // Meant to be called repeatedly: each call made in silence awards one of the patterns the card
    // already holds at the round's start, and calls made during a sound do nothing.
    if (!setUp_ || Playing(m_AudioSource.Get())) return;
    // The conditional yields a temporary vector, and binding it to a const reference keeps it
    // alive to the end of the method.
    const auto& ids = m_curPBCardData ? m_curPBCardData->vec_iStartWonPatternID() : std::vector<int32_t>{};
    const int32_t n = static_cast<int32_t>(ids.size());
    if (n == 0 || m_iCurrentBigWonPattern < 0 || m_iCurrentBigWonPattern >= n) {
        PBDebug::Log("no Lock pattern!!!!!");
        SwitchBGM(true);
        m_RollingWinOnRound->EndRolling();
        // -1 marks the list as finished. Further calls come back to this branch and award nothing
        // until RefreshBalls sets the index to 0.
        m_iCurrentBigWonPattern = -1;
        m_CardManager->ShowLockScenario(-1);
        return;
    }
    const int32_t pattern = ids[static_cast<size_t>(m_iCurrentBigWonPattern)];
    const auto& pays = m_curPBCardData->vec_iStartWonPatternPay();
    // A pay list shorter than the pattern list gives a pay of 0; the pattern is still shown and
    // sounded.
    const int32_t pay = static_cast<size_t>(m_iCurrentBigWonPattern) < pays.size()
                            ? pays[static_cast<size_t>(m_iCurrentBigWonPattern)]
                            : 0;
    m_CardManager->ShowLockScenario(pattern);
    PayPattern(pattern, pay);
    SwitchBGM(false);
    ++m_iCurrentBigWonPattern;
}

// ---- big ball, sounds, buttons ----

void BonusGameManager::SetBigBallState(eBigBallState state) {
    if (!setUp_) return;
    m_BigBall->SetBigBallState(state);
    // The round start button follows the ball's state, so it can be pressed only in BeginPlay.
    // Code that changes the state through m_BigBall directly would leave the button behind.
    m_BtnRoundStart->gameObject()->SetActive(state == eBigBallState::BeginPlay);
}

void BonusGameManager::ShowBigBall(bool bShow) {
    if (setUp_) m_BigBall->ShowBigBall(bShow);
}

void BonusGameManager::ShowBonusButtons(bool play, bool extra) {
    if (BonusButtonPlay) BonusButtonPlay->SetActive(play);
    if (BonusButtonExtra) {
        BonusButtonExtra->SetActive(extra);
        if (extra) SetBonusButtonLook(BonusButtonExtra.Get(), {0, 0});
    }
}

void BonusGameManager::SetExtraButtonEnabled(bool on) {
    if (GameObject* button = BonusButtonExtra.Get())
        if (auto* collider = button->GetComponent<engine::Collider>()) collider->SetEnabled(on);
}

void BonusGameManager::TouchExtraButton() {
    // Just the frame of the touch is stored. The touch is acted on when TakeExtraButtonTouch is
    // polled, and a hidden button or one with its collider off stores nothing.
    const auto* collider = BonusButtonExtra ? BonusButtonExtra->GetComponent<engine::Collider>() : nullptr;
    if (collider && collider->enabled() && BonusButtonExtra->activeInHierarchy())
        buttonTouchFrame_ = engine::Time::frameCount();
}

bool BonusGameManager::TakeExtraButtonTouch() {
    // A touch is good for its own frame and the next, whichever order the objects update in. One
    // made in frame 100 can be taken in frames 100 and 101 and is lost in 102.
    if (engine::Time::frameCount() - buttonTouchFrame_ > 1) return false;
    // Far enough back that the same touch cannot be taken twice, even at frame 0.
    buttonTouchFrame_ = -10;
    return true;
}

void BonusGameManager::PlaySound(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!m_AudioSource) return;
    // A new clip replaces the one on the source. Since the awards wait for this source, any sound
    // played here also delays the next pattern; effects that must not do so go through
    // PlayClipFromAudioPool.
    m_AudioSource->SetClip(clip);
    if (clip) m_AudioSource->Play();
}

void BonusGameManager::PlayClipFromAudioPool(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!clip) return;
    // Takes the first idle source. When all of them are playing, the effect is dropped and not
    // queued.
    for (auto& source : m_SimpleAudioSPool)
        if (source && !source->isPlaying()) {
            source->SetClip(clip);
            source->Play();
            return;
        }
}

void BonusGameManager::SwitchBGM(bool value) {
    if (!m_BonusBGMAudioSource) return;
    auto* source = m_BonusBGMAudioSource->GetComponent<engine::AudioSource>();
    if (!source) return;
    // The music depends on the round counter: up to 5 the first clip, 6 and 7 the second, from 8
    // on the third.
    const auto& clip = m_iCurrentRound <= 5 ? m_BGMSound0 : m_iCurrentRound <= 7 ? m_BGMSound1 : m_BGMSound2;
    // The clip is assigned only when it differs, so repeated calls within a band let the music run
    // on.
    if (source->clip() != clip) source->SetClip(clip);
    if (value) {
        if (!source->isPlaying() && clip) source->Play();
    } else if (source->isPlaying()) {
        source->Stop();
    }
}

void BonusGameManager::OnMachineLock(bool value) {
    if (!setUp_ || !isActiveAndEnabled() || m_UIWonObject->activeSelf()) return;
    if (value) {
        auto* first = GetComponent<engine::AudioSource>();
        if (Playing(first)) {
            m_AudioSource->Pause();
            m_PauseingAudio = m_AudioSource;
        }
    } else if (engine::AudioSource* paused = m_PauseingAudio.Get()) {
        paused->Play();
        m_PauseingAudio = nullptr;
    }
    // Balls already halted for an award stay halted through a lock and an unlock; PlayBall
    // releases them when the award is done.
    if (m_ShouldStopAllBall) return;
    if (value)
        StopAllBalls();
    else
        ResumeAllBall();
}

// ---- result ----

void BonusGameManager::ShowAndPlayFinishWon() {
    // A visible panel means the result is already up, so repeated calls do not restart its sound.
    // BeginPlayGround hides the panel for the next card.
    if (!setUp_ || m_UIWonObject->activeSelf()) return;
    // The total comes from the result set and not from the running meter, so what is shown does
    // not depend on which awards were played.
    m_iBonusWinNumber = m_BonusResult ? m_BonusResult->TotalWon() * Bet() : 0;
    if (m_BonusWinText) m_BonusWinText->text = Grouped(m_iBonusWinNumber);
    if (m_GameWinText) m_GameWinText->text = Grouped(m_iBaseWinNumber);
    // One operand is widened first, so the sum is made in 64 bits and cannot overflow the 32-bit
    // range of the two parts.
    if (m_TotalWinText) m_TotalWinText->text = Grouped(int64_t{m_iBonusWinNumber} + m_iBaseWinNumber);
    PlaySound(m_BonusResultClip);
    m_UIWonObject->SetActive(true);
}

bool BonusGameManager::IsFinishShowWon() const {
    // The panel must be up as well as the sound over; silence before the result is shown does not
    // count as finished.
    return setUp_ && !Playing(m_AudioSource.Get()) && m_UIWonObject->activeSelf();
}

void BonusGameManager::FinishBonusGame() {
    SwitchBGM(false);
    // The manager is switched off before the callback, so a callback that enables it again for
    // another card is not undone afterwards.
    SetEnabled(false);
    if (m_FinishBonusGameCB) m_FinishBonusGameCB();
}

std::string BonusGameManager::AddCommonLogByMoney(const std::string& value) const {
    if (!isActiveAndEnabled()) return "Not In Mini Game ";
    int32_t s = 0;
    if (m_BonusResult) {
        const auto won = m_BonusResult->GetEachRoundWon();
        // Adds the wins of the rounds below the counter, at most 8. The bet is printed on its own
        // line and is not multiplied in.
        for (int32_t i = 0; i < std::min(m_iCurrentRound, 8); ++i) s += won[static_cast<size_t>(i)];
    }
    const std::string bet = std::to_string(Bet());
    if (value.empty() || value == "all") return "Bet : " + bet + "\nWin : " + std::to_string(s) + "\n";
    int32_t round = 0;
    auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), round);
    // The text must be a whole number to its last character: "3" is answered, "3x" gives an empty
    // reply.
    if (ec != std::errc() || ptr != value.data() + value.size()) return "";
    return "Round : " + value + "\nBet : " + bet + "\nNow Win : " + std::to_string(s) + "\n";
}

// ---- extra balls ----

BonusExtraBall* BonusGameManager::ExtraBall(int32_t i) const {
    // An index outside the range gives null, which the rebuild relies on for picks that were never
    // made.
    return i >= 0 && i < kExtraBalls ? m_AllExtraBalls[static_cast<size_t>(i)].Get() : nullptr;
}

BonusPlayBall* BonusGameManager::PoolBall(int32_t i) const {
    return i >= 0 && i < kPoolBalls ? m_AllBalls[static_cast<size_t>(i)].Get() : nullptr;
}

void BonusGameManager::ClickExtraBall(BonusExtraBall* extraBall) {
    if (!extraBall) return;
    ++m_iCurrentClickExtraBall;
    m_CurrentClckedExtraBall = extraBall;
    // Turned off at once, so the same ball cannot be picked again while its number is being shown.
    extraBall->SetColliderEnabled(false);
    // Entries 27 to 29 of the round's numbers belong to the three picks, in the order they are
    // made and whichever ball is touched. The first pick reads 26 + 1 = 27 and the third 29; the
    // clamp keeps a stray count inside the array.
    const int32_t index = std::clamp(26 + m_iCurrentClickExtraBall, 27, 29);
    extraBall->SetupBall(m_iEachRoundNumber[static_cast<size_t>(index)], index);
}

void BonusGameManager::TouchExtraBall(BonusExtraBall* ball) {
    touchedBall_ = ball;
    touchFrame_ = engine::Time::frameCount();
}

BonusExtraBall* BonusGameManager::CheckExtralBallClick() {
    BonusExtraBall* ball = touchedBall_.Get();
    // As with the extra button, a touch counts in its own frame and the one after.
    const bool fresh = engine::Time::frameCount() - touchFrame_ <= 1;
    // Cleared before the tests, so a touch that is stale or refused is dropped and not tried again
    // on the next poll.
    touchedBall_ = nullptr;
    if (!ball || !fresh || !ball->ColliderEnabled()) return nullptr;
    PBDebug::Log("Hit test");
    ClickExtraBall(ball);
    PlaySound(BuyExtraBallClip);
    return ball;
}

BonusExtraBall* BonusGameManager::GetNotShowExtraball() const {
    for (const auto& ball : m_AllExtraBalls)
        if (ball && !ball->IsShowing()) return ball.Get();
    return nullptr;
}

void BonusGameManager::BeginAllExtraBall(bool checkIsShowBall) {
    // Forgets a touch made before the balls were opened, which could otherwise be read as the
    // first pick.
    touchedBall_ = nullptr;
    for (auto& ball : m_AllExtraBalls)
        if (ball && (!checkIsShowBall || !ball->IsShowing())) ball->BeginExtraBall();
    PlaySound(ExtraBallInitialClip);
}

void BonusGameManager::ChangeAllExtraBallViewType(BonusExtraBall::ViewType type, bool checkIsShowBall) {
    for (auto& ball : m_AllExtraBalls)
        if (ball && (!checkIsShowBall || !ball->IsShowing())) ball->ChangeViewType(type);
}

void BonusGameManager::ShowExtraBall(BonusExtraBall* bextra) {
    if (!bextra) return;
    bextra->ChangeViewType(BonusExtraBall::ViewType::ShowBall);
    // The other hidden balls go back to the lit look; those revealed by earlier picks keep their
    // numbers.
    for (auto& ball : m_AllExtraBalls)
        if (ball && ball.Get() != bextra && !ball->IsShowing())
            ball->ChangeViewType(BonusExtraBall::ViewType::Shineing);
}

void BonusGameManager::PlayLockBall(int32_t iNumber) {
    const int32_t index = m_iCurrentClickExtraBall + 25;
    const bool squeeze =
        m_curPBCardData && index >= 0 && index < 42 && m_curPBCardData->ary_bIsSqueeze()[static_cast<size_t>(index)];
    m_BigBall->PlayBigBall(iNumber, true, squeeze);
}

bool BonusGameManager::IsFinishMoveBigBall(int32_t ballNumber) {
    const bool done = m_BigBall->CheckFinishPlayingShowBall([this, ballNumber] {
        // This method is polled and the callback may run more than once before the ball is done,
        // so the flag limits the sound to one play. It is cleared below for the next ball.
        if (m_BigBallMoveOver) return;
        m_BigBallMoveOver = true;
        if (m_HitLockAudioEffect && m_CardManager->GetLockCell(ballNumber)) PlayClipFromAudioPool(m_HitLockAudioEffect);
    });
    if (!done) return false;
    m_BigBallMoveOver = false;
    return true;
}

bool BonusGameManager::PlayHitEffect(int32_t iNumber) {
    const engine::Vector3 position = m_CardManager->GetCellPosition(iNumber);
    // A position of practically zero length is read as the number not being on the card. No effect
    // starts then, and the false result tells the caller there is none to wait for.
    const bool onCard = position.magnitude() >= 0.01f;
    if (onCard) m_HitEffect->PlayEffect(position);
    ShowBigBall(false);
    return onCard;
}

bool BonusGameManager::CheckFinishHitEffect() {
    if (!m_HitEffect->IsCanFinishEffect()) return false;
    m_HitEffect->FinishEffect();
    if (BonusExtraBall* ball = m_CurrentClckedExtraBall.Get()) ball->ShowLockSymbol();
    // Dropped after its lock symbol is shown, so a later effect does not mark this ball again.
    m_CurrentClckedExtraBall = nullptr;
    PlayClipFromAudioPool(m_SoundLockNumber);
    return true;
}

bool BonusGameManager::PlayLockCell(int32_t iNumber) { return m_CardManager->PlayLockBall(iNumber); }

void BonusGameManager::PlayBallHitExtraball(BonusExtraBall* ball) {
    if (!ball || Playing(m_AudioSource.Get()) || !m_curPBCardData) return;
    // ClickExtraBall stored the entry index as the ball's ID, so the second pick looks up its
    // patterns under 28, in the same tables as the dealt balls.
    const int32_t i = ball->GetID();
    const auto won = TakeFirstWonPattern(*ball, i);
    if (won) {
        PayPattern(won->first, won->second);
        SwitchBGM(false);
    }
    m_CardManager->ShowScenario(i, won ? won->first : -1, ball->GetNumber());
}

bool BonusGameManager::CheckResumeExtraBall(BonusExtraBall* ball) {
    if (!m_AudioSource || !ball) {
        m_RollingWinOnRound->EndRolling();
        return true;
    }
    // The same wait as in CheckResumeBall: false while a sound plays or after another pattern was
    // just paid, true when the caller may go on.
    if (m_AudioSource->isPlaying()) return false;
    m_CardManager->FinishAwardEffect();
    if (PayNextWonPattern(*ball, ball->GetID(), ball->GetNumber())) return false;
    m_RollingWinOnRound->EndRolling();
    m_CardManager->SetbIsBlinkHitPattern(false);
    return true;
}

// ---- rebuilding an interrupted bonus ----

void BonusGameManager::RecoverToSomeRound(int32_t round) {
    const PatternBingoManager* model = Model();
    RecoverToSomeRound(round, model ? model->BonusGameBallData() : std::vector<int32_t>{},
                       model ? model->BonusGameCurrentWon() : 0);
}

void BonusGameManager::RecoverToSomeRound(int32_t round, const std::vector<int32_t>& extraballPosition,
                                          int32_t currentWon) {
    if (!setUp_) return;
    m_Rocovering = true;
    m_FSM->ChangeCurrentStateTo(GS::BonusPlay);
    m_PlayState->SendIdleProtocal();
    m_iCurrentRound = 0;
    ChangeAllExtraBallViewType(BonusExtraBall::ViewType::Disable, false);
    // The stored round is limited to 0 to 8 because it bounds the loop over the rounds below.
    const int32_t stored = std::clamp(round, 0, 8);
    int32_t restored = 0;
    BonusExtraBall* last = nullptr;
    for (int32_t i = 0; i < stored; ++i) {
        // The count starts anew in each round, so that ClickExtraBall maps its picks to entries 27
        // to 29 again.
        m_iCurrentClickExtraBall = 0;
        m_iCurrentRound = i;
        // Must come before the picks: ClickExtraBall takes their numbers from the data loaded
        // here.
        SetRoundData();
        for (int32_t pick = 0; pick < 3; ++pick) {
            // Three saved entries per round, one after the other: the second pick of round index 2
            // is entry 2 * 3 + 1 = 7. A list that ends early gives -1, and that pick is skipped.
            const size_t entry = static_cast<size_t>(i * 3 + pick);
            const int32_t index = entry < extraballPosition.size() ? extraballPosition[entry] : -1;
            BonusExtraBall* ball = ExtraBall(index);
            if (!ball) continue;
            ClickExtraBall(ball);
            // Comes after ClickExtraBall, which stores the sprite that ShowBall puts on the face.
            ball->ChangeViewType(BonusExtraBall::ViewType::ShowBall);
            const bool found = m_CardManager->PlayLockBall(ball->GetNumber());
            ++restored;
            if (found)
                ball->ShowLockSymbol();
            else
                ball->NoLock();
            last = ball;
        }
    }
    m_iCurrentRound = stored;
    // A remainder means the last stored round was cut off between its picks. With 4 stored rounds
    // and 11 restored balls, 11 % 3 = 2, so round index 3 is opened again with one pick to go.
    if (stored >= 1 && restored % 3 != 0) {
        m_iCurrentRound = stored - 1;
        SetBonusWinEachRound(stored - 1);
        SetRoundData();
        // The call above summed just the rounds before the open one; the saved win also covers
        // what had been paid in it and therefore replaces that sum.
        m_iCurrentWinNumber = currentWon;
        UpdateWinMeters();
        m_CardManager->ResetAllCardCellStartState(true);
        ++m_iCurrentRound;
        for (int32_t i = 0; i < kBallsInRound; ++i) {
            PlayBall(true);
            // Each pass needs a ball of its own, and PlayBall does not move the index on after
            // placing one.
            ++m_iCurrentPlayBallindex;
        }
        if (last) m_CardManager->ResetCardCellStateWithBall(last->GetID());
        // Held in a local and put back after RunNormalState, so the next pick continues the count
        // whatever that call does to it.
        const int32_t picks = m_iCurrentClickExtraBall;
        m_PlayState->RunNormalState();
        m_iCurrentClickExtraBall = picks;
        // The state tells how many picks remain: two made leave one, one made leaves two.
        SetBigBallState(picks >= 2 ? eBigBallState::OneExtra : eBigBallState::TwoExtra);
        m_Rocovering = false;
        return;
    }
    if (m_iCurrentRound >= 8) {
        // Every pick was saved: no round is left to play, only the result.
        SetBonusWinEachRound(8);
        m_iCurrentClickExtraBall = 3;
        m_PlayState->GoToFinish();
        m_Rocovering = false;
        return;
    }
    // All stored rounds are complete, so play goes on with the next. With 3 stored, the win covers
    // indices 0 to 2, the data of index 3 is loaded, and the counter then goes to 4, as
    // RefreshBalls would leave it.
    SetBonusWinEachRound(m_iCurrentRound);
    SetRoundData();
    m_CardManager->ResetAllCardCellStartState(false);
    ++m_iCurrentRound;
    m_Rocovering = false;
}

}  // namespace Korvane::Bingo::Quenmoor
