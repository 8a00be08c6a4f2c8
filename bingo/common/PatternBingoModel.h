#pragma once

#include "bingo/base/BingoProtocol.h"
#include "bingo/base/INotification.h"
#include "bingo/base/PBBaseDefine.h"
#include "bingo/base/PBCard.h"
#include "bingo/base/PacketKeys.h"
#include "bingo/base/REDazedurBaseManager.h"
#include "bingo/common/IBonusBook.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace RIZori {

// The client model every pattern-bingo title of four 5x3 cards, thirty dealt and twelve extra
// balls shares: it gates and sends the flow's requests, takes one server packet per frame and
// turns it into model state and notifications, evaluates the round on its cards (best-card
// analysis, shown wins, extra-ball rules) and rebuilds an interrupted round. A title gives its
// cards, its pattern list, its bonus bookkeeping and the few packets that are its own. Main
// thread only; the base's packet queue is the one hand-over from the socket thread.
// Pattern ids are kept as the title's numbers; a title reads them as its own enumeration.
class PatternBingoModel : public REDazedurBaseManager, public INotification {
public:
    enum class SetExtraBallType : int32_t { Normal = 0, ByWildBall = 1, ByRecover = 2 };

    static constexpr int32_t kCardCount = 4;
    static constexpr size_t kDenoms = 7;
    static constexpr int32_t kDealtBalls = 30;
    // The most extra balls a title sells; the per-ball tables hold that many, a title may use fewer.
    static constexpr int32_t kExtraBalls = 12;
    static constexpr int32_t kBalls = kDealtBalls + kExtraBalls;
    static constexpr size_t kBonusRounds = 8;
    // A card in play one ball from at least this many bets allows the first extra ball.
    static constexpr int32_t POSSIBLE_THRESHOLD = 8;

    // How a triggering card's bonus comes in the server's answers: as rounds of bonus balls with
    // a win per round, or as a level-result text with a win per level.
    enum class BonusKind : int32_t { Rounds = 0, Levels = 1 };

    // What the title's game flow does with its lower panel where titles differ.
    struct PanelFlow {
        // The lower panel's set-up buttons, undimmed while there is money on the machine.
        std::vector<std::string> setUpButtons{"Button_CardBet/BtnIncreaseBet", "Button_CardBet/BtnDecreaseBet",
                                              "Button_AutoPlay", "Button_Denom/Denom", "Button_Play"};
        // The all-cards button, undimmed with them unless the whole card set is in play
        // (AllCardsInPlay); empty where the panel has none.
        std::string allCardButton;
        // A notice the idle state posts when a ticket out was accepted; 0 for none.
        int32_t ticketOutNotice = 0;
        // The buttons the extra-ball and settlement states undim when the help closes.
        std::vector<std::string> helpClosedRoundButtons{"Button_Play"};
        // The panel buttons the game controller takes out of touch while the help pictures are
        // open, and those it gives touch back when they close; empty where the title leaves them.
        std::vector<std::string> helpOpenUntouchable;
        std::vector<std::string> helpClosedTouchable;
        // The buttons the dealing state dims as the balls start.
        std::vector<std::string> dealingDims{"Button_Info/Root/Help"};
        // The buttons whose click the dealing state silences, sounding again at Idle.
        std::vector<std::string> dealingMutes;
        // The lower panel rests its information button while the balls are dealt; otherwise an
        // open pop-up only closes and the button stays in touch.
        bool dealingRestsInfo = true;
        // The buttons dimmed while the wild ball waits for its number, undimmed as it is placed.
        std::vector<std::string> wildBallWaitDims;
        // A credit change while the wild ball waits hides the won-and-possible frame.
        bool wildBallCreditHidesFrame = false;
    };

