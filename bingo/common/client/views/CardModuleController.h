#pragma once

#include "bingo/base/INotification.h"
#include "bingo/common/CustomTweenFloat.h"
#include "bingo/common/client/views/CardController.h"
#include "bingo/common/client/views/ICardModuleController.h"
#include "bingo/common/client/views/IPatternIconController.h"
#include "bingo/common/client/views/ITitleSounds.h"
#include "bingo/common/client/views/MainCardController.h"
#include "bingo/common/client/views/ViewRef.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/Renderer.h"

#include <array>
#include <functional>
#include <vector>

namespace Korvane::Bingo::Client {

// The player's four large cards on the main screen: builds them from the "Card_L_<id>"
// placeholders, relays every dealt and extra ball to them, runs each won pattern's presentation
// (blink, award effect, pay to the win meter), switches between the one-to-bingo tension sound and
// the extra-ball music, shows the wild-ball suggestion, restores the cards after a recovery and
// raises the two events of the bonus-card effect.
// With more than four cards in play the small cards ("Card_S_<id>") carry the numbers instead, and
// the magnified main cards ("Card_Main", its "Left" and "Right" alternates) show the chosen cards:
// one while the balls are dealt, the three best possible ones for the extra balls.
// What the machine lock does to the module's sounds: the one-to-bingo alert (its own source) and
// the extra-ball music.
enum class LockSounds {
    MuteBoth,    // both are muted while locked
    MuteOwn,     // only the alert is muted; the music plays on
    StopMusic,   // both stop; the unlock starts the extra-ball music again in the extra-ball phase
    LeaveAlone,  // the lock does nothing to either
};

// What a title's card module does its own way, as the title's scene gives it.
struct CardModuleRules {
    // Each presented win lights its pattern's icon as its presentation starts, rather than the
    // ball's won icons lighting together once the ball is over.
    bool presentedWinLightsIcon = false;
    // The one-to-bingo alert waits for the round's extra-ball music: a card one number from a
    // blackout before then is only noted, and the first start of the music plays the alert in
    // its place. Entering the extra balls starts the music without asking first.
    bool alertWaitsForExtraBallMusic = false;
    // A change of the cards in play lays the cards out again (every card cleaned) and closes the
    // cards from the count up; otherwise each card only follows the model's open-card flags.
    bool cardCountLaysOutAgain = false;
    LockSounds lockSounds = LockSounds::MuteBoth;
    // A large card presents each win of its own as it is shown (`ShowPattern`: its squeeze blinks
    // rest, its strokes are drawn); otherwise the card only blinks the pattern.
    bool cardPresentsEachWin = true;
    // The alert starts over at every ball that finds a card one number from a blackout; otherwise
    // an alert already sounding runs on.
    bool alertRestartsEachBall = false;
    // The alert and the extra-ball music are the two tracks of one music channel: "Silent" stops
    // the track that sounds and gives it back from its start, and closing the sounds stops them at
    // once; otherwise "Silent" lowers them and closing fades them out.
    bool oneMusicChannel = false;
    // The end of each win's presentation tells the ball set whether a card still squeezes, so the
    // squeeze's ready pose ("SwitchReadyLuckyPunch") follows the cards.
    bool winEndTellsBallSetSqueeze = false;
};

class CardModuleController : public engine::Behaviour, public ICardModuleController, public INotification {
public:
    engine::Ref<engine::GameObject> Card_Main;  // the main-card template
    engine::Ref<engine::GameObject> Card_L;     // the large-card template
    engine::Ref<engine::GameObject> Card_S;     // the small-card template
    engine::Ref<engine::GameObject> BallSet;    // the ball controller's object; found by name when unset
    // Shown only in the four-card layout, and drawn only in the twenty-card one; either may be unset.
    engine::Ref<engine::GameObject> decorations;
    std::vector<engine::Ref<engine::Renderer>> twentyCardsBackground;
    CardModuleRules rules;

