/*
 * Plays the punches that show a picked point. Update sees m_TestShowingBall and sends a light to
 * the boss; its landing starts the StartBattle coroutine, which turns score and bet into a key,
 * looks up a pair of move lists and steps through them. The move tables are static and shared,
 * while m_StartBattle keeps a second light from being launched before the exchange has ended.
 * SetAnimationName has to run before an exchange, which StartFight and OnRecover see to. A level's
 * final point goes on from the last move to the fall and then requests the next state.
 */
#include "bingo/halvane/client/views/BonusBattleAnimController.h"

#include "bingo/base/PBDebug.h"
#include "bingo/common/CustomTweenPositionMove.h"
#include "bingo/common/client/PBController.h"
#include "bingo/halvane/client/BonusRoundData.h"
#include "bingo/halvane/client/views/BingoAudioManager.h"
#include "bingo/halvane/client/views/BonusBattleBoardController.h"
#include "bingo/halvane/client/views/BonusBattleCharacterLosePlayFall.h"
#include "bingo/halvane/client/views/BonusBattlePointBoardController.h"
#include "bingo/halvane/client/views/BonusBattlePointcontainer.h"
#include "bingo/halvane/client/views/BonusCharacter.h"
#include "bingo/halvane/client/views/Bonus_LightPointController.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/loop/Coroutine.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/TextMesh.h"

#include <algorithm>
#include <array>