    // A board message an error code of 20000 locks the machine with; afterwards the lobby hears
    // that the game lost its connection where `connectError` says so.
    struct ErrorBoard {
        int32_t code;
        const char* title;
        const char* content;
        bool connectError;
    };
    // How the title's game flow locks on notices where titles differ.
    struct LockFlow {
        // The error codes with a board message; empty for the shared table.
        std::vector<ErrorBoard> errorBoards;
        // Lock, shift, reboot and shut-down notices and server events hold the machine too, not
        // only the screen.
        bool noticesHoldMachine = true;
        // A server event ends the game: the lobby hears that its connection is lost.
        bool serverEventEndsGame = false;
        // The idle tip goes with the locks: a lock (and a lost connection) hides it, an unlock
        // shows it again at Idle.
        bool locksHideIdleTip = false;
        // A warning's text is read from its first part that is not empty ("_-60004" is -60004),
        // rather than from what comes before its first "_".
        bool warningTextSkipsEmptyParts = false;
    };

    // What a title's model is: its game type, its pattern list (which must outlive the model),
    // the bonus balls one triggering card brings, its denominations, the extra balls it sells,
    // the possible pay that allows the first extra ball and the kind of its bonus data.
    struct Title {
        BingoProtocol::GameType gameType;
        const std::vector<PBPattern>* patterns;
        int32_t bonusBallsPerCard;
        std::array<float, kDenoms> denomSet;
        int32_t extraBalls = kExtraBalls;
        int32_t possibleThreshold = POSSIBLE_THRESHOLD;
        BonusKind bonusKind = BonusKind::Rounds;
        // The cards of the title's set (of which the first four can be in play), its highest ball
        // number and the numbers of one card column.
        int32_t cardSet = kCardCount;
        int32_t ballRange = 60;
        int32_t columnSize = 12;
        // The entries of a play request's picks where the server deals more cards than the model
        // holds (the model's first, the rest unpicked); 0 for one per card of the set.
        int32_t pickEntries = 0;
        // Two cards with the same best candidate value: the wild ball is suggested for the later
        // card (true) or for the earlier one.
        bool wildTieToLater = PBBaseDefine::WILD_TIE_TO_LATER;
        // Whether each card count set is written to the error log (the value asked for).
        bool logsCardCountSet = false;
        // A round restored in its bonus game may still be offered extra balls when its dealt
        // cards allow them (true), or its base game is over (false).
        bool bonusRecoveryOffersExtraBalls = true;
    };

    // Warnings posted with 20000.
    static constexpr int32_t kWarningCardsOutOfStep = -10007;
    static constexpr int32_t kWarningInsufficientCredit = -20000;
    // The server refused a request (its reply kind 60); the request may be made again.
    static constexpr int32_t kWarningRequestRefused = -20001;
    // A request got no answer in time; the round is free to go on.
    static constexpr int32_t kWarningNoAnswer = -20002;
    // A recovery packet could not be applied; the table is not restored.
    static constexpr int32_t kWarningRecoveryRefused = -20003;
    // A packet the model could not apply (a key missing, of another type or out of range); the
    // model is as it was before the packet and the round may go on.
    static constexpr int32_t kWarningPacketRefused = -20004;
    // Frames a play, wild-ball choice or cash-out may wait for its answer (10 s at 60 frames).
    static constexpr int32_t kAnswerFrames = 600;

    ~PatternBingoModel() override;
    // The model of the game scene in play, whichever title built it; null while none lives.
    static PatternBingoModel* Current();
    // A title's model maker, which its model library's start-up call registers (Register).
    using Maker = PatternBingoModel& (*)();
    static void RegisterTitle(BingoProtocol::GameType type, Maker maker);
    // The titles with a model maker, in the order of their game types.
    static std::vector<BingoProtocol::GameType> RegisteredTitles();
    // The live model, or a new one of the title; throws std::invalid_argument for a title no
    // library registered.
    static PatternBingoModel& ForTitle(BingoProtocol::GameType type);

    void Update() override;
    // Detaches from the notification centre and closes the connection.
    void Free() override;
    void ServerPacketIn(const MessageDictionary& r_dic_Data) override;
    void CashOutFlow() override;
    void Init() override;
    void OnNotify(const Notification& notify) override;

