#pragma once

#include "bingo/base/INotification.h"
#include "bingo/base/PBCard.h"
#include "bingo/common/client/views/CardCellController.h"
#include "bingo/common/client/views/CardType.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/TextMesh.h"
#include "engine/runtime/Vector.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace RIZori {
class PatternBingoModel;
class PBCard;
}  // namespace RIZori

namespace Korvane::Bingo::Client {

// What the small and the large card have alike: 15 cells copied from the cell template over the
// card's "CardCell" placeholders, the model's card read anew at each use, the cells after each ball,
// the blink of a won pattern, the place the card is moved back to, and the Blackout's gold win.
class CardControllerBase : public engine::Behaviour, public INotification {
public:
    // The title's whole-card pattern; -1 without a model.
    static int32_t BlackoutID();
    // The Blackout's gold win, in bets.
    static constexpr int32_t kGoldWinBets = 1500;

    int32_t iCardID = 0;
    CardType iCardType;
    engine::Ref<engine::GameObject> CardCell;  // the cell template
    engine::Ref<engine::GameObject> m_goLogo;
    // Where a Blackout within the dealt balls also wins the jackpot, the bets its gold win shows
    // (the gold win and the jackpot together). 0: every Blackout shows the gold win alone.
    int32_t jackpotGoldWinBets = 0;

    // One number from the Blackout, except at the title's last ball, after which none can come.
    bool isOneToBingo(int32_t iSeq) const { return iSeq != LastBallIndex() && m_bIsOneToBingo; }
    bool CloseCard() const { return m_bIsCloseCard; }
    bool bIsBlinkHitPattern() const { return m_bIsBlinkHitPattern; }
    void SetbIsBlinkHitPattern(bool value);
    int32_t iCurrentBlinkPatternID() const { return m_iCurrentBlinkPatternID; }
    void SetiCurrentBlinkPatternID(int32_t id);
    void RecordPosition();
    void MoveBack(bool toOrigin);
    void RecoverData(int32_t iBallIdx);

    CardCellController* Cell(int32_t i) const { return m_ary_cCellController[static_cast<size_t>(i)].Get(); }
    bool bBingo() const { return m_bBingo; }
    engine::TextMesh* m_tmGoldWinScore() const { return goldWinScore_.Get(); }
    const engine::Vector3& originPosition() const { return originPosition_; }
    // The model's card of this id; null without a model or for an id past the cards this kind reads.
    const RIZori::PBCard* CardData() const;
    // The gold win a Blackout of this bingo type shows; none leaves the shown figure as it is.
    std::optional<int32_t> BlackoutGoldWin(RIZori::BingoType type) const;
    // The gold win a Blackout shows once its presentation at this ball ends.
    int32_t GoldWinAtBall(int32_t iBallIdx) const;

protected:
    // `cardsRead`: how many of the model's cards a card of this kind may stand for.
    CardControllerBase(CardType type, int32_t cardsRead) : iCardType(type), cardsRead_(cardsRead) {}

    static RIZori::PatternBingoModel* Model();
    // The model's last ball index; the most a title has without a model.
    static int32_t LastBallIndex();

    // The card's children named "CardCell...", which the cells replace.
    std::vector<engine::Transform*> CellPlaceholders() const;
    // Puts a copy of the cell template at each placeholder's place and name (upright: with no
    // rotation of its own); returns how many cells there are.
    size_t BuildCells(const std::vector<engine::Transform*>& placeholders, bool upright);
    // The cells after ball iSeq, with the value each possible cell would pay.
    void ShowCellsAt(const RIZori::PBCard& card, int32_t iSeq, int32_t bet);
    void ShowGoldWin(bool show, int32_t amount);
    void SetTouch(engine::GameObject* object, bool on);

    // A recovered round's Blackout: the cover that a won Blackout shows on this kind of card.
    virtual void ShowBlackoutCover() = 0;
    // Whether this card, as laid out now, shows the Blackout's gold win.
    virtual bool ShowsGoldWin() const = 0;

    std::array<engine::Ref<CardCellController>, 15> m_ary_cCellController;
    engine::Ref<engine::TextMesh> goldWinScore_;
    bool m_bIsCloseCard = false;
    bool m_bIsBlinkHitPattern = false;
    bool m_bBingo = false;
    bool m_bIsOneToBingo = false;
    int32_t m_iCurrentBlinkPatternID = 0;

private:
    int32_t cardsRead_;
    engine::Vector3 originPosition_;
    engine::Vector3 hiddenPosition_;
};

}  // namespace Korvane::Bingo::Client