    // Small cards by card id.
    static constexpr int32_t kSmallCards = 20;

    CardModuleController() = default;
    CardModuleController(const CardModuleController& other)
        : Behaviour(other),
          ICardModuleController(),
          INotification(other),
          Card_Main(other.Card_Main),
          Card_L(other.Card_L),
          Card_S(other.Card_S),
          BallSet(other.BallSet),
          decorations(other.decorations),
          twentyCardsBackground(other.twentyCardsBackground),
          rules(other.rules) {}

    void OnNotify(const Notification& notify) override;

    void SetBet(int32_t iBet) override;
    void ActiveCards() override;
    void DeactiveCard() override;
    // Every large card's cells back at their normal animation speed.
    void ActiveCardCellAnimationSpeedToOne();
    void CloseAudio() override;
    void RecoverData(int32_t iBallIdx, RIZori::RecoverType iRecoverType) override;
    bool TryToPlayOneToBingo(int32_t iBallIdx) override;
    void SetWildBallBestCardIDAndNumber(int32_t iBestCardID, int32_t iPossibleCandidate) override;
    void StartExtraBallBGM() override;
    void EnterExtraBalls(int32_t iLastBall) override;
    void StartExtraBallByRecover() override;
    void ShowTheBonusCard(int32_t r_iCardID) override;
    void CancelBonusEffect(int32_t r_iCardID) override;
    bool NotBonusCardID(int32_t iCardID) const;
    void MainCardsIdle();
    void MainCardsExpend();
    void StopAll() {}
    void SwitchLayout(int32_t iCardCount);
    void CloseCardByCount(int32_t iCount);
    void StandBy();
    void Clean();
    // The ranked main cards take the cards of `ids` and show ball iBallIdx.
    void ChangeMainCardsByID(const std::array<int32_t, 3>& ids, int32_t iBallIdx);
    // The ranked cards of a wild ball: `ranked` (best possible first) with iBestCardID first and
    // the other two by their total possible, larger first.
    static std::array<int32_t, 3> WildBallCardRank(std::array<int32_t, 3> ranked, int32_t iBestCardID,
                                                   const std::function<int32_t(int32_t)>& totalPossible);

    // Named messages of the ball controller, the states and the cards.
    void BallEnter(int32_t iBallIdx);
    void Ready(int32_t iBallIdx);
    void ShowBallAndPattern(const std::vector<int32_t>& ballAndPattern);
    void ShowBallAndPatternOver(const std::vector<int32_t>& ballAndPattern);
    void ClaimBlackout(const std::vector<int32_t>& ballAndPattern);
    void Silent(bool silent);
    void ReadyOver(int32_t iBallIdx);
    void NormalBallOver();
    void ShowWildBallSettlement();
    void ShowBonusEffectFinish(int32_t iCardID);
    void SendExtraBallCredit();