    void ClearCardAndInit();
    void TakeWin();
    // A dealt ball completed the top pattern on the card: the host hears of the jackpot hit
    // (command 22).
    void NormalBallHitBlackoutJackpot(int32_t r_iCardID);
    // Writes the round's logs under the given state name.
    void DumpLog(const std::string& sGameState) const;
    // The block DumpLog writes: the card numbers, the play, the extra balls, the card count, the
    // wild-ball positions.
    std::string DumpLogText(const std::string& sGameState) const;
    // The round logs as they stand.
    const std::string& sbCardNumbers() const { return m_sbCardNumbers; }
    const std::string& sbSpin() const { return m_sbSpin; }
    const std::string& sbExtraBallLog() const { return m_sbExtraBallLog; }
    const std::string& sbGameEndLog() const { return m_sbGameEndLog; }
    const std::string& sbWildPosLog() const { return m_sbWildPosLog; }
    // The bonus game was entered: the game server writes its bonus record (command 23).
    void EnterBonusGameSendServer();
    // Asks whether an interrupted bonus is to be resumed; the answer is 21015 (command 26).
    void BonusGameRecoverInit();
    void IniBetArray(const std::vector<int32_t>& lobbyArray) { ArrayBet = lobbyArray; }
    void SettingBet(int32_t _betIndex);
    void UpdateBetIndex(int32_t _minindex, int32_t _maxindex) {
        MinbetIndex = _minindex;
        MaxbetIndex = _maxindex;
    }
    int32_t GetCurrentBetIndex() const { return BetIndex; }
    void OpenCard(int32_t id);
    void CloseCard(int32_t id);
    bool IsCloseCard(int32_t idx) const { return idx >= 0 && idx < 4 && !m_ary_bSelectCard[static_cast<size_t>(idx)]; }
    bool IsAllCardOpen() const { return m_iCurrentCardCount == 4; }
    // The card count kept within one to four: below one is four, above four is one.
    void SetiCardCount(int32_t v);
    // At either end of one to four, where a step up or down wraps round.
    bool IsCardCountOverRange() const { return m_iCurrentCardCount >= 4 || m_iCurrentCardCount <= 1; }
    // Every card id is taken as it comes.
    bool IsOverCardIdRange(int32_t /*id*/) const { return false; }
    bool HasBonusGame() const;

