/*
 * Drives one bingo card on screen: its numbers, cell states, pattern lines and icons, win effects
 * and player presses. Awake builds the cells, and Start checks the scene links and fills in the
 * numbers; after that, notices reset the card while ShowScenario redraws it for a given ball
 * index. Flags raised while drawing, such as the bingo and squeeze flags, are read later when
 * animations stop, and Clean resets the drawing between games. Award and bonus effects come in
 * begin and finish pairs, because they change cell speeds or the card's height and must put them
 * back.
 */
#include "bingo/common/client/views/MainCardController.h"

#include "bingo/base/BingoNotice.h"
#include "bingo/base/PBDebug.h"
#include "bingo/base/PBNotificationCenter.h"
#include "bingo/common/PatternBingoModel.h"
#include "bingo/common/client/PBController.h"
#include "bingo/common/client/views/DoubleLineController.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Collider.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"

#include <fmt/format.h>
#include <algorithm>
#include <vector>

ENGINE_ENUM(Korvane::Bingo::Client::CardType, "Korvane.Bingo.Client.CardType",
            {{0, "SmallCard"}, {1, "FourCard"}, {2, "MainCard"}});

ENGINE_TYPE(Korvane::Bingo::Client::MainCardController, "Korvane.Bingo.Client.MainCardController") {
    using C = Korvane::Bingo::Client::MainCardController;
    type.Base<Korvane::Bingo::Client::CardControllerBase>()
        .Field("PatternLines", &C::PatternLines)
        .Field("AwardPatternFrom", &C::AwardPatternFrom)
        .Field("showsPossibleLines", &C::showsPossibleLines)
        .Field("PatternIcons", &C::PatternIcons)
        .Field("goBingoCover", &C::goBingoCover)
        .Field("m_AwardEffect", &C::m_AwardEffect)
        .Field("cellsRestUnderAward", &C::cellsRestUnderAward)
        .Field("pressIsChangeNumber", &C::pressIsChangeNumber)
        .Field("goldenWinClip", &C::goldenWinClip)
        .Field("goldenWinLateClip", &C::goldenWinLateClip)
        .Field("goldenWinLateFrom", &C::goldenWinLateFrom)
        .Field("ButtonOn", &C::ButtonOn)
        .Field("ButtonOff", &C::ButtonOff)
        .Field("SplashHeight", &C::SplashHeight)
        .Field("CardID_Text", &C::CardID_Text)
        .Field("CardBetAmount", &C::CardBetAmount)
        .Field("CardWonAmount", &C::CardWonAmount)
        .Field("iRank", &C::iRank)
        .Field("CandidateFrameOffsetX", &C::CandidateFrameOffsetX)
        .Field("CandidateFrameOffsetZ", &C::CandidateFrameOffsetZ)
        .Field("ChangeCardClip", &C::ChangeCardClip)
        .Field("m_DoubleController", &C::m_DoubleController)
        .Method("ClickCellNumber", &C::ClickCellNumber)
        .Method("StopBingoAnimation", &C::StopBingoAnimation)
        .Method("FinishAwardEffect", &C::FinishAwardEffect)
        .Method("BlackoutAnimation", &C::BlackoutAnimation)
        .Method("StopPlayPattern", &C::StopPlayPattern)
        .Method("ButtonClicked", &C::ButtonClicked)
        .Method("OnMouseUpAsButton", &C::OnMouseUpAsButton);
}

