#pragma once

#include "bingo/base/INotification.h"
#include "bingo/quenmoor/client/ButtonMessage.h"
#include "bingo/quenmoor/client/views/CardBigAwardEffect.h"
#include "bingo/quenmoor/client/views/CardCellController.h"
#include "bingo/quenmoor/client/views/CardType.h"
#include "bingo/quenmoor/client/views/IPatternIconController.h"
#include "bingo/quenmoor/client/views/ViewRef.h"
#include "bingo/common/CustomTimmerMethodsWithLock.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/TextMesh.h"
#include "engine/runtime/Vector.h"

#include <array>
#include <memory>
#include <string>

namespace RIZori::Quenmoor {
class PBCard;
}

namespace Korvane::Bingo::Quenmoor {

// One large bingo card: 15 cells with the card's numbers, their marks and possible values after
// each ball, the blink of a won pattern, the lines of the patterns still possible, the award
// effect of the big patterns, the Blackout cover with its gold win, the card's bet and win, the
// closed state, the wild-ball candidate frame and the bonus effect. The model card is read anew at
// each use, so a released model is never touched.
class MainCardController : public engine::Behaviour, public INotification {
public:
    int32_t iCardID = 0;
    CardType iCardType = CardType::FourCard;
    engine::Ref<engine::GameObject> CardCell;  // the cell template
    engine::Ref<engine::GameObject> PatternLines;
    engine::Ref<engine::GameObject> PatternIcons;
    engine::Ref<engine::GameObject> m_goLogo;
    engine::Ref<engine::GameObject> goBingoCover;
    engine::Ref<CardBigAwardEffect> m_AwardEffect;
    engine::Ref<engine::GameObject> ButtonOn;
    engine::Ref<engine::GameObject> ButtonOff;
    float SplashHeight = 0;
    engine::Ref<engine::TextMesh> CardID_Text;
    engine::Ref<engine::TextMesh> CardBetAmount;
    engine::Ref<engine::TextMesh> CardWonAmount;
    int32_t iRank = 0;
    float CandidateFrameOffsetX = 0;
    float CandidateFrameOffsetZ = 0;
    std::shared_ptr<engine::AudioClip> ChangeCardClip;

    void OnNotify(const Notification& notify) override;

    void ShowScenario(int32_t iSeq);
    void Clean();
    void StandBy();
    bool isOneToBingo(int32_t iSeq) const { return m_bIsOneToBingo && iSeq != 41; }
    bool bIsBlinkHitPattern() const { return m_bIsBlinkHitPattern; }
    void SetbIsBlinkHitPattern(bool value);
    int32_t iCurrentBlinkPatternID() const { return m_iCurrentBlinkPatternID; }
    void SetiCurrentBlinkPatternID(int32_t id);
    bool CloseCard() const { return m_bIsCloseCard; }
    void SetCloseCard(bool value);
    void SetBet(int32_t iBet);
    void MoveBack(bool toOrigin);
    void RecordPosition();
    void SetWildBallBestCardIDAndNumber(int32_t iBestCardID, int32_t iBallNumber);
    void SwitchCandidateInfo(bool show) { ToogleCandidateFrameVisible(show); }
    void ClickCellNumber(int32_t n);
    void ActiveCard();
    void DeactiveCard();
    void RecoverData(int32_t iBallIdx);
    void BeginShowBonusEffect();
    void CancelBonusEffect();
    void StopBingoAnimation(int32_t iBallIdx);
    void FinishAwardEffect();
    void BlackoutAnimation();
    void ButtonClicked(ButtonMessage message);
    void ChangeCardNumber();
    // A magnified card takes over the card of the model's list at `id` (0 to 3).
    void SyncToMainCardByID(int32_t id);
    // The player released a touch over the card.
    void OnMouseUpAsButton();

    virtual void ToogleCandidateFrameVisible(bool visible);
    virtual void SetCandidateFramePosition(const engine::Vector3& position);

    // What the card shows.
    CardCellController* Cell(int32_t i) const { return m_ary_cCellController[static_cast<size_t>(i)].Get(); }
    bool bBingo() const { return m_bBingo; }
    bool m_bIsActived() const { return isActived_; }
    int32_t m_iCandidateNumber() const { return candidateNumber_; }
    bool bIsShowingBonusEffect() const { return bonusPending_; }
    const engine::Vector3& originPosition() const { return originPosition_; }
    // The card as a line: "1: 3 [17] (25) | ...", its columns of three, [n] drawn, (n) in a won
    // pattern, "closed" for a card out of play.
    std::string ToString() const;
    // The model's card of this id; null without a model.
    const RIZori::Quenmoor::PBCard* CardData() const;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Open();
    void Close();
    void BeginAwardEffect();
    void FinishShowBonusEffect();
    void ShowBingoCover();
    void ShowGoldWin(bool show, int32_t amount);
    void SetTouch(engine::GameObject* object, bool on);
    void ToggleIcon(int32_t id);

    std::array<engine::Ref<CardCellController>, 15> m_ary_cCellController;
    ViewRef<IPatternIconController> m_cPatternIconController;
    engine::Ref<engine::GameObject> m_stCandidateFrame;
    engine::Ref<engine::TextMesh> m_tmGoldWinScore;
    engine::Ref<Common::CustomTimmerMethodsWithLock> bonusFinish_;
    bool m_bIsBlinkHitPattern = false;
    bool m_bIsCloseCard = false;
    bool m_bBingo = false;
    bool m_bIsOneToBingo = false;
    bool m_bIsCandidateNumberUpdate = false;
    bool isActived_ = true;
    bool bonusPending_ = false;
    int32_t m_iCurrentBlinkPatternID = 0;
    int32_t candidateNumber_ = 0;
    engine::Vector3 originPosition_;
    engine::Vector3 hiddenPosition_;
};

}  // namespace Korvane::Bingo::Quenmoor