    // Readable state.
    bool bInitDone() const { return m_bInitDone; }
    int32_t iCardCount() const { return m_iCardCountOverride > 0 ? m_iCardCountOverride : m_iCurrentCardCount; }
    // A count beyond the titles' one to four cards, which their rules never reach; it lets the
    // card views' layout for more than four cards be exercised. Only what the views read
    // changes, and it holds whatever the server sends later; 0 ends it.
    void OverrideCardCount(int32_t count) { m_iCardCountOverride = count; }
    const std::array<bool, 4>& ary_bSelectedCards() const { return m_ary_bSelectCard; }
    const std::vector<uint32_t>& ary_uiCardNumber() const { return m_ary_uiCardNumber; }
    const std::vector<int32_t>& vec_iNormalBall() const { return m_vec_iNormalBalls; }
    // Money of the round (wins, possible wins, prices) is 64-bit, as the credit is.
    int64_t iAllWon() const { return m_iAllWon; }
    int64_t iAllPossible() const { return m_iAllPossible; }
    int64_t iNextExtraBallCredit() const { return m_iNextExtraBallCredit; }
    int32_t iCurrentExtraBallIdx() const { return m_iCurrentExtraBallIdx; }
    // The extra balls of the round in buying order; an empty slot has number 0.
    const std::array<PBBall, kExtraBalls>& vec_cExtraBalls() const { return m_vec_cExtraBalls; }
    // The bet per card, which the game server refuses above its title's largest; the stake it
    // makes with the card count is reckoned in 64 bits.
    int32_t iBet() const { return m_iBet; }
    float fCurrentDenom() const { return m_fCurrentDenom; }
    bool bIsSendSetWildBallPacketToServer() const { return m_bIsSendSetWildBallPacketToServer; }
    // A play, wild-ball choice or cash-out is on its way to the game server and not answered yet.
    bool AwaitsAnswer() const {
        return m_bIsSendPlayRequesetToServer || m_bIsSendSetWildBallPacketToServer || m_bIsSendCashOutRequestToServer;
    }
    bool bCanPlayExtraBall() const { return m_bCanPlayExtraBall; }
    int32_t iCurrentTotalBallIdx() const { return m_iCurrentTotalBallIdx; }
    int64_t iAllCardWon() const { return m_iAllCardWon; }
    int64_t iAllExtraWon() const { return m_iAllExtraWon; }
    int64_t iAllJackpotWon() const { return m_iAllJackpotWon; }
    int64_t iAllCardAndBonusWon() const { return m_iAllCardAndBonusWon; }
    int64_t iPreAllPossible() const { return m_iPreAllPossible; }
    int32_t iPossibleCandidate() const { return m_iPossibleCandidate; }
    int32_t iWildBestPossibleCardID() const { return m_iWildBestPossibleCardID; }
    // What the last bought extra ball came to (iCurrentBuyExtraBallResult).
    struct ExtraBallResult {
        static constexpr int32_t NoneLeft = -10000;    // every extra ball was taken already
        static constexpr int32_t MoreOffered = 10000;  // marked, and another ball may be bought
        static constexpr int32_t LastBall = 10001;     // marked, and the extra-ball phase ends
        static constexpr int32_t WildOffered = 10002;  // the ball is wild: the player picks its number
    };
    int32_t iCurrentBuyExtraBallResult() const { return m_iCurrentBuyExtraBallResult; }
    uint64_t uiMultiPay() const { return m_uiMultiPay; }
    int64_t iCurrentAccumulationWon() const { return m_iCurrentAccumulationWon; }
    const std::array<int32_t, 15>& ary_iExtraBallPosition() const { return m_ary_iExtraBallPosition; }
    const std::vector<int32_t>& ary_iRemainExtraBall() const { return m_ary_iRemainExtraBall; }
    const std::vector<int32_t>& ary_iRemainExtraBallPosIdx() const { return m_ary_iRemainExtraBallPosIdx; }
    // The card with the best possible pay; null before the first play.
    const PBCard* cBestPossibleCard() const { return m_cBestPossibleCard; }
    // The cards of the set, ids 0 up, as the title built them (the first four can be in play).
    const std::vector<PBCard*>& Cards() const { return m_vec_cCard; }
    // The numbers of the card set, fifteen per card.
    size_t CardNumbers() const { return static_cast<size_t>(title_.cardSet) * 15; }
    // The cards of the title's whole set.
    int32_t CardSet() const { return title_.cardSet; }
    // Every card of the set is in play: the all-cards button has nothing to add.
    bool AllCardsInPlay() const { return iCardCount() == CardSet(); }
    // The title's patterns, ids in order.
    const std::vector<PBPattern>& Patterns() const { return *title_.patterns; }
    // The title's denominations, in index order.
    const std::array<float, kDenoms>& DenomSet() const { return title_.denomSet; }
    // The title's top pattern, the whole card; -1 without patterns.
    int32_t BlackoutID() const { return title_.patterns->empty() ? -1 : title_.patterns->back().ID; }
    // The title's pattern by id; null for an id it does not have.
    const PBPattern* PatternByID(int32_t id) const;
    BingoProtocol::GameType TitleGameType() const { return title_.gameType; }
    // The numbers of one card column (balls run from 1 to five columns).
    int32_t ColumnSize() const { return title_.columnSize; }
    // The extra balls the title sells, and its ball indexes (dealt and extra).
    int32_t ExtraBalls() const { return title_.extraBalls; }
    const PanelFlow& TitlePanelFlow() const { return panelFlow_; }
    const LockFlow& TitleLockFlow() const { return lockFlow_; }
    int32_t Balls() const { return kDealtBalls + title_.extraBalls; }
    // The index of the round's last ball, the last extra ball's.
    int32_t LastBallIndex() const { return Balls() - 1; }
    std::vector<int32_t> GetBonusCardIDsSequence() const;
    // The bonus scene's progress, kept by the bonus holder; 0 before the login.
    int32_t BonusGameRound() const;
    void SetBonusGameRound(int32_t v);
    int32_t BonusGameCurrentIdx() const;
    void SetBonusGameCurrentIdx(int32_t v);
    int64_t BonusGameWonAddBaseGameWon(int32_t r_iCardID);