namespace Korvane::Bingo::Client {

using RIZori::PatternBingoModel;
using RIZori::PBCard;

namespace {

// The Blackout cover's place on the card.
constexpr engine::Vector3 kBingoCoverPosition{17, 5, -21};

bool Contains(const std::vector<int32_t>& ids, int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void Post(const void* sender, int32_t code, int32_t data) {
    PBNotificationCenter::Instance().PostNotification(sender, code, data);
}

}  // namespace

void MainCardController::Awake() {
    const std::vector<engine::Transform*> placeholders = CellPlaceholders();
    if (!CardCell && !placeholders.empty())
        engine::Log::Error("MainCardController",
                           "\"" + gameObject()->name() + "\" lacks its cell template \"CardCell\"");
    if (BuildCells(placeholders, true) == 0) PBDebug::LogErrorF("CardController ID:{0} \t get children fail!", iCardID);
    // Missing card data is reported only when a model exists, since without a model there is no
    // data to be had.
    if (!CardData() && PatternBingoModel::Current())
        PBDebug::LogErrorF("CardController ID:{0} \t get data struct reference fail", iCardID);
    if (engine::Transform* frame = transform()->Find("CandidateFrame")) m_stCandidateFrame = frame->gameObject();
    if (engine::Transform* gold = transform()->Find("AnmGoldenWin"))
        goldenWin_ = gold->gameObject()->GetComponent<engine::SpriteSheetAnimation>();
    if (engine::Transform* gold = transform()->Find("GoldWinScore")) {
        goldWinScore_ = gold->gameObject()->GetComponent<engine::TextMesh>();
        gold->gameObject()->SetActive(false);
    }
    m_bIsCandidateNumberUpdate = false;
}

void MainCardController::Start() {
    if (!PatternLines) PBDebug::LogError("Pattern Line Controller not set up!");
    m_cPatternIconController = ViewRef<IPatternIconController>::On(PatternIcons.Get());
    if (!m_cPatternIconController && iCardType == CardType::MainCard)
        PBDebug::LogError("Pattern Icon Controller not set up!");
    if (engine::GameObject* logo = m_goLogo.Get()) {
        // Only the main card hides its logo here; on other cards it keeps the state the scene gave
        // it. Touch is switched off for the logo in either case.
        if (iCardType == CardType::MainCard) logo->SetActive(false);
        SetTouch(logo, false);
    }
    PBDebug::LogF("ID:{0}", iCardID);
    // The label counts from one: card ID 0 reads "1".
    if (engine::TextMesh* text = CardID_Text.Get()) text->text = std::to_string(iCardID + 1);
    ChangeCardNumber();
    Clean();
    // Only a card with a golden animation listens for machine locks, as OnMachineLock has nothing
    // else to hold. The flag keeps the card from subscribing twice and tells OnDestroy whether
    // there is anything to remove.
    if (goldenWin_ && !lockSubscribed_) {
        PBController::OnMachineLockChanged().Add(
            engine::Delegate<void(bool)>::Bind(this, &MainCardController::OnMachineLock));
        lockSubscribed_ = true;
    }
}

// Attach and Detach must stay paired by notice code, so that a disabled card is not left
// registered with the center.
void MainCardController::OnEnable() {
    PBNotificationCenter::Instance().Attach(this, BingoNotice::CardsChanged);
    PBNotificationCenter::Instance().Attach(this, BingoNotice::BallsReady);
}

void MainCardController::OnDisable() {
    PBNotificationCenter::Instance().Detach(this, BingoNotice::CardsChanged);
    PBNotificationCenter::Instance().Detach(this, BingoNotice::BallsReady);
}

void MainCardController::OnDestroy() {
    // The delegate is bound to this object, so it has to go before the card does, or a later lock
    // would call into a destroyed card.
    if (lockSubscribed_) PBController::OnMachineLockChanged().RemoveAllOf(this);
    lockSubscribed_ = false;
    // The pending finish is bound to this card.
    if (Common::CustomTimmerMethodsWithLock* timer = bonusFinish_.Get()) timer->DoFinishWithoutEvent();
    bonusPending_ = false;
}

void MainCardController::OnNotify(const Notification& notify) {
    // New balls keep the numbers and just reset the drawing; changed cards also need their numbers
    // written again.
    switch (notify.m_iMsgCode) {
        case BingoNotice::BallsReady: Clean(); break;
        case BingoNotice::CardsChanged:
            Clean();
            ChangeCardNumber();
            break;
        default: break;
    }
}

// Cells and card numbers share one index, so cell i shows number i. Each cell also takes the ID
// from the card data, and empty cell references are skipped.
void MainCardController::ChangeCardNumber() {
    const PBCard* card = CardData();
    if (!card) return;
    for (size_t i = 0; i < m_ary_cCellController.size(); ++i) {
        CardCellController* cell = m_ary_cCellController[i].Get();
        if (!cell) continue;
        cell->iCardID = card->ID();
        cell->SetNumber(card->ary_iCardNumber()[i]);
    }
}

// The argument is an index into the model's cards, from 0 to 3, and not a card ID; the ID is
// looked up from it. The drawing is cleaned even when the index is refused or the card is already
// the one shown.
void MainCardController::SyncToMainCardByID(int32_t id) {
    Clean();
    PatternBingoModel* model = Model();
    if (!model || id < 0 || id > 3 || id >= static_cast<int32_t>(model->Cards().size())) return;
    const int32_t cardId = model->Cards()[static_cast<size_t>(id)]->ID();
    if (cardId == iCardID) return;
    iCardID = cardId;
    ChangeCardNumber();
    StandBy();
}

void MainCardController::Clean() {
    for (auto& cell : m_ary_cCellController)
        if (cell) cell->SetState(CellState::None);
    m_ary_bIsPlayingCellSqueezePossible.fill(false);
    StandBy();
    // While the player is choosing a wild ball the candidate number must survive a reset, because
    // ClickCellNumber compares the pressed number with it.
    if (PBController::iCurrentState() != GameState::WaitingForChooseWildBall) candidateNumber_ = 0;
    // The cover, the gold score and the two bingo flags are reset on FourCard cards alone; other
    // card types keep their flags through a clean.
    if (iCardType == CardType::FourCard) {
        if (engine::GameObject* cover = goBingoCover.Get()) cover->SetActive(false);
        ShowGoldWin(false, 0);
        m_bBingo = false;
        m_bIsOneToBingo = false;
    }
    HideGoldenWin();
    ToogleCandidateFrameVisible(false);
    m_bIsPlayDoubleLienAnim = false;
}

void MainCardController::StandBy() {
    if (engine::GameObject* lines = PatternLines.Get())
        lines->SendMessage("StandBy", engine::SendMessageOptions::DontRequireReceiver);
}

void MainCardController::ToggleIcon(int32_t id) {
    if (m_cPatternIconController) m_cPatternIconController->Toggle(id);
}

// Redraws the card as it stands at ball index iSeq, which must lie from 0 to kBalls - 1. Cells
// come first, then possible lines and icons, then the award, then the amount won, because the
// squeeze flags below are read from the cell states just drawn.
void MainCardController::ShowScenario(int32_t iSeq) {
    PatternBingoModel* model = Model();
    const PBCard* card = CardData();
    if (!model || !card || iSeq < 0 || iSeq >= PBCard::kBalls) return;
    ShowCellsAt(*card, iSeq, model->iBet());
    // These flags are only raised here, so a cell that has since left the squeeze state stays
    // marked until Clean. StartBilkAnimation and StopBilkAnimation work from the marks and not
    // from the current state.
    for (size_t i = 0; i < m_ary_bIsPlayingCellSqueezePossible.size(); ++i)
        if (const CardCellController* cell = m_ary_cCellController[i].Get();
            cell && cell->state() == CellState::HitSqueezePossible)
            m_ary_bIsPlayingCellSqueezePossible[i] = true;
    const auto seq = static_cast<size_t>(iSeq);
    // A null target turns showLine into a no-op, yet the loops below still run, so m_bIsOneToBingo
    // is found even on cards that draw no possible lines.
    engine::GameObject* lines = showsPossibleLines ? PatternLines.Get() : nullptr;
    auto showLine = [lines](int32_t id) {
        if (lines) lines->SendMessage("ShowLine", engine::Any(id), engine::SendMessageOptions::DontRequireReceiver);
    };
    const auto& scenario = card->ary_cScenario()[seq];
    const bool lightsIcons = iCardType == CardType::FourCard || (iCardType == CardType::MainCard && iRank == 1);
    // Up to index 28 the patterns come from that ball's scenario; from index 29 on they come from
    // the lists held for the whole card. In the later case a FourCard card toggles no icons,
    // although lightsIcons is true for it.
    if (iSeq <= 28) {
        for (int32_t id : scenario.vec_iPossiblePatternInfo()) {
            showLine(id);
            if (id == BlackoutID()) m_bIsOneToBingo = true;
        }
        if (lightsIcons)
            for (int32_t id : scenario.vec_iWonPatternInfo()) ToggleIcon(id);
    } else {
        for (int32_t id : card->vec_iPossiblePatternID()) showLine(id);
        if (iCardType == CardType::MainCard && iRank == 1)
            for (int32_t id : card->vec_iWonPatternID()) ToggleIcon(id);
        if (Contains(card->vec_iPossiblePatternID(), BlackoutID())) m_bIsOneToBingo = true;
    }
    // The first won pattern from AwardPatternFrom to the blackout ID, both included, starts the
    // award and ends the walk. With AwardPatternFrom 10 and a blackout ID of 20, won patterns 4,
    // 12, 15 start one award, at 12.
    for (int32_t id : scenario.vec_iWonPatternInfo()) {
        if (id < AwardPatternFrom || id > BlackoutID()) continue;
        if (id == BlackoutID()) {
            // Won now, so the one-to-bingo flag that the loops above may have raised is taken
            // back. StopBingoAnimation later reads m_bBingo to decide on the cover.
            m_bBingo = true;
            m_bIsOneToBingo = false;
            // Only while the card presents its win: a card merely shown again stays still.
            if (const CardCellController* first = Cell(0); first && first->bIsBlinkHitPattern()) PlayGoldenWin(iSeq);
        }
        BeginAwardEffect();
        break;
    }
    ShowWonAt(*card, seq);
}

void MainCardController::RecoverData(int32_t iBallIdx) {
    // The base restores its part first; the amount won is then added if the index fits the
    // per-ball table.
    CardControllerBase::RecoverData(iBallIdx);
    const PBCard* card = CardData();
    if (card && iBallIdx >= 0 && iBallIdx < PBCard::kBalls) ShowWonAt(*card, static_cast<size_t>(iBallIdx));
}

// Does no range check of its own: callers must pass an index from 0 to kBalls - 1.
void MainCardController::ShowWonAt(const PBCard& card, size_t seq) {
    if (engine::TextMesh* won = CardWonAmount.Get()) won->text = std::to_string(card.ary_iEachBallCardWon()[seq]);
}

void MainCardController::BeginAwardEffect() {
    CardBigAwardEffect* effect = m_AwardEffect.Get();
    // The pattern effect is tried even when cells do not rest under awards. The cells are stopped
    // only if it reports that it began, and FinishAwardEffect sets them running again.
    if (!effect || !effect->BeginPatternEffect(m_iCurrentBlinkPatternID) || !cellsRestUnderAward) return;
    for (MainCardController* card : ModuleCards()) card->SetCardCellAnimationSpeed(0);
}

// The cards under the same parent, which rest and resume together. A card without a parent stands
// for itself, and the cast is needed because the list holds non-const pointers.
std::vector<MainCardController*> MainCardController::ModuleCards() const {
    engine::Transform* module = transform()->parent();
    if (!module) return {const_cast<MainCardController*>(this)};
    return module->gameObject()->GetComponentsInChildren<MainCardController>(false);
}

void MainCardController::SetCardCellAnimationSpeed(float speed) {
    // Stopping touches only cells for which IsHitPossibleHigh holds, while a positive speed goes
    // to every cell. A cell whose state changed during the award is therefore still set running.
    for (const auto& ref : m_ary_cCellController)
        if (CardCellController* cell = ref.Get(); cell && (speed > 0 || cell->IsHitPossibleHigh()))
            cell->SetAnimationSpeed(speed);
}

void MainCardController::ActiveCardCellAnimationSpeedToOne() {
    for (const auto& ref : m_ary_cCellController)
        if (CardCellController* cell = ref.Get()) cell->SetAnimationSpeed(1);
}

// Changes the look and the flag without posting a notice; a player's press goes through
// ButtonClicked, which also posts CloseCard or OpenCard.
void MainCardController::SetCloseCard(bool value) {
    m_bIsCloseCard = value;
    if (value)
        Close();
    else
        Open();
}

void MainCardController::Close() {
    if (engine::GameObject* logo = m_goLogo.Get()) logo->SetActive(true);
    if (engine::GameObject* off = ButtonOff.Get()) off->SetActive(false);
    if (engine::GameObject* on = ButtonOn.Get()) on->SetActive(true);
    SetTouch(gameObject(), false);
}

void MainCardController::Open() {
    if (engine::GameObject* logo = m_goLogo.Get()) logo->SetActive(false);
    if (engine::GameObject* on = ButtonOn.Get()) on->SetActive(false);
    if (engine::GameObject* off = ButtonOff.Get()) off->SetActive(true);
    SetTouch(gameObject(), true);
}

void MainCardController::SetBet(int32_t iBet) {
    if (engine::TextMesh* bet = CardBetAmount.Get()) bet->text = std::to_string(iBet);
}

// The card's own touch comes back even if it is closed, and OnMouseUpAsButton then takes a press
// as a request to open it. The off button is left alone on a closed card.
void MainCardController::ActiveCard() {
    isActived_ = true;
    SetTouch(gameObject(), true);
    if (!m_bIsCloseCard) SetTouch(ButtonOff.Get(), true);
}

void MainCardController::DeactiveCard() {
    // ButtonClicked tests this flag, so on and off messages are ignored until ActiveCard is
    // called.
    isActived_ = false;
    PBDebug::Log("Dective Card");
    SetTouch(gameObject(), false);
    if (!m_bIsCloseCard) SetTouch(ButtonOff.Get(), false);
}

// The checks run in order of priority: a change-number card hands the press to the object two
// levels up and stops there, a closed card opens, and an open one asks for new cards unless a play
// request has already been sent. The click sound comes before all of these, so it plays even when
// nothing follows.
void MainCardController::OnMouseUpAsButton() {
    if (ChangeCardClip && iCardType == CardType::FourCard)
        if (auto* source = GetComponent<engine::AudioSource>()) source->PlayOneShot(ChangeCardClip);
    if (pressIsChangeNumber) {
        engine::Transform* module = transform()->parent();
        if (engine::Transform* up = module ? module->parent() : nullptr)
            up->gameObject()->SendMessage("ButtonClickedUpward", engine::Any(ButtonMessage::ChangeNumber),
                                          engine::SendMessageOptions::DontRequireReceiver);
        return;
    }
    if (m_bIsCloseCard) {
        ButtonClicked(ButtonMessage::On);
        return;
    }
    PatternBingoModel* model = Model();
    if (model && !model->bIsSendPlayRequesetToServer())
        PBNotificationCenter::Instance().PostNotification(this, BingoNotice::ChangeCards);
}

void MainCardController::ButtonClicked(ButtonMessage message) {
    PatternBingoModel* model = Model();
    if (!isActived_ || !model || model->bIsSendPlayRequesetToServer()) return;
    const PBCard* card = CardData();
    // The ID sent with the notice comes from the card data when there is any, and from iCardID
    // otherwise.
    const int32_t id = card ? card->ID() : iCardID;
    if (message == ButtonMessage::Off) {
        PBDebug::LogF("Card ID:{0} \t Press Off", id);
        // The last open card cannot be closed.
        if (model->iCardCount() < 2) return;
        m_bIsCloseCard = true;
        Close();
        Post(this, BingoNotice::CloseCard, id);
        Clean();
    } else if (message == ButtonMessage::On) {
        PBDebug::LogF("Card ID:{0} \t Press On", id);
        m_bIsCloseCard = false;
        Open();
        Post(this, BingoNotice::OpenCard, id);
    }
}

// Marks the cell holding the proposed wild ball and sets which cells can be pressed. The slots are
// found by name, LargeCardCell_0 upward, and the index in the name must match the card's number
// table.
void MainCardController::SetWildBallBestCardIDAndNumber(int32_t iBestCardID, int32_t iBallNumber) {
    m_bIsCandidateNumberUpdate = false;
    const PBCard* card = CardData();
    if (!card) return;
    for (size_t i = 0; i < m_ary_cCellController.size(); ++i) {
        engine::Transform* slot = transform()->Find(fmt::format("LargeCardCell_{0}", i));
        if (!slot) continue;
        if (card->ary_iCardNumber()[i] == iBallNumber) {
            // The frame is shown only on the best card, but any card holding the number records it
            // as its candidate, so pressing it there is accepted too.
            if (card->ID() == iBestCardID) {
                const engine::Vector3 scale = transform()->localScale();
                const engine::Vector3 at = slot->position();
                // The x and z offsets follow the card's scale: an offset of 2 on a card scaled 0.5
                // moves the frame by 1. The lift of 15 in y is not scaled.
                SetCandidateFramePosition(
                    {at.x + CandidateFrameOffsetX * scale.x, at.y + 15, at.z + CandidateFrameOffsetZ * scale.z});
                ToogleCandidateFrameVisible(true);
            }
            candidateNumber_ = iBallNumber;
            m_bIsCandidateNumberUpdate = true;
            SetTouch(slot->gameObject(), true);
        } else {
            // Other cells can be pressed only while their state is None.
            SetTouch(slot->gameObject(), card->ary_enumCellState()[i] == CellState::None);
        }
    }
    // The number is not on this card, so an earlier candidate must not linger.
    if (!m_bIsCandidateNumberUpdate) candidateNumber_ = 0;
}

void MainCardController::ClickCellNumber(int32_t n) {
    PatternBingoModel* model = Model();
    const PBCard* card = CardData();
    if (!model || !card) return;
    // The notice carries card ID and number as text: card 2 with number 45 gives "2_45".
    const std::string text = fmt::format("{0}_{1}", card->ID(), n);
    // Zero stands for no candidate, so it is ruled out before the comparison. Another number is
    // reported only while the model has a wild ball triggered.
    if (candidateNumber_ != 0 && n == candidateNumber_)
        PBNotificationCenter::Instance().PostNotification(this, BingoNotice::SetWildBall, text);
    else if (model->bTriggerWildBall())
        PBNotificationCenter::Instance().PostNotification(this, BingoNotice::NonBestNumber, text);
}

void MainCardController::ToogleCandidateFrameVisible(bool visible) {
    engine::GameObject* frame = m_stCandidateFrame.Get();
    if (!frame) return;
    frame->SetActive(visible);
    if (auto* clip = frame->GetComponent<engine::Animation>()) {
        if (visible)
            clip->Play();
        else
            clip->Stop();
    }
}

void MainCardController::SetCandidateFramePosition(const engine::Vector3& position) {
    if (engine::GameObject* frame = m_stCandidateFrame.Get()) frame->transform()->SetPosition(position);
}

void MainCardController::ShowBingoCover() {
    if (engine::GameObject* cover = goBingoCover.Get()) {
        cover->transform()->SetLocalPosition(kBingoCoverPosition);
        cover->SetActive(true);
    }
}

void MainCardController::ShowPattern(int32_t iSeq) {
    PatternBingoModel* model = Model();
    const PBCard* card = CardData();
    if (!model || !card || iSeq < 0 || iSeq >= PBCard::kBalls || card->ID() < 0) return;
    // Squeeze blinking stops before the double lines play; StopBingoAnimation starts it again.
    StopBilkAnimation();
    for (int32_t pattern : card->ary_cScenario()[static_cast<size_t>(iSeq)].vec_iWonPatternInfo()) {
        if (!DoubleLineController::IsTwoLinePattern(pattern)) continue;
        // One presented already ends the walk: the rest were presented with it.
        if (TakePlayRecord(card->ID(), pattern)) break;
        PlayDoubleLine(pattern);
    }
}

// The second argument is ignored; the call does the same as the one-argument form.
void MainCardController::ShowPattern(int32_t iSeq, int32_t) { ShowPattern(iSeq); }

// Returns true if the pattern was already played on this card, and marks it as played otherwise.
// Each card has one 32-bit word: pattern 5 uses bit 5, so the first call sets 32 and returns
// false, and the second returns true. A negative card ID or a pattern outside 0 to 31 also returns
// true, which keeps the shift in range and makes ShowPattern stop.
bool MainCardController::TakePlayRecord(int32_t cardID, int32_t patternID) {
    if (cardID < 0 || patternID < 0 || patternID >= 32) return true;
    const auto id = static_cast<size_t>(cardID);
    if (m_ary_bIsPlayPatternRecord.size() <= id) m_ary_bIsPlayPatternRecord.resize(id + 1, 0);
    uint32_t& played = m_ary_bIsPlayPatternRecord[id];
    if ((played >> patternID & 1u) != 0) return true;
    played |= 1u << patternID;
    return false;
}

void MainCardController::PlayDoubleLine(int32_t patternID) {
    // Tells StopBingoAnimation that there are double lines to stop; Clean lowers it.
    m_bIsPlayDoubleLienAnim = true;
    if (engine::GameObject* lines = m_DoubleController.Get())
        lines->SendMessage("ShowPattern", engine::Any(patternID), engine::SendMessageOptions::DontRequireReceiver);
}

// Forgets which double lines were played, so that they can be shown again. Clean leaves this
// record alone, so a redraw does not replay them.
void MainCardController::Init() { m_ary_bIsPlayPatternRecord.clear(); }

void MainCardController::StartBilkAnimation() {
    for (size_t i = 0; i < m_ary_bIsPlayingCellSqueezePossible.size(); ++i)
        if (CardCellController* cell = m_ary_cCellController[i].Get(); cell && m_ary_bIsPlayingCellSqueezePossible[i])
            cell->StartBinkAnimation();
}

void MainCardController::StopBilkAnimation() {
    for (size_t i = 0; i < m_ary_bIsPlayingCellSqueezePossible.size(); ++i)
        if (CardCellController* cell = m_ary_cCellController[i].Get(); cell && m_ary_bIsPlayingCellSqueezePossible[i])
            cell->StopBinkAnimation(true);
}

// Ends the running win animations and returns the card to its resting look. A FourCard card with a
// bingo then gets the cover and its gold win for the given ball.
void MainCardController::StopBingoAnimation(int32_t iBallIdx) {
    if (m_bIsPlayDoubleLienAnim)
        if (engine::GameObject* lines = m_DoubleController.Get())
            lines->SendMessage("StopAnim", engine::SendMessageOptions::DontRequireReceiver);
    StartBilkAnimation();
    if (engine::SpriteSheetAnimation* gold = goldenWin_.Get(); gold && gold->isPlaying()) HideGoldenWin();
    if (iCardType != CardType::FourCard || !m_bBingo) return;
    ShowBingoCover();
    ShowGoldWin(true, GoldWinAtBall(iBallIdx));
    PBDebug::LogF("StopBingoAnimation Ball index:{0}", iBallIdx);
}

// The cells are set running even if no effect is attached, so calling this without a matching
// begin does no more than set their speed to 1.
void MainCardController::FinishAwardEffect() {
    if (CardBigAwardEffect* effect = m_AwardEffect.Get()) effect->FinishEffect();
    if (cellsRestUnderAward)
        for (MainCardController* card : ModuleCards()) card->SetCardCellAnimationSpeed(1);
}

void MainCardController::BlackoutAnimation() {
    if (goldenWin_) {
        // The largest index reaches any goldenWinLateFrom, so the late clip is chosen whenever one
        // is named.
        PlayGoldenWin(std::numeric_limits<int32_t>::max());
        return;
    }
    // BeginAwardEffect passes on the current blink pattern, so the blackout has to be set before
    // it.
    SetiCurrentBlinkPatternID(BlackoutID());
    BeginAwardEffect();
}

void MainCardController::PlayGoldenWin(int32_t seq) {
    engine::SpriteSheetAnimation* gold = goldenWin_.Get();
    if (!gold) return;
    gold->gameObject()->SetActive(true);
    // With goldenWinLateFrom 40, index 39 plays goldenWinClip and index 40 plays the late clip. An
    // empty late name means goldenWinClip for every index.
    const bool late = !goldenWinLateClip.empty() && seq >= goldenWinLateFrom;
    // The callback holds a Ref and checks it, because the card may be gone by the time the clip
    // ends.
    gold->Play(late ? goldenWinLateClip : goldenWinClip, [card = engine::Ref<MainCardController>(this)] {
        if (MainCardController* self = card.Get()) self->PlayBingoLoop();
    });
}

void MainCardController::PlayBingoLoop() {
    // A card without the loop holds the last frame.
    if (engine::SpriteSheetAnimation* gold = goldenWin_.Get(); gold && gold->FindClip("Pattern_Bingo_loop"))
        gold->Play("Pattern_Bingo_loop");
}

void MainCardController::HideGoldenWin() {
    engine::SpriteSheetAnimation* gold = goldenWin_.Get();
    if (!gold) return;
    gold->Stop();
    gold->gameObject()->SetActive(false);
}

// Returns true when the golden animation was told to hide, and false when the caller still needs
// the pattern to play.
bool MainCardController::StopPlayPattern(bool r_bIsNeedPlayPattern) {
    if (r_bIsNeedPlayPattern) return false;
    HideGoldenWin();
    return true;
}

// A lock holds the golden animation where it is; the unlock lets it run on.
void MainCardController::OnMachineLock(bool locked) {
    engine::SpriteSheetAnimation* gold = goldenWin_.Get();
    if (!gold) return;
    if (locked && gold->isPlaying())
        gold->Pause();
    else if (!locked && gold->isPaused())
        gold->Resume();
}

// Raises the card by SplashHeight and sets a timer for the length of its sound;
// FinishShowBonusEffect lowers it again. Each call raises the card once more, so every begin needs
// its own finish.
void MainCardController::BeginShowBonusEffect() {
    if (CardBigAwardEffect* effect = m_AwardEffect.Get()) effect->BeginBonusEffect();
    engine::Vector3 at = transform()->position();
    at.y += SplashHeight;
    transform()->SetPosition(at);
    auto* source = GetComponent<engine::AudioSource>();
    // Without a sound the effect still ends, so the bonus entry never waits for a finish that
    // cannot come.
    const float length = source && source->clip() ? source->clip()->length() : 0.0f;
    bonusPending_ = true;
    bonusFinish_ = Common::CustomTimmerMethodsWithLock::CreaterTimmer(
        length, engine::Delegate<void()>::Bind(this, &MainCardController::FinishShowBonusEffect),
        source && source->clip() ? source : nullptr);
}

void MainCardController::FinishShowBonusEffect() {
    // Cleared before the parent is told, so a CancelBonusEffect made in answer to the message
    // returns at once and does not finish twice.
    bonusPending_ = false;
    bonusFinish_ = nullptr;
    const PBCard* card = CardData();
    if (engine::Transform* parent = transform()->parent())
        parent->gameObject()->SendMessage("ShowBonusEffectFinish", engine::Any(card ? card->ID() : iCardID),
                                          engine::SendMessageOptions::DontRequireReceiver);
    engine::Vector3 at = transform()->position();
    // The height is kept at or above 0. With a SplashHeight of 20, a card that began at 5 goes to
    // 25 and back to 5, but one that began at -3 goes to 17 and ends at 0.
    at.y = std::max(0.0f, at.y - SplashHeight);
    transform()->SetPosition(at);
    if (auto* source = GetComponent<engine::AudioSource>()) source->Stop();
    FinishAwardEffect();
}

// Ends the effect early and does nothing if none is pending. The timer is stopped without its
// event and the finish is called directly, so it runs once and the parent still gets its message.
void MainCardController::CancelBonusEffect() {
    if (!bonusPending_) return;
    if (Common::CustomTimmerMethodsWithLock* timer = bonusFinish_.Get()) timer->DoFinishWithoutEvent();
    if (auto* source = GetComponent<engine::AudioSource>()) source->Stop();
    FinishShowBonusEffect();
}

}  // namespace Korvane::Bingo::Client
