/*
 * Builds the messages a game server sends, so that client tests can feed them in without a server.
 * The cards and the dealt balls come from one numbering, NumberOf, which lets the card block, the
 * play answer and the recovery record agree on the cells a ball covers. Each message starts from
 * Packet, which sets its kind, and then gets its own reply keys. The play and extra-ball answers
 * share WinTotals, while the recovery record fills its totals itself. Builders return by value, so
 * a test may change a key without affecting another message.
 */
#pragma once

#include "bingo/base/BingoCommand.h"
#include "bingo/base/BingoProtocol.h"
#include "bingo/base/PacketKeys.h"
#include "bingo/base/PacketReader.h"

#include <cstdint>
#include <vector>

namespace bingotest {

using BingoProtocol::PacketKind;
using BingoProtocol::udeServerPacketHeader;
using engine::Any;

// The test cards: card c holds 12j + 3c + 1 to 12j + 3c + 3 in column j, rows 0 to 2, so the
// four cards hold every number once.
inline int32_t NumberOf(int32_t card, int32_t cell) { return 12 * (cell / 3) + 3 * card + cell % 3 + 1; }

// Sixty numbers, card after card, and within a card column by column from the top: card 1 starts
// 4, 5, 6, 16. The highest is 12 * 4 + 3 * 3 + 2 + 1 = 60, so narrowing to a byte loses nothing.
inline std::vector<uint8_t> CardBlock() {
    std::vector<uint8_t> block;
    for (int32_t card = 0; card < 4; ++card)
        for (int32_t cell = 0; cell < 15; ++cell) block.push_back(static_cast<uint8_t>(NumberOf(card, cell)));
    return block;
}

inline MessageDictionary Packet(udeServerPacketHeader kind) {
    MessageDictionary d;
    d.Set(PacketKey::Kind, Any(PacketKind(kind)));
    return d;
}

// Thirty dealt balls: card 0's top row and four cells of its middle row (cell 13 left), and seven
// scattered cells of each other card, which complete nothing and bring nothing one away.
inline std::vector<int32_t> DealtBalls() {
    std::vector<int32_t> balls;
    // The middle row's 2, 14, 26, 38 come before the top row's 1, 13, 25, 37, 49. Cell 13 holds
    // 50, so an extra ball 50 completes the middle row.
    for (int32_t cell : {1, 4, 7, 10, 0, 3, 6, 9, 12}) balls.push_back(NumberOf(0, cell));
    // These seven cells fall two, three and two to the rows, so each row still lacks at least two
    // of its five. With card 0's nine balls that makes 9 + 3 * 7 = 30.
    for (int32_t card = 1; card < 4; ++card)
        for (int32_t cell : {0, 4, 8, 9, 13, 2, 7}) balls.push_back(NumberOf(card, cell));
    return balls;
}

// A play answer and an extra-ball answer as the game server sends them, with the round's win in
// every total.
inline MessageDictionary WinTotals(MessageDictionary d, const WinTotalKeys& keys, int32_t won) {
    // The dictionary is taken by value, filled and handed back, so calls can be nested. The keys
    // are a parameter because each reply has its own set. Only the card, overall and
    // card-and-bonus totals follow `won`; the rest are constants.
    d.Set(keys.cardWon, Any(won));
    d.Set(keys.extraWon, Any(int32_t{0}));
    d.Set(keys.allWon, Any(won));
    d.Set(keys.possible, Any(int32_t{100}));
    d.Set(keys.jackpotWon, Any(int32_t{0}));
    d.Set(keys.cardAndBonusWon, Any(won));
    return d;
}

inline MessageDictionary GamePlay(int32_t money, const std::vector<int32_t>& balls, int32_t won, int32_t price) {
    MessageDictionary d = WinTotals(Packet(udeServerPacketHeader::GP_GamePlay), PlayReply::WinTotals, won);
    d.Set(PlayReply::Credit, Any(money));
    d.Set(PlayReply::Money, Any(money));
    d.Set(PlayReply::Balls, Any(balls));
    d.Set(PlayReply::ExtraBallPrice, Any(price));
    d.Set(PlayReply::Multipliers, Any(std::vector<int32_t>(12, 0)));
    d.Set(PlayReply::BestCard, Any(int32_t{0}));
    d.Set(PlayReply::NextExtraIsFree, Any(false));
    d.Set(PlayReply::HasBonusGame, Any(false));
    d.Set(PlayReply::GameSeqNo, Any(int32_t{7}));
    return d;
}

// `number` is the ball just bought. Unlike in GamePlay, the next price is fixed, at 400.
inline MessageDictionary BuyExtraBall(int32_t money, int32_t number, int32_t won) {
    MessageDictionary d = WinTotals(Packet(udeServerPacketHeader::GP_BuyExtraBall), BuyExtraBallReply::WinTotals, won);
    d.Set(BuyExtraBallReply::Credit, Any(money));
    d.Set(BuyExtraBallReply::Money, Any(money));
    d.Set(BuyExtraBallReply::ExtraBallPrice, Any(int32_t{400}));
    d.Set(BuyExtraBallReply::NextExtraIsFree, Any(false));
    d.Set(BuyExtraBallReply::IsWildBall, Any(false));
    d.Set(BuyExtraBallReply::BallNumber, Any(number));
    d.Set(BuyExtraBallReply::PossibleCandidate, Any(int32_t{0}));
    d.Set(BuyExtraBallReply::PossibleCardId, Any(int32_t{0}));
    d.Set(BuyExtraBallReply::MultiPay, Any(int32_t{0}));
    d.Set(BuyExtraBallReply::Loan, Any(int32_t{0}));
    d.Set(BuyExtraBallReply::HasBonusGame, Any(false));
    return d;
}

// A recovery record as the game server answers the init command with it (the host adds the
// machine settings).
inline MessageDictionary Recover(int32_t kind, const std::vector<int32_t>& extraBalls) {
    MessageDictionary d = Packet(udeServerPacketHeader::GP_Recover);
    std::vector<int32_t> cards;
    for (uint8_t n : CardBlock()) cards.push_back(n);
    std::vector<int32_t> balls = DealtBalls();
    // The extra balls follow the thirty dealt ones in the same list; ExtraBallCount tells how many
    // of the tail they are.
    balls.insert(balls.end(), extraBalls.begin(), extraBalls.end());
    std::vector<int32_t> positions(15, 0);
    // Extra ball i gets position 30 + 2i, and unused slots stay 0: two balls give 30, 32, 0 and so
    // on. There are fifteen slots, so `extraBalls` must hold no more than fifteen.
    for (size_t i = 0; i < extraBalls.size(); ++i) positions[i] = 30 + static_cast<int32_t>(i) * 2;
    d.Set(RecoverReply::Stage, Any(kind));
    d.Set(RecoverReply::Credit, Any(int32_t{900}));
    d.Set(RecoverReply::Money, Any(int32_t{900}));
    d.Set(RecoverReply::Loan, Any(int32_t{0}));
    d.Set(RecoverReply::DenomIndex, Any(int32_t{3}));
    d.Set(RecoverReply::Cards, Any(cards));
    d.Set(RecoverReply::ExtraBallPositions, Any(positions));
    d.Set(RecoverReply::ExtraBallCount, Any(static_cast<int32_t>(extraBalls.size())));
    d.Set(RecoverReply::WildPosition, Any(int32_t{0}));
    d.Set(RecoverReply::NextExtraIsFree, Any(false));
    d.Set(RecoverReply::Multipliers, Any(std::vector<int32_t>(15, 0)));
    d.Set(RecoverReply::DealtBalls, Any(balls));
    d.Set(RecoverReply::ExtraBallPrice, Any(int32_t{300}));
    d.Set(RecoverReply::CanBuyExtraBall, Any(true));
    d.Set(RecoverReply::CardCount, Any(int32_t{4}));
    d.Set(RecoverReply::Picks, Any(std::vector<bool>{true, true, true, true}));
    d.Set(RecoverReply::Bet, Any(int32_t{10}));
    d.Set(RecoverReply::WildPending, Any(false));
    d.Set(RecoverReply::GameEndNumbers, Any(std::vector<int32_t>(15, 0)));
    d.Set(RecoverReply::GameEndPositions, Any(std::vector<int32_t>(15, 0)));
    d.Set(RecoverReply::GameEndOpen, Any(std::vector<bool>(15, false)));
    d.Set(RecoverReply::GameEndWild, Any(std::vector<bool>(15, false)));
    d.Set(RecoverReply::BestCard, Any(int32_t{0}));
    // Written out rather than through WinTotals, because the possible win is 0 here and not 100.
    const WinTotalKeys& t = RecoverReply::WinTotals;
    for (uint8_t key : {t.cardWon, t.allWon, t.cardAndBonusWon}) d.Set(key, Any(int32_t{102}));
    for (uint8_t key : {t.extraWon, t.possible, t.jackpotWon}) d.Set(key, Any(int32_t{0}));
    d.Set(RecoverReply::HasBonusGame, Any(false));
    d.Set(RecoverReply::BonusTotalWon, Any(int32_t{0}));
    d.Set(RecoverReply::GameSeqNo, Any(int32_t{41}));
    return d;
}

}  // namespace bingotest