    // Best-card analysis over ball indexes [start, end) of the round.
    void FillBallToCheckEachCard(const PBBall& ball);
    void ScanPattern();
    void ChoiceBestWonCardSeq(int32_t iStartBallIndex, int32_t iEndBallIndex);
    void ShiftWonCardIDSeqByWildBall(int32_t iCardID, int32_t iBallSeq);
    void SumEachBallCardWon(int32_t iStartBallIndex, int32_t iEndBallIndex);
    void CalculateResidualWonPay(int32_t iStartBallIndex, int32_t iEndBallIndex);
    void ChoiceBestPossibleCard();
    void ChooseBestPossibleCardRank(int32_t iStartBallIndex, int32_t iEndBallIndex);
    void FindBestCandidateCard();
    // The index of the value a wild ball is suggested for: the highest above 0, a tie going to the
    // later index when tieToLater; -1 when none is above 0.
    static int32_t WildCandidateIndex(const std::vector<int32_t>& values, bool tieToLater);
    int32_t CompareBestCardByBallWon(int32_t x, int32_t y) const;
    static int32_t CompareBestPossibleCard(const PBCard* cCardX, const PBCard* cCardY);
    bool CanBePlayExtraBallAfterDealingBall() const;
    bool CanBePlayExtraBall() const;
    bool CheckRecoverStateCanPlayExtraBall() const;
    // False while the restored round was over (game end or bonus game).
    bool CheckGameEndRecoverState() const {
        return m_iRecoverType != RecoverType::GameEnd && m_iRecoverType != RecoverType::BonusGame;
    }
    bool bFirstUseLoan() const { return m_bFirstUseLoan; }
    int32_t iLoan() const { return m_iLoan; }
    int32_t iRecvoerDataExtraBallCount() const { return m_iRecvoerDataExtraBallCount; }
    const std::vector<int32_t>& ary_iDealingBall() const { return m_vec_iDealingBall; }

    // What the views read while presenting ball iBallIndex (0 to 41); the live arrays. An index
    // out of range gives null, 0 or false.
    const std::vector<int32_t>* QueryWonPatternID(int32_t iBallIndex) const;
    const std::vector<int32_t>* QueryWonCardID(int32_t iBallIndex) const;
    const std::vector<int32_t>* QueryWonPatternPay(int32_t iBallIndex) const;
    int64_t QuerySumEachBallCardWon(int32_t iBallIndex) const;
    bool QueryExtraSqueeze(int32_t iBallIndex) const;
    const std::array<int32_t, 3>* QueryBestPossibleCardRank(int32_t iBallIndex) const;
    uint32_t QueryMultiplier(int32_t iExtraBallIdx) const;
    // Per ball: the card chosen to show its win; -1 from the start of each round.
    const std::array<int32_t, kBalls>& ary_iBestCardFinalSeq() const { return m_ary_iBestCardFinalSeq; }
    int32_t iGageTableQualifyValue() const { return iGageTableQualify; }
    // The mini-game gauge in percent.
    double dCurrentGageTable() const { return m_dCurrentGageTable; }
    bool bHasRecoverData() const { return m_bHasRecoverData; }
    // The cabinet's add-credit key asks for credit here. No title adds any (money comes only
    // from the lobby): the request is logged and refused.
    bool AddCredit(uint32_t uiAmount);
    // The jackpot hit shown first leaves the list of hits waiting to be shown.
    void PopHitJackpot() {
        if (!m_vec_iHitJackpotList.empty()) m_vec_iHitJackpotList.erase(m_vec_iHitJackpotList.begin());
    }

protected:
    PatternBingoModel(uint16_t port, KeepAliveTicks ticks, const Title& title);

