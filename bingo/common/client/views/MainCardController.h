#pragma once

#include "bingo/common/CustomTimmerMethodsWithLock.h"
#include "bingo/common/client/ButtonMessage.h"
#include "bingo/common/client/views/CardBigAwardEffect.h"
#include "bingo/common/client/views/CardControllerBase.h"
#include "bingo/common/client/views/IPatternIconController.h"
#include "bingo/common/client/views/ViewRef.h"
#include "engine/anim/SpriteSheetAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/TextMesh.h"
#include "engine/runtime/Vector.h"

#include <limits>
#include <memory>
#include <string>

namespace Korvane::Bingo::Client {

// One large bingo card: 15 cells with the card's numbers, their marks and possible values after
// each ball, the blink of a won pattern, the lines of the patterns still possible, the award
// effect of the big patterns, the Blackout cover with its gold win, the card's bet and win, the
// closed state, the wild-ball candidate frame and the bonus effect. The model card is read anew at
// each use, so a released model is never touched.
class MainCardController : public CardControllerBase {
public:
    // The patterns from this id up to the whole card light the card's award effect.
    int32_t AwardPatternFrom = 12;
    // The card draws the lines of the patterns it may still win after each ball.
    bool showsPossibleLines = true;
    engine::Ref<engine::GameObject> PatternLines;
    engine::Ref<engine::GameObject> PatternIcons;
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
    // The strokes of the two-line patterns (a DoubleLineController); none in a title without them.
    engine::Ref<engine::GameObject> m_DoubleController;
    // While an award plays the raised cells of every large card finish their pulse and rest.
    bool cellsRestUnderAward = false;
    // A press on the card is the game flow's change-numbers button, handed up as the panel's
    // buttons hand theirs (the state at hand decides what it does).
    bool pressIsChangeNumber = false;
    // The clip the golden animation plays at a Blackout, and the one it plays instead for a
    // Blackout from ball index `goldenWinLateFrom` on (none: the first clip throughout).
    std::string goldenWinClip = "Pattern_Bingo";
    std::string goldenWinLateClip;
    int32_t goldenWinLateFrom = 37;

    MainCardController() : CardControllerBase(CardType::FourCard, std::numeric_limits<int32_t>::max()) {}

    void OnNotify(const Notification& notify) override;

    void ShowScenario(int32_t iSeq);
    // The card put back at ball iBallIdx after a restart, with what it had won by that ball.
    void RecoverData(int32_t iBallIdx);
    virtual void Clean();
    void StandBy();
    void SetCloseCard(bool value);
    void SetBet(int32_t iBet);
    void SetWildBallBestCardIDAndNumber(int32_t iBestCardID, int32_t iBallNumber);
    void SwitchCandidateInfo(bool show) { ToogleCandidateFrameVisible(show); }
    void ClickCellNumber(int32_t n);
    // A speed above 0 goes to every cell, one of 0 or less to the raised cells only.
    void SetCardCellAnimationSpeed(float speed);
    void ActiveCardCellAnimationSpeedToOne();
    void ActiveCard();
    void DeactiveCard();
    void BeginShowBonusEffect();
    void CancelBonusEffect();
    void StopBingoAnimation(int32_t iBallIdx);
    // The cells showing the squeeze-possible blink, by cell.
    std::array<bool, 15> m_ary_bIsPlayingCellSqueezePossible{};
    void StartBilkAnimation();
    void StopBilkAnimation();
    // Presents the two-line patterns completed at ball iSeq, each once a round and card.
    void ShowPattern(int32_t iSeq);
    // The win of pattern `patternID` at ball iSeq being presented on this card; by default the
    // two-line patterns of that ball.
    virtual void ShowPattern(int32_t iSeq, int32_t patternID);
    // Forgets which two-line patterns were presented.
    virtual void Init();
    void FinishAwardEffect();
    // The golden animation of a Blackout where the card has one (its child "AnmGoldenWin"), else
    // the award effect.
    void BlackoutAnimation();
    // The golden animation of a Blackout won at ball index `seq`, shown, from its first pass.
    void PlayGoldenWin(int32_t seq);
    // After the golden animation's first pass: its loop.
    void PlayBingoLoop();
    // Without r_bIsNeedPlayPattern the golden animation stops and hides (true); otherwise nothing.
    bool StopPlayPattern(bool r_bIsNeedPlayPattern);
    engine::SpriteSheetAnimation* goldenWinAnimation() const { return goldenWin_.Get(); }
    void ButtonClicked(ButtonMessage message);
    void ChangeCardNumber();
    // A magnified card takes over the card of the model's list at `id` (0 to 3).
    void SyncToMainCardByID(int32_t id);
    // The player released a touch over the card.
    void OnMouseUpAsButton();

    virtual void ToogleCandidateFrameVisible(bool visible);
    virtual void SetCandidateFramePosition(const engine::Vector3& position);

    // What the card shows.
    bool m_bIsActived() const { return isActived_; }
    int32_t m_iCandidateNumber() const { return candidateNumber_; }
    bool bIsShowingBonusEffect() const { return bonusPending_; }

protected:
    IPatternIconController* PatternIconPanel() const { return m_cPatternIconController.Get(); }
    // Whether pattern `patternID` was presented on model card `cardID` this round; marks it so.
    bool TakePlayRecord(int32_t cardID, int32_t patternID);
    // The two-line strokes of `patternID`, ended with the win's presentation.
    void PlayDoubleLine(int32_t patternID);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void ShowBlackoutCover() override { ShowBingoCover(); }
    bool ShowsGoldWin() const override { return iCardType == CardType::FourCard; }

private:
    // The large cards of this card's module, this one among them.
    std::vector<MainCardController*> ModuleCards() const;
    void Open();
    void Close();
    void BeginAwardEffect();
    void FinishShowBonusEffect();
    void ShowBingoCover();
    void ShowWonAt(const RIZori::PBCard& card, size_t seq);
    void ToggleIcon(int32_t id);
    void HideGoldenWin();
    void OnMachineLock(bool locked);

    ViewRef<IPatternIconController> m_cPatternIconController;
    engine::Ref<engine::GameObject> m_stCandidateFrame;
    engine::Ref<engine::SpriteSheetAnimation> goldenWin_;
    bool lockSubscribed_ = false;
    engine::Ref<Common::CustomTimmerMethodsWithLock> bonusFinish_;
    bool m_bIsCandidateNumberUpdate = false;
    bool m_bIsPlayDoubleLienAnim = false;
    // Per card id, a bit per pattern id whose presentation played this round.
    std::vector<uint32_t> m_ary_bIsPlayPatternRecord;
    bool isActived_ = true;
    bool bonusPending_ = false;
    int32_t candidateNumber_ = 0;
};

}  // namespace Korvane::Bingo::Client