namespace Korvane::Bingo::Halvane {

ENGINE_TYPE(BonusBattleAnimController, "Korvane.Bingo.Halvane.BonusBattleAnimController") {
    type.Base<BonusGameControllerBase>()
        .Field("m_MainCharacter", &BonusBattleAnimController::m_MainCharacter)
        .Field("m_EnemyObjects", &BonusBattleAnimController::m_EnemyObjects)
        .Field("m_Pointes", &BonusBattleAnimController::m_Pointes)
        .Field("m_PointBoard", &BonusBattleAnimController::m_PointBoard)
        .Field("m_LightObject", &BonusBattleAnimController::m_LightObject)
        .Field("m_BattleBoardController", &BonusBattleAnimController::m_BattleBoardController)
        .Field("m_CriticleHitBoard", &BonusBattleAnimController::m_CriticleHitBoard);
}

namespace {
using Moves = std::vector<std::string>;
// Index i of both lists is one simultaneous step, so the lists must be equally long: StartBattle
// takes the count from the boxer's list and uses the same index on the boss's.
struct Sequence {
    Moves boxer, boss;
};
// The same sequences on every level, in the order of the level's seven base values.
const Sequence kSequences[] = {
    {{"Hook_B{0}"}, {"Dodge_{0}"}},
    {{"Straight_B{0}"}, {"Defence"}},
    {{"Hook_B{0}", "Hook_B{0}"}, {"Dodge_{0}", "Hurt_{0}"}},
    {{"Hook_B{0}", "HookUp_B{0}"}, {"Dodge_{0}", "Hurt_{0}"}},
    {{"Straight_B{0}", "Defence", "Hook_B{0}"}, {"Dodge_{0}", "Hook_{0}", "Hurt_{0}"}},
    {{"Hook_B{0}", "Dodge_B{0}", "Hook_B{0}"}, {"Defence", "Straight_{0}", "Hurt_{0}"}},
    {{"Straight_B{0}", "Defence", "HookUp_B{0}"}, {"Dodge_{0}", "HookUp_{0}", "Hurt_{0}"}},
};
// The row is the level, the column the entry of kSequences, and a key is the score divided by the
// bet. On level 0 a score of 500 at a bet of 10 gives 50, column 3: Hook, then HookUp. On level 1
// the same column has the key 80.
const int32_t kKeys[3][7] = {
    {15, 20, 25, 50, 80, 100, 200}, {50, 60, 70, 80, 100, 150, 400}, {80, 100, 125, 150, 200, 250, 800}};
// kDefeat and kLost share their first four steps and part at the fifth: Hook against Hurt when the
// boss falls, Hurt against HookUp when the boxer does.
const Sequence kDefeat{{"Straight_B{0}", "Defence", "Straight_B{0}", "Straight_B{0}", "Hook_B{0}"},
                       {"Defence", "Straight_{0}", "Hurt_{0}", "Hurt_{0}", "Hurt_{0}"}};
const Sequence kLost{{"Straight_B{0}", "Defence", "Straight_B{0}", "Straight_B{0}", "Hurt_B{0}"},
                     {"Defence", "Straight_{0}", "Hurt_{0}", "Hurt_{0}", "HookUp_{0}"}};

// Works on a copy, since the tables keep the pattern for later exchanges. "Hook_B{0}" with "R"
// becomes "Hook_BR"; a move without the placeholder, such as "Defence", comes back unchanged.
std::string Sided(std::string move, const char* side) {
    if (const size_t at = move.find("{0}"); at != std::string::npos) move.replace(at, 3, side);
    return move;
}
}  // namespace

void BonusBattleAnimController::Start() {
    if (m_MainCharacter) m_MainCharacter->SetActive(false);
    SwitchBoss(true);
    HideCriticalHit();
}

void BonusBattleAnimController::ShowCriticalHit() {
    criticalShowing_ = true;
    BingoAudioManager::PlayBonus(BingoAudioManager::BonusAudioEffectEnum::Sound_BonusCriticalHit);
    if (Common::CustomTweenPositionMove* board = m_CriticleHitBoard.Get()) {
        board->gameObject()->SetActive(true);
        board->Play(false);
    }
}

void BonusBattleAnimController::HideCriticalHit() {
    criticalShowing_ = false;
    if (Common::CustomTweenPositionMove* board = m_CriticleHitBoard.Get()) board->gameObject()->SetActive(false);
}

// The tables are built once for the three levels (and one for a level outside them, with only the
// final points), so a level's start only points at its own.
const BonusBattleAnimController::MoveTable& BonusBattleAnimController::Table(int32_t bossID, bool boxer) {
    // The static lasts until the program ends and isn't changed once built, so the pointers
    // SetAnimationName stores and the references StartBattle holds across its waits stay valid,
    // even when the level changes.
    static const auto tables = [] {
        std::array<std::array<MoveTable, 2>, 4> built;
        for (size_t level = 0; level < built.size(); ++level) {
            auto& [boxers, bosses] = built[level];
            if (level < 3)
                for (size_t i = 0; i < 7; ++i) {
                    boxers[kKeys[level][i]] = kSequences[i].boxer;
                    bosses[kKeys[level][i]] = kSequences[i].boss;
                }
            boxers[kDefeatKey] = kDefeat.boxer;
            bosses[kDefeatKey] = kDefeat.boss;
            boxers[kLostKey] = kLost.boxer;
            bosses[kLostKey] = kLost.boss;
        }
        return built;
    }();
    // Levels 0 to 2 map to themselves; an ID such as -1 or 3 goes to entry 3, where only the two
    // final keys exist.
    const size_t level = bossID >= 0 && bossID < 3 ? static_cast<size_t>(bossID) : 3;
    return tables[level][boxer ? 0 : 1];
}

const std::vector<std::string>& BonusBattleAnimController::Moves(const MoveTable* table, int32_t key) {
    // Static, so that the returned reference has something lasting to refer to when there is no
    // table or no such key.
    static const std::vector<std::string> none;
    if (!table) return none;
    const auto it = table->find(key);
    return it != table->end() ? it->second : none;
}

// Both pointers change together, because one key must find a matching pair of lists.
void BonusBattleAnimController::SetAnimationName(int32_t bossID) {
    boxerMoves_ = &Table(bossID, true);
    bossMoves_ = &Table(bossID, false);
}

BonusBattleCharacterLosePlayFall* BonusBattleAnimController::Loser(engine::GameObject* fighter) {
    return fighter ? fighter->GetComponent<BonusBattleCharacterLosePlayFall>() : nullptr;
}

void BonusBattleAnimController::ShowMove(engine::GameObject* fighter, const std::string& move) {
    if (!fighter) return;
    if (engine::TextMesh* text = fighter->GetComponent<engine::TextMesh>()) text->text = move;
}

void BonusBattleAnimController::PlayOn(engine::GameObject* fighter, const std::string& shown, const std::string& name) {
    engine::Animation* animation = fighter ? fighter->GetComponent<engine::Animation>() : nullptr;
    if (!animation) return;
    // The clip already shown plays again from its start; no clip at all stops the fighter.
    if (name == shown || name.empty()) animation->Stop();
    // A clip the animation lacks is skipped, though the callers still record its name and show it
    // as the current move.
    if (!name.empty() && animation->GetClip(name)) animation->Play(name);
}

bool BonusBattleAnimController::Animating(engine::GameObject* fighter) {
    engine::Animation* animation = fighter ? fighter->GetComponent<engine::Animation>() : nullptr;
    return animation && animation->isPlaying();
}

void BonusBattleAnimController::BossPlayAnimation(const std::string& name) {
    // PlayOn has to come before the name is stored: it compares the new name with the old one to
    // see whether the clip must restart.
    PlayOn(m_CurrrentEnemyObj, m_CurrentPlayingEnemyAnimation, name);
    m_CurrentPlayingEnemyAnimation = name;
    // Any boss move restarts the count, so Provocative needs 5 s without a new one.
    m_IdleTime = 0;
    ShowMove(m_CurrrentEnemyObj, name);
}

void BonusBattleAnimController::BoxerPlay(const std::string& name) {
    PlayOn(m_MainCharacter.Get(), CurrentPlayAnimation, name);
    CurrentPlayAnimation = name;
    ShowMove(m_MainCharacter.Get(), name);
}

void BonusBattleAnimController::SwitchBoss(bool isAllClose) {
    for (auto& boss : m_EnemyObjects)
        if (boss) boss->SetActive(false);
    // Cleared before the checks, so that closing all, missing data or a level beyond the list
    // leaves no current boss. The helpers that play, time or label a fighter accept null.
    m_CurrrentEnemyObj = nullptr;
    if (isAllClose || !m_Data) return;
    const int32_t level = m_Data->GetCurrentBossID();
    if (level < 0 || level >= static_cast<int32_t>(m_EnemyObjects.size())) return;
    m_CurrrentEnemyObj = m_EnemyObjects[static_cast<size_t>(level)].Get();
    if (m_CurrrentEnemyObj) m_CurrrentEnemyObj->SetActive(true);
}

void BonusBattleAnimController::Update() {
    if (!m_Data) return;
    // A boss whose move has ended stands idle again, unless it ended in a pose it keeps.
    if (m_CurrrentEnemyObj && m_CurrrentEnemyObj->GetComponent<engine::Animation>() && !Animating(m_CurrrentEnemyObj)) {
        static const std::string kKeptPoses[] = {"Win", "Sad", "Hurt_L", "Hurt_R"};
        if (std::find(std::begin(kKeptPoses), std::end(kKeptPoses), m_CurrentPlayingEnemyAnimation) ==
            std::end(kKeptPoses))
            BossPlayAnimation("Idle");
    }
    // Time counts only while Idle is the boss's move and the state is Fighting. Provocative zeroes
    // the count, and once its clip ends the check above brings Idle back.
    if (m_CurrentPlayingEnemyAnimation == "Idle" && m_CurrentState == EBonusState::Fighting) {
        m_IdleTime += engine::Time::deltaTime();
        if (m_IdleTime >= kProvocativeTime) BossPlayAnimation("Provocative");
    }
    // m_TestShowingBall stays set until the last move begins, so m_StartBattle is what stops the
    // next frame from launching again for the same point.
    if (m_Data->m_TestShowingBall && !m_StartBattle) {
        m_StartBattle = true;
        LaunchLight();
    }
}

void BonusBattleAnimController::LaunchLight() {
    const engine::GameObject* pattern = m_LightObject.Get();
    // Without a light to fly, the exchange starts at once.
    if (!pattern) {
        LightArrived();
        return;
    }
    // The landed light of the last pick flies again; only the first is made.
    Bonus_LightPointController* light = spareLight_.Get();
    engine::GameObject* copy = light ? light->gameObject() : nullptr;
    // The kept light is free only when inactive. If it is still active, another copy is made for
    // this pick, and that one isn't kept.
    if (copy && !copy->activeSelf()) {
        light->Relaunch();
    } else {
        copy = engine::Object::Instantiate(*pattern, pattern->transform()->parent());
        light = copy->GetComponent<Bonus_LightPointController>();
        if (!light) {
            // A copy without the light component has no landing to report, so it is dropped and
            // the exchange starts now.
            engine::Object::Destroy(copy);
            LightArrived();
            return;
        }
        if (!spareLight_) {
            light->m_KeepWhenLanded = true;
            spareLight_ = light;
        }
    }
    copy->transform()->SetPosition(m_Data->m_CurrentClickPosition);
    copy->transform()->SetEulerAngles(engine::Vector3(0, 0, 0));
    copy->SetActive(true);
    light->SetVisible(true);
    // The boss's position is read once, at launch; without a boss the light heads for this
    // controller's own position.
    light->m_TargetPosition =
        m_CurrrentEnemyObj ? m_CurrrentEnemyObj->transform()->position() : transform()->position();
    // The kept light is told to forget this controller when it goes (OnDestroy); a light made
    // besides it holds a reference.
    if (light == spareLight_.Get())
        light->OnTarget = [fight = this] { fight->LightArrived(); };
    else
        light->OnTarget = [self = engine::Ref<BonusBattleAnimController>(this)] {
            if (BonusBattleAnimController* fight = self.Get()) fight->LightArrived();
        };
    light->StartMoving();
}

// Landing lights and the shortcuts in LaunchLight both enter the exchange here.
void BonusBattleAnimController::LightArrived() {
    ++m_TestStartCount;
    if (m_TestStartCount > 0) {
        m_TestStartCount = 0;
        StartCoroutine(StartBattle());
    }
}

// The callbacks of the kept light and the boxer hold a bare this, so they must be cleared before
// the controller goes; a later landing or score would otherwise call into a destroyed object.
void BonusBattleAnimController::OnDestroy() {
    if (Bonus_LightPointController* light = spareLight_.Get()) light->OnTarget = nullptr;
    if (BonusCharacter* fighter = boundFighter_.Get()) fighter->m_OnMoveOver = nullptr;
    if (BonusBattleBoardController* board = m_BattleBoardController.Get()) board->OnPlayEnd = nullptr;
}

void BonusBattleAnimController::ScoreArrived() {
    // The damage text has reached the board: the board counts the point in.
    if (m_PointBoard) m_PointBoard->ChangeBoardScore();
    if (m_Pointes) m_Pointes->IsBattleAnimPlaying(false);
}

void BonusBattleAnimController::SetAnimationSpeed(engine::GameObject* fighter, float speed) {
    engine::Animation* animation = fighter ? fighter->GetComponent<engine::Animation>() : nullptr;
    if (!animation) return;
    // Speed belongs to the state of one clip, so setting them all makes the clip played next run
    // at it too.
    for (engine::AnimationState* state : animation->states()) state->speed = speed;
}

BonusCharacter* BonusBattleAnimController::Boxer() const {
    return m_MainCharacter ? m_MainCharacter->GetComponent<BonusCharacter>() : nullptr;
}

engine::Coroutine BonusBattleAnimController::StartBattle() {
    // Index, score, bet and the final-point flag are taken before the first wait, so a change in
    // the data during the exchange doesn't alter these four.
    const int32_t battleIndex = m_Data->m_PlayBattleIndex;
    const int32_t realScore = m_Data->GetScore(battleIndex);
    const int32_t bet = m_Data->CurrentBet();
    const bool finalPoint = m_Data->IsFinalScoreBySelectedIndex(battleIndex);
    // Integer division drops the remainder: 505 at a bet of 10 still gives 50. A bet of 0 gives
    // key 0, which no table has, so an ordinary point then takes the fallback below.
    int32_t key = bet > 0 ? realScore / bet : 0;
    if (finalPoint) key = m_Data->IsBossDefeat() ? kDefeatKey : kLostKey;
    // A score outside the level's move table is shown as the level's plainest exchange.
    if (!HasMoves(key)) key = kKeys[std::clamp(m_Data->GetCurrentBossID(), 0, 2)][1];
    const std::vector<std::string>& boxerMoves = Moves(boxerMoves_, key);
    const std::vector<std::string>& bossMoves = Moves(bossMoves_, key);
    const size_t n = boxerMoves.size();
    finalBoard_ = false;
    // The end is tested at the top of the loop, so the last move's wait has run out before the
    // ending starts, and a locked pass can repeat with the same i.
    for (size_t i = 0;;) {
        if (i == n) {
            SetAnimationSpeed(m_MainCharacter.Get(), 1);
            SetAnimationSpeed(m_CurrrentEnemyObj, 1);
            if (!finalPoint) {
                BossPlayAnimation("Idle");
                BoxerPlay("Idle");
                m_StartBattle = false;
                m_Data->m_IsPlayingCriticalScore = false;
                co_return;
            }
            const bool defeated = m_Data->IsBossDefeat();
            BossPlayAnimation(defeated ? "Sad" : "Win");
            // The empty name stops the beaten boxer's clip; the fall itself begins after the wait,
            // when m_IsLose is set.
            BoxerPlay(defeated ? "Win" : "");
            fallen_ = defeated ? "boss" : "boxer";
            m_LoseCharacter = Loser(defeated ? m_CurrrentEnemyObj : m_MainCharacter.Get());
            co_yield engine::WaitForSeconds(1.5f);
            break;
        }
        if (i + 1 == n) {
            // Critical is tested first, so a critical point shows no fight board, even when it is
            // the level's last.
            if (m_Data->m_IsPlayingCriticalScore) {
                using Sound = BingoAudioManager::BonusAudioEffectEnum;
                ShowCriticalHit();
                co_yield engine::WaitForSeconds(BingoAudioManager::BonusLength(Sound::Sound_BonusCriticalHit));
                HideCriticalHit();
                co_yield engine::WaitForSeconds(0.5f);
            } else if (m_Data->IsFinalScoreByOpenedIndex()) {
                BonusBattleBoardController* board = m_BattleBoardController.Get();
                finalBoard_ = board != nullptr;
                if (board) {
                    // The show runs as the board's own coroutine, so this one polls finalBoard_
                    // every 0.1 s. The flag is already set when the show starts, so its end can't
                    // be missed.
                    board->OnPlayEnd = [self = engine::Ref<BonusBattleAnimController>(this)] {
                        if (BonusBattleAnimController* fight = self.Get()) fight->finalBoard_ = false;
                    };
                    board->StartCoroutine(board->PlayFadein(m_Data->IsBossDefeat(), m_Data->GetCurrentBossID()));
                }
                // A board gone before its end never holds the punches.
                while (finalBoard_ && m_BattleBoardController) co_yield engine::WaitForSeconds(0.1f);
                finalBoard_ = false;
            }
        }
        HideCriticalHit();
        if (Client::PBController::MachineLock()) {
            // The index isn't advanced, so the same move is tried again a second later. The side
            // is drawn further down, so waiting uses up no random value.
            co_yield engine::WaitForSeconds(kLockRetry);
            continue;
        }
        const bool lastOfLevel = m_Data->IsFinalScoreByOpenedIndex();
        // The speed also shortens the wait after the move: 0.85 s becomes about 0.57 s at 1.5 and
        // 0.425 s at 2.
        m_Speed = lastOfLevel ? 2.0f : 1.5f;
        const bool right = random_.Value() >= m_CheckAnimationDic;
        // Balances the sides: from 0.5, a right raises the threshold to 0.8, so another right
        // needs a higher draw; a left lowers it by the same 0.3.
        m_CheckAnimationDic += right ? 0.3f : -0.3f;
        const char* side = right ? "R" : "L";
        const std::string boxerMove = Sided(boxerMoves[i], side);
        SetAnimationSpeed(m_MainCharacter.Get(), m_Speed);
        SetAnimationSpeed(m_CurrrentEnemyObj, m_Speed);
        BoxerPlay(boxerMove);
        if (m_Pointes) m_Pointes->IsBattleAnimPlaying(Animating(m_MainCharacter.Get()));
        BossPlayAnimation(Sided(bossMoves[i], side));
        BonusCharacter* boxer = Boxer();
        // The sound has to start before the index moves on, since it reads bossMoves[i]. "Dodge"
        // is looked for in the stored pattern, so either side matches.
        if (boxer)
            boxer->StartCoroutine(boxer->PlaySound(bossMoves[i].find("Dodge") != std::string::npos,
                                                   lastOfLevel && i + 1 == n, m_Data->IsBossDefeat(),
                                                   m_Data->m_IsPlayingCriticalScore));
        ++i;
        // The index now counts the moves begun, so this runs as the last move starts, not when it
        // ends.
        if (i == n) {
            // The point opens while its score flies to the board.
            if (boxer) {
                engine::TextMesh* target = m_PointBoard ? m_PointBoard->m_OutMesh.Get() : nullptr;
                // Bound once per boxer; OnDestroy unbinds it.
                if (boundFighter_.Get() != boxer) {
                    boxer->m_OnMoveOver = [fight = this] { fight->ScoreArrived(); };
                    boundFighter_ = boxer;
                }
                // Started on the boxer and not awaited: ScoreArrived comes through m_OnMoveOver,
                // separately from the end of this exchange.
                boxer->StartCoroutine(
                    boxer->PlayEffect(target ? target->transform()->position() : transform()->position(), realScore,
                                      lastOfLevel, m_Data->m_IsPlayingCriticalScore));
            } else if (realScore > 0) {
                // Without a boxer there is no flying number to report back, so the point is
                // counted in at once.
                ScoreArrived();
            }
            // Must be cleared before m_StartBattle is, or Update would launch a light for the same
            // point again.
            m_Data->m_TestShowingBall = false;
        }
        co_yield engine::WaitForSeconds(kMoveTime / m_Speed);
    }
    PBDebug::Log("battle level " + std::to_string(m_Data->GetCurrentBossID()) + " over, " + fallen_ + " down");
    // Lets the loser fall; the wait below leaves it 2.5 s, and longer while the machine is locked.
    if (BonusBattleCharacterLosePlayFall* loser = m_LoseCharacter.Get()) loser->m_IsLose = true;
    if (m_Pointes) {
        m_Pointes->IsBattleAnimPlaying(false);
        m_Pointes->ShowNotOpenedBallNumber();
    }
    co_yield engine::WaitForSeconds(2.5f);
    while (Client::PBController::MachineLock()) co_yield engine::WaitForSeconds(kLockRetry);
    if (m_Data->IsBossDefeat()) {
        if (BingoAudioManager* sounds = BingoAudioManager::Instance()) sounds->StopBGM();
        if (m_Data->IsLastBoss()) {
            Request(EBonusState::CompeleteBonusGame);
        } else {
            // Comes after the IsBossDefeat and IsLastBoss checks, which must concern the boss just
            // fought, and before the request, so that LevelUp is handled with the change already
            // made.
            m_Data->ChangeNextBoss();
            Request(EBonusState::LevelUp);
        }
    } else {
        Request(EBonusState::SettlementBonus);
    }
    // Released only after the request, so no light is launched during the fall.
    m_StartBattle = false;
    m_Data->m_IsPlayingCriticalScore = false;
}

void BonusBattleAnimController::OnChangeState(EBonusState currentState) {
    // Stored for states without a case here too, since Update compares it with Fighting.
    m_CurrentState = currentState;
    switch (currentState) {
        case EBonusState::CloseingBonusGame:
            SwitchBoss(true);
            HideCriticalHit();
            if (m_MainCharacter) m_MainCharacter->SetActive(false);
            fallen_.clear();
            break;
        case EBonusState::ShowCurrentBoss:
            // The boss must be switched in before Idle is played, because BossPlayAnimation acts
            // on the current boss.
            SwitchBoss(false);
            if (m_MainCharacter) m_MainCharacter->SetActive(true);
            fallen_.clear();
            if (BonusBattleCharacterLosePlayFall* loser = m_LoseCharacter.Get()) loser->Reset();
            BossPlayAnimation("Idle");
            BoxerPlay("Idle");
            break;
        case EBonusState::StartFight:
            SetAnimationName(m_Data ? m_Data->GetCurrentBossID() : 0);
            BossPlayAnimation("Idle");
            BoxerPlay("Idle");
            break;
        case EBonusState::LevelUp:
        case EBonusState::SettlementBonus:
            // The loser stops where it is.
            if (BonusBattleCharacterLosePlayFall* loser = m_LoseCharacter.Get()) loser->m_IsLose = false;
            break;
        case EBonusState::EndBonusGame:
            fallen_.clear();
            if (BonusBattleCharacterLosePlayFall* loser = m_LoseCharacter.Get()) loser->Reset();
            break;
        default: break;
    }
}

// Does in one call what ShowCurrentBoss and StartFight spread over two states: table, fighters,
// Idle. m_CurrentState isn't touched, so Provocative still depends on the last state change.
void BonusBattleAnimController::OnRecover() {
    if (!m_Data) return;
    SetAnimationName(m_Data->GetCurrentBossID());
    SwitchBoss(false);
    if (m_MainCharacter) m_MainCharacter->SetActive(true);
    BossPlayAnimation("Idle");
    BoxerPlay("Idle");
}

}  // namespace Korvane::Bingo::Halvane