    // The title's game-flow rules where they are not the shared ones; from its constructor.
    void SetTitleFlows(PanelFlow panel, LockFlow lock) {
        panelFlow_ = std::move(panel);
        lockFlow_ = std::move(lock);
    }
    // The title's four cards (ids 0 to 3), which it owns; called once from its constructor.
    void SetCards(std::vector<PBCard*> cards);
    // A fresh bonus bookkeeping for the login, and the current one (null before the login).
    virtual void RenewBonusBook() = 0;
    virtual IBonusBook* BonusBook() const = 0;
    // The bonus-round record request (command 25), whose keys are the title's; the flag is the
    // request's own (a battle's final ball), false when the flow sends none.
    virtual void BonusGameRecordDataSendServer(bool r_bIsFinalBall) = 0;
    // The title's own part of the bonus-recovery answer, read when a round can be resumed.
    virtual void ReadBonusRecoverProgress(const MessageDictionary& /*d*/) {}
    // A play answer whose cards the title does not recognise is refused: true to apply it.
    virtual bool AcceptPlayedCards(const MessageDictionary& /*d*/) { return true; }
    // A packet kind the shared model does not handle.
    virtual void TitlePacketIn(int32_t /*kind*/, const MessageDictionary& /*d*/) {}
    // New card numbers were installed (the whole set's, card by card) on the cards given to
    // SetCards; a title that keeps more cards than those fills the rest here.
    virtual void OnCardNumbers(const std::vector<uint32_t>& /*numbers*/) {}
    // Requests 10005 (one card more), 10006 (one card fewer) and 10007 (all cards): by default
    // the card toggle, which opens the first closed card and, once all four are open, closes
    // the last ones again.
    virtual void ChangeCardCount(int32_t code);
    // The init's answer has been applied and its notices are about to go out.
    virtual void OnInitFinishApplied() {}
    // A recovery's card count and picks: by default the count kept within one to four and the
    // picks taken as they come.
    virtual void RecoverCardCount(int32_t cardCount, const std::vector<bool>& picks);

    // True when the request left for the host.
    bool Request(int32_t command, std::initializer_list<std::pair<uint8_t, engine::Any>> keys = {});
    // The kept body of a command sent often, with `keys` after the player and the command, for
    // its values to be set in place (PutValue) and sent with SendBody: once the values have
    // reached their sizes, sending it again allocates nothing.
    MessageDictionary& RequestBody(int32_t command, std::initializer_list<uint8_t> keys);
    bool SendBody(const MessageDictionary& body);
    // Sets `key` of `body` to `value`, copied into the value there is when it has the same type.
    template <class T>
    static void PutValue(MessageDictionary& body, uint8_t key, const T& value) {
        if (engine::Any* have = body.Find(key); have && have->Is<T>())
            have->As<T>() = value;
        else
            body.Set(key, engine::Any(value));
    }
    // Loads a card block the server sent (as a card change does, posting 10001).
    void TakeCards(const std::vector<uint8_t>& block) { ChangeCardUsingExpress(block); }
    void Post(int32_t code);
    void Post(int32_t code, int32_t data);
    void Post(int32_t code, bool data);

private:
    void StepBet(int32_t step);
    void ToggleCard();
    void CountDownCards();
    void CountSelectedCards();
    void ChooseWildBall(const engine::Any& data);
    void ChangeDenomSendServer(float denom);
    void WatchAnswers();
    // Applies one packet; throws std::invalid_argument for a key that is missing, mistyped or
    // out of range.
    void ApplyPacket(const MessageDictionary& d);