    MainCardController* Card(int32_t id) const;
    CardController* SmallCard(int32_t id) const;
    MainCardController* CardMain() const { return m_cCardMain.Get(); }
    MainCardController* CardMainAlt(int32_t i) const;
    MainCardController* RankedMainCard(int32_t place) const;
    int32_t m_iCurrentBallSeq() const { return currentBallSeq_; }
    bool m_bIsShowWildBall() const { return showWildBall_; }
    engine::AudioSource* ExtraBallBGM() const { return m_ExtraBallBGM.Get(); }
    engine::AudioSource* OneToBingoSound() const { return m_Audio.Get(); }
    // Where the title's sound service plays the music: the extra-ball music has started this
    // round, a card is one number from a blackout, the one-to-bingo music has started.
    bool m_PlayedOnFirstTimeBGM() const { return playedExtraBallMusic_; }
    bool m_FirstisPlayLastOne() const { return oneToBingo_; }
    bool m_IsLastPossible() const { return lastPossible_; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    template <class F>
    void EachCard(F&& f) {
        for (auto& card : m_ary_cCard_L)
            if (MainCardController* c = card.Get()) f(*c);
    }
    template <class F>
    void EachSmallCard(F&& f) {
        for (auto& card : m_ary_cCard_S)
            if (CardController* c = card.Get()) f(*c);
    }
    template <class F>
    void EachRankedMainCard(F&& f) {
        for (auto& card : m_ary_cCardMains)
            if (MainCardController* c = card.Get()) f(*c);
    }
    // The placeholders of the three card kinds become copies of their templates.
    void BuildCards(engine::Transform* patterns);
    // More than four cards in play: the small and main cards carry the round.
    bool ManyCards() const;
    void ShowRankedCards(int32_t iBallIdx);
    void PostCardID(int32_t code, int32_t id);
    void ShowMainCard(const Notification& notify);
    void ShowBallOnManyCards(int32_t iBallIdx);
    void ShowRankedCardsAfterDealing();
    void SetWildBallOnManyCards(int32_t iBestCardID, int32_t iPossibleCandidate);
    void SendToRoot(const char* message, const engine::Any& value = {});
    void PlayClip(const char* clip);
    void LightWonIcons(int32_t iBallIdx);
    void OnMachineLockChanged(bool locked);
    // Where the lock stops the music, the music starts only unlocked and in the extra-ball phase.
    bool ExtraBallMusicHeld() const;
    bool OneToBingoOnShownCards(int32_t iBallIdx);
    // The one-to-bingo check where the title plays the music: the music changes only once a
    // ball has settled in the extra-ball phase.
    bool TitleOneToBingo(ITitleSounds& music, int32_t iBallIdx, bool isReadyOver);
    // The round's first extra-ball music: the one-to-bingo music fades in when a card is one
    // number from a blackout (answers true then).
    bool FirstExtraBallMusic(ITitleSounds& music);
    Common::CustomTweenFloat* CreateCloseFade(const engine::Ref<engine::AudioSource>& sound);
    void SilenceTheChannel(bool silent, engine::AudioSource* own, engine::AudioSource* music);
    // The one channel plays `track` at full volume, the other track stopped.
    void PlayOnTheChannel(engine::AudioSource* track, bool restart);

    std::array<engine::Ref<CardController>, kSmallCards> m_ary_cCard_S;
    std::array<engine::Ref<MainCardController>, 4> m_ary_cCard_L;
    engine::Ref<MainCardController> m_cCardMain;
    std::array<engine::Ref<MainCardController>, 2> m_cCardMainAlt;
    // The main card, then its left and right alternates: best possible first.
    std::array<engine::Ref<MainCardController>, 3> m_ary_cCardMains;
    engine::Ref<engine::GameObject> m_cBallController;
    std::vector<int32_t> m_vec_iTempBestCard;
    ViewRef<IPatternIconController> m_cPatterns;
    engine::Ref<engine::AudioSource> m_Audio;
    engine::Ref<engine::AudioSource> m_ExtraBallBGM;
    engine::Ref<Common::CustomTweenFloat> m_ExtraBallTweenFloat;
    // The round end's fade-outs of m_Audio and m_ExtraBallBGM: made by the first and replayed
    // by every later one.
    std::array<engine::Ref<Common::CustomTweenFloat>, 2> closeFades_;
    engine::Ref<engine::Animation> animation_;
    int32_t currentBallSeq_ = 0;
    int32_t m_iCardCount = 4;
    int32_t pendingExtraBallCredit_ = 0;
    bool showWildBall_ = false;
    bool playedExtraBallMusic_ = false, oneToBingo_ = false, lastPossible_ = false;
    bool lockSubscribed_ = false;
    // The track "Silent" stopped on a one-channel module, played again when the sound comes back.
    engine::Ref<engine::AudioSource> silencedTrack_;
};

}  // namespace Korvane::Bingo::Client
