/*
 * Steps the flow through the bonus cards a round has won, with the model, the bonus game manager
 * and the card views doing the work. Enter hooks the callbacks and starts the recovery request;
 * the answering notice picks Resume or StartFresh. A finished card effect changes to the bonus
 * scene, the manager's finish callback runs BonusFinish, and the fade back to the base scene shows
 * the next card. The card index is kept here and passed on to the model, while begunIdx_ marks the
 * position already prepared. After the last card EndBonusGame is posted, and the settlement
 * follows on BonusGameFinished.
 */
#include "bingo/common/client/BonusEnter.h"

#include "bingo/base/BingoNotice.h"
#include "bingo/base/PBDebug.h"
#include "bingo/base/PBNotificationCenter.h"
#include "bingo/common/PatternBingoModel.h"
#include "bingo/common/client/PBController.h"
#include "engine/object/GameObject.h"

#include <string>

namespace Korvane::Bingo::Client {

using engine::Any;

namespace {
using Paths = std::vector<std::string>;
void Post(const void* sender, int32_t code) { PBNotificationCenter::Instance().PostNotification(sender, code); }
void SendToNamed(const char* name, std::string_view message) {
    if (engine::GameObject* object = engine::GameObject::Find(name))
        object->SendMessage(message, engine::SendMessageOptions::DontRequireReceiver);
}
}  // namespace

// The state's own manager wins over the controller's. The result is null when neither object
// implements the interface, so callers test it.
IBonusGameManager* BonusEnter::Manager() const {
    IBonusGameManager* manager = dynamic_cast<IBonusGameManager*>(m_cBonusGameManager.Get());
    if (!manager && m_cPBController) manager = dynamic_cast<IBonusGameManager*>(m_cPBController->m_BonusManager.Get());
    return manager;
}

bool BonusEnter::HasBonusGame() const { return !Model().GetBonusCardIDsSequence().empty(); }

// Measured against the model's sequence, while CurrentBonusCardID uses the copy held here, which
// is empty until StartFresh or ResetBonusData fills it and again after Exit.
bool BonusEnter::NotOverBonusIdx() const {
    return m_iCurrentBonusIdx >= 0 &&
           static_cast<size_t>(m_iCurrentBonusIdx) < Model().GetBonusCardIDsSequence().size();
}

int32_t BonusEnter::CurrentBonusCardID() const {
    if (m_iCurrentBonusIdx < 0 || static_cast<size_t>(m_iCurrentBonusIdx) >= m_ary_iPlayBonusCardIDSequence.size())
        return -1;
    return m_ary_iPlayBonusCardIDSequence[static_cast<size_t>(m_iCurrentBonusIdx)];
}

// Index changes go through here so that the model hears of the same position.
void BonusEnter::SetCurrentBonusIdx(int32_t index) {
    m_iCurrentBonusIdx = index;
    Model().SetBonusGameCurrentIdx(index);
}

// The base entry is left out on purpose: the controller keeps the state before the bonus.
void BonusEnter::Enter() {
    // Without this reset a second bonus would find 0 left from an earlier one and BeginCard would
    // skip its first card.
    begunIdx_ = -1;
    if (!m_cPBController || m_cPBController->bonusEntry.readiesPlayAndWin) {
        SendToNamed("Button_Bonus_Play", "EnableThisButton");
        SendToNamed("Number_Game_Win", "ShowGameWin");
    }
    SendToGui("UI_BoardUnder", "DimButton", Any(Paths{"Button_Info/Info"}));
    if (m_cPBController) {
        if (m_cPBController->bIsAutoPlay()) m_cPBController->AutoPlay(false);
        if (m_cPBController->m_UnderUI) m_cPBController->m_UnderUI->StateExit(GameState::BonusEnter);
    }
    // The callback captures this object, so Exit and the destructor clear it.
    if (IBonusGameManager* manager = Manager()) manager->m_FinishBonusGameCB = [this] { BonusFinish(); };
    // The flag keeps a repeated Enter from adding the handlers twice.
    if (!subscribed_) {
        if (m_cCardModuleController)
            m_cCardModuleController->ShowCardBonusEffectFinish.Add(
                ICardModuleController::BonusEffectEvent::Handler::Bind(this,
                                                                       &BonusEnter::ShowCardBonusEffectFinishHandler));
        if (m_cPBController)
            m_cPBController->FinishChangeScene.Add(
                PBController::SceneEvent::Handler::Bind(this, &BonusEnter::FinishChangeSceneEventHandler));
        subscribed_ = true;
    }
    auto& m = Model();
    // With the default rules lamp mask 32 goes off and, as lampsOn and the entry's own mask are
    // both 12, SwitchButtonLight does the lighting. A different mask is lit directly, and 0 lights
    // nothing.
    int32_t lampsOff = 32, lampsOn = m_iButtonLightOption;
    if (m_cPBController) {
        m_iButtonLightOption = m_cPBController->bonusEntry.lamps;
        lampsOff = m_cPBController->bonusEntry.lampsOff;
        lampsOn = m_cPBController->bonusEntry.lampsOn;
    }
    if (m.cSettings().bHasIOButton()) {
        if (lampsOff != 0) m.IO_ButtonLedSet(lampsOff, false);
        if (lampsOn == m_iButtonLightOption)
            SwitchButtonLight(true);
        else if (lampsOn != 0)
            m.IO_ButtonLedSet(lampsOn, true);
    }
    // Comes last so that the answer finds the callback and the handlers in place.
    m.BonusGameRecoverInit();
}

BonusEnter::~BonusEnter() {
    Unsubscribe();
    if (auto* manager = dynamic_cast<IBonusGameManager*>(m_cBonusGameManager.Get()))
        manager->m_FinishBonusGameCB = nullptr;
}

void BonusEnter::Unsubscribe() {
    if (!subscribed_) return;
    if (m_cCardModuleController)
        m_cCardModuleController->ShowCardBonusEffectFinish.Remove(
            ICardModuleController::BonusEffectEvent::Handler::Bind(this,
                                                                   &BonusEnter::ShowCardBonusEffectFinishHandler));
    if (m_cPBController)
        m_cPBController->FinishChangeScene.Remove(
            PBController::SceneEvent::Handler::Bind(this, &BonusEnter::FinishChangeSceneEventHandler));
    subscribed_ = false;
}

void BonusEnter::Exit() {
    GameStateBase::Exit();
    SendToGui("UI_BoardUnder", "UnDimButton", Any(Paths{"Button_Info/Info"}));
    Unsubscribe();
    // A bonus that ends once the state is left has no card sequence to move on in.
    if (IBonusGameManager* manager = Manager()) manager->m_FinishBonusGameCB = nullptr;
    m_ary_iPlayBonusCardIDSequence.clear();
}

void BonusEnter::OnNotify(const Notification& notify) {
    GameStateBase::OnNotify(notify);
    switch (notify.m_iMsgCode) {
        case BingoNotice::BonusRecoverAnswer: {
            // A payload that is not a bool gives null here and counts as no record to resume.
            const bool* resume = notify.m_data.TryAs<bool>();
            if (resume && *resume)
                Resume();
            else
                StartFresh();
            break;
        }
        case BingoNotice::BonusGameFinished: ChangeState(GameState::Settlement); break;
        default: break;
    }
}

void BonusEnter::ButtonClicked(ButtonMessage message) {
    // Cuts the running card effect short.
    if ((message == ButtonMessage::BuyExtraBall || message == ButtonMessage::Play) && m_cCardModuleController)
        m_cCardModuleController->CancelBonusEffect(m_iCurrentCardID);
}

void BonusEnter::StartFresh() {
    auto& m = Model();
    m.EnterBonusGameSendServer();
    SetCurrentBonusIdx(0);
    m_ary_iPlayBonusCardIDSequence = m.GetBonusCardIDsSequence();
    // An empty sequence ends here, with the server told and the index at 0 but no card shown.
    if (m_ary_iPlayBonusCardIDSequence.empty()) return;
    m_iCurrentCardID = m_ary_iPlayBonusCardIDSequence.front();
    if (m_cCardModuleController) m_cCardModuleController->ShowTheBonusCard(m_iCurrentCardID);
    PBDebug::LogError("Allwon" + std::to_string(m.iAllWon()));
    // A manager that waits for the card effect gets its playfield from
    // ShowCardBonusEffectFinishHandler instead.
    if (!BeginsAfterCardEffect()) BeginCard();
}

bool BonusEnter::BeginsAfterCardEffect() const {
    const IBonusGameManager* manager = Manager();
    return manager && manager->BeginsPlayGroundAfterCardEffect();
}

// A card's effect that ends twice (cut short, then over) neither resets its board nor counts its
// win again.
void BonusEnter::BeginCard() {
    if (begunIdx_ == m_iCurrentBonusIdx) return;
    begunIdx_ = m_iCurrentBonusIdx;
    auto& m = Model();
    // The manager is given the accumulated win before this card's win joins it on the next line;
    // swapping the two would hand it a total that already holds the card.
    if (IBonusGameManager* manager = Manager()) manager->BeginPlayGround(m_iCurrentCardID, m.iCurrentAccumulationWon());
    m.BonusGameWonAddBaseGameWon(m_iCurrentCardID);
}

void BonusEnter::Resume() {
    auto& m = Model();
    const int32_t stored = m.BonusGameCurrentIdx();
    // A record that names a card position the round does not have is played as a fresh bonus.
    if (stored < 0 || static_cast<size_t>(stored) >= m.GetBonusCardIDsSequence().size()) {
        PBDebug::LogError("bonus record at card position " + std::to_string(stored) + " outside the bonus cards");
        StartFresh();
        return;
    }
    SetCurrentBonusIdx(stored);
    // The playfield is begun for the stored card first, and only then moved to the stored round.
    ResetBonusData();
    if (IBonusGameManager* manager = Manager()) manager->RecoverToSomeRound(m.BonusGameRound());
    if (m_cPBController) m_cPBController->InstantChangeScene(SCENE_ID::BONUS);
}

// Rebuilds the accumulated win card by card. Stored position 2 adds the wins of positions 0 and 1,
// begins the playfield with that total, then adds position 2. Resume has checked the index against
// the same sequence, so the loop stays in range.
void BonusEnter::ResetBonusData() {
    auto& m = Model();
    m_ary_iPlayBonusCardIDSequence = m.GetBonusCardIDsSequence();
    m_iCurrentCardID = CurrentBonusCardID();
    for (int32_t i = 0; i < m_iCurrentBonusIdx; ++i)
        m.BonusGameWonAddBaseGameWon(m_ary_iPlayBonusCardIDSequence[static_cast<size_t>(i)]);
    if (IBonusGameManager* manager = Manager()) manager->BeginPlayGround(m_iCurrentCardID, m.iCurrentAccumulationWon());
    Post(this, BingoNotice::AccumulatedWonChanged);
    m.BonusGameWonAddBaseGameWon(m_iCurrentCardID);
    // Marks the card as begun, so a later BeginCard for this position does not add its win again.
    begunIdx_ = m_iCurrentBonusIdx;
}

void BonusEnter::ShowCardBonusEffectFinishHandler(const void*, const ShowCardBonusEffectArg& e) {
    PBDebug::Log("Bonus enter state . CardID:" + std::to_string(e.iCardID));
    if (BeginsAfterCardEffect()) BeginCard();
    if (m_cPBController) m_cPBController->ChangeGameScene(SCENE_ID::BONUS);
}

void BonusEnter::FinishChangeSceneEventHandler(const void*, const ChangeSceneArg& e) {
    IBonusGameManager* manager = Manager();
    if (e.eSceneID == SCENE_ID::BONUS && manager) manager->BonusSceneShown();
    PBDebug::Log("FinishChangeScene");
    // Shows the card BonusFinish has moved on to; past the last card NotOverBonusIdx is false and
    // the base scene stays as it is.
    if (e.eFadeTyp == FadeType::Out && e.eSceneID == SCENE_ID::BASE && NotOverBonusIdx() && m_cCardModuleController)
        m_cCardModuleController->ShowTheBonusCard(m_iCurrentCardID);
}

void BonusEnter::BonusFinish() {
    PBDebug::Log("Bonus Finish");
    if (m_cPBController) m_cPBController->ChangeGameScene(SCENE_ID::BASE);
    PBNotificationCenter::Instance().PostNotification(this, BingoNotice::BonusRoundData, true);
    SetCurrentBonusIdx(m_iCurrentBonusIdx + 1);
    // Tests both the model's sequence and the local copy, since the copy is indexed below. With
    // two cards the index goes from 1 to 2 after the second, and the bonus ends.
    if (!NotOverBonusIdx() || static_cast<size_t>(m_iCurrentBonusIdx) >= m_ary_iPlayBonusCardIDSequence.size()) {
        Post(this, BingoNotice::EndBonusGame);
        Post(this, BingoNotice::AccumulatedWonChanged);
        return;
    }
    // Posted before BeginCard, so the total announced does not yet hold the next card's win.
    Post(this, BingoNotice::AccumulatedWonChanged);
    m_iCurrentCardID = m_ary_iPlayBonusCardIDSequence[static_cast<size_t>(m_iCurrentBonusIdx)];
    PBDebug::Log("Next bonus card id:" + std::to_string(m_iCurrentCardID));
    if (!BeginsAfterCardEffect()) BeginCard();
    Post(this, BingoNotice::BonusRoundEnd);
}

}  // namespace Korvane::Bingo::Client