    void OnGamePlay(const MessageDictionary& d);
    void OnBuyExtraBall(const MessageDictionary& d);
    void OnShowWildBall(const MessageDictionary& d);
    void OnSetWildBall(const MessageDictionary& d);
    void OnGameEnd(const MessageDictionary& d);
    void OnBonusRecoverInitDone(const MessageDictionary& d);
    void OnUnlock(int32_t type);
    // The round's closing message; a credit limit the server says was reached locks for credit.
    void CloseRound(bool creditLimitReached);
    // After the dealt balls: an extra ball on offer is priced on the cards with the best card and
    // its price; without one the bonus game takes the round's end.
    void OfferExtraBall(bool canPlay);
    void OnInitFinish(const MessageDictionary& d);
    void OnRefused(const MessageDictionary& d);
    void ChangeCardUsingExpress(const std::vector<uint8_t>& block);
    struct BonusCard {
        int32_t id;
        std::vector<int32_t> wins, balls;
        std::string levels;  // a level-result text (BonusKind::Levels)
    };
    using BonusCards = std::vector<BonusCard>;
    struct WinTotals {
        int64_t cardWon, extraWon, allWon, possible, jackpotWon, cardAndBonusWon;
    };
    // The bonus data of the packet's triggering cards (the last one only, for an extra ball),
    // checked whole before any is stored.
    BonusCards ReadBonusCards(const MessageDictionary& d, uint8_t idsKey, uint8_t winsKey, uint8_t ballsKey,
                              bool lastOnly) const;
    // The same for a title whose bonus comes in levels: the texts (one per card in a play answer,
    // the last card's alone otherwise) and the wins of each card's levels one after another.
    BonusCards ReadBonusLevels(const MessageDictionary& d, uint8_t idsKey, uint8_t winsKey, uint8_t textsKey,
                               bool lastOnly) const;
    // The same for an answer whose keys are Reply's, none when it says no bonus game was triggered.
    template <class Reply>
    BonusCards ReadTriggeredBonusCards(const MessageDictionary& d, bool lastOnly) const;
    void StoreBonusCards(const BonusCards& cards);
    // The round totals of a play, extra-ball, wild-ball or recovery answer.
    static WinTotals ReadWinTotals(const MessageDictionary& d, const WinTotalKeys& keys);
    void SetWinTotals(const WinTotals& totals);
    void SpinUsingExpress();
    // The play line of the log and the heads of the round's other logs.
    void StartRoundLogs();
    // Marks the 30 dealt balls on clean cards and analyses them.
    void ApplyDealtBalls();
    void OnRecover(const MessageDictionary& d);
    void RecoverDataUsingExpress(const MessageDictionary& r_ary_byData);
    RecoverType DecideRecoverType(int32_t kind, int32_t extraBalls, bool wildPending, int32_t wildPosition,
                                  int32_t bonusTotal);
    void SpinUsingRecoverExpress(bool bHasWildBall);
    void ChangeCardUsingRecover(const std::vector<uint32_t>& ary_uiCardNumber);
    void SetRecoverBonusData(const BonusCard& card);
    void FillCards(const std::vector<uint32_t>& numbers);
    void BuyExtraBallUsingExpress();
    int32_t SetExtraBallUsingExpress(SetExtraBallType option, int32_t number);
    // The cards in play whose scan of ball index `index` won or reached squeeze.
    void CollectBallResults(int32_t index);
    void PriceExtraBallOnCards();
    void ApplyShiftState(int32_t state);
    // Only the first four cards of a larger set can be in play.
    bool InPlay(size_t card) const { return card < m_ary_bSelectCard.size() && m_ary_bSelectCard[card]; }
    // The play's picks over the server's whole card set: the four that can be in play, the rest out.
    std::vector<bool> PicksOfSet() const {
        std::vector<bool> picks(m_ary_bSelectCard.begin(), m_ary_bSelectCard.end());
        picks.resize(static_cast<size_t>(std::max(title_.cardSet, title_.pickEntries)), false);
        return picks;
    }
    bool IsBallIndex(int32_t i) const { return i >= 0 && i < Balls(); }

    Title title_;
    PanelFlow panelFlow_;
    LockFlow lockFlow_;

protected:
    int32_t m_iCurrentCardCount = 4;
    int32_t m_iCurrentTotalBallIdx = 0;
    int32_t m_iCurrentExtraBallIdx = 0;
    int64_t m_iNextExtraBallCredit = 0;
    int32_t m_iNextExtraBallNumber = 0;
    int64_t m_iAllWon = 0, m_iAllCardWon = 0, m_iAllExtraWon = 0, m_iAllPossible = 0, m_iAllJackpotWon = 0,
            m_iAllCardAndBonusWon = 0;
    int32_t m_iCurrentCompareIdx = 0, m_iCurrentCompareBallIdx = 0, m_iBallMaxPay = 0;
    int32_t m_iPossibleCandidate = -1;
    int32_t m_iWildBestPossibleCardID = -1;
    SetExtraBallType m_iSetExtraBallType = SetExtraBallType::Normal;
    int32_t m_iCurrentBuyExtraBallResult = -1;
    bool m_bCanPlayExtraBall = false;
    std::vector<PBCard*> m_vec_cCard;
    std::vector<const PBCard*> m_vec_cSortedCards;
    std::vector<int32_t> m_vec_iNormalBalls;
    std::array<PBBall, kDealtBalls> m_vec_cNormalBalls{};
    std::array<PBBall, kExtraBalls> m_vec_cExtraBalls{};
    std::array<bool, kBalls> m_ary_bAllScenarioWon{};
    std::array<bool, kBalls> m_ary_bSqueeze{};
    std::array<std::vector<int32_t>, kBalls> m_vec_iBestCardSeq;
    std::array<int32_t, kBalls> m_ary_iBestCardFinalSeq{};
    // The extra-ball, game-end, card-number and play logs are the base's.
    std::string m_sbWildPosLog;
    std::array<std::vector<int32_t>, kBalls> m_ary2_iWonPatternIDSeq;
    std::array<std::vector<int32_t>, kBalls> m_ary2_iWonCardIDSeq;
    std::array<std::vector<int32_t>, kBalls> m_ary2_iWonPatternPaySeq;
    std::array<int32_t, kBalls> m_ary_iResidualWonPay{};
    std::array<int64_t, kBalls> m_ary_iSumEachBallCardWon{};
    std::array<std::array<int32_t, 3>, kBalls> m_ary2_iBestPossibleCardRank{};
    std::array<uint32_t, kExtraBalls> m_ary_uiMultiPier{};
    const PBCard* m_cBestPossibleCard = nullptr;
    std::vector<int32_t> m_vec_iExtraBalls;
    std::vector<int32_t> m_vec_iDealingBall;
    bool m_bFirstUseLoan = true;
    int32_t m_iRecvoerDataExtraBallCount = 0;
    std::array<int32_t, 15> m_ary_iExtraBallPosition{};
    int32_t m_iTempExtraBallPosition = 0;
    std::vector<uint32_t> m_ary_uiCardNumber;
    int64_t m_iPreAllPossible = 0;
    std::array<bool, 4> m_ary_bSelectCard{true, true, true, true};
    uint64_t m_uiExtraBallCredit = 0;
    int32_t m_iBestPossibleCardID = 0;
    bool m_bNextExtraTypeIsFree = false;
    uint64_t m_uiMultiPay = 0;
    std::vector<int32_t> m_ary_iRemainExtraBall, m_ary_iRemainExtraBallPosIdx;
    bool m_bIsWildBall = false;
    int32_t m_iWildCardID = 0, m_iWildBallNumber = 0;
    bool m_bInitDone = false;
    int64_t m_iCurrentAccumulationWon = 0;
    bool m_bHasBeenAddBonusTotalWonToAllWon = false;
    bool m_bNowIsCloseCardTime = true;
    std::vector<int32_t> ArrayBet;
    int32_t MaxbetIndex = 0, MinbetIndex = 0, BetIndex = 0;
    int32_t iGageTableQualify = 0;
    double m_dCurrentGageTable = 0;

private:
    // ChoiceBestWonCardSeq's working lists, kept from ball to ball.
    struct BestWonEntry {
        int32_t card, pattern, pay, prize;
    };
    std::vector<int32_t> bestCards_;
    std::vector<BestWonEntry> bestWonEntries_;
    // The last request body of each command, refilled in place by the next one with the same keys.
    std::unordered_map<int32_t, MessageDictionary> requestBodies_;
    // Frames left for the answer to the pending play, wild-ball choice or cash-out; none while
    // nothing waits.
    std::optional<int32_t> answerFramesLeft_;
    bool attached_ = false;
    int32_t m_iCardCountOverride = 0;  // see OverrideCardCount
};

}  // namespace RIZori
