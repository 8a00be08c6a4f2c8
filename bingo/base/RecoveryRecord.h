#pragma once

#include <cstdint>

// The keys of the records a game server raises to the host, which keeps them; never forwarded to a
// client. Stored values, never renumbered.

// The recovery record. Read back, each key k is found under k - ReadBackOffset, and key 0 says
// that a record exists.
struct RecoveryRecord {
    static constexpr uint8_t Marker = 8;  // 100
    static constexpr uint8_t ReadBackOffset = 10;
    static constexpr uint8_t ReadBackExists = 0;
    static constexpr uint8_t First = 11;
    static constexpr uint8_t Stage = 11;
    static constexpr uint8_t Cards = 12;
    static constexpr uint8_t SelectedBalls = 13;
    static constexpr uint8_t OtherBalls = 14;
    static constexpr uint8_t ExtraBallPositions = 15;
    static constexpr uint8_t ExtraBallCount = 16;
    static constexpr uint8_t HasWild = 17;
    static constexpr uint8_t WildPosition = 18;
    static constexpr uint8_t DealtBalls = 19;
    static constexpr uint8_t ExtraBallPrice = 20;
    static constexpr uint8_t HasExtraBall = 21;
    static constexpr uint8_t CardCount = 22;
    static constexpr uint8_t Picks = 23;
    static constexpr uint8_t Bet = 24;
    static constexpr uint8_t WildBallNumber = 25;
    static constexpr uint8_t PossibleCandidate = 26;
    static constexpr uint8_t PossibleCardId = 27;
    static constexpr uint8_t MultiPay = 28;
    static constexpr uint8_t ExtraWonCredit = 29;
    static constexpr uint8_t ExtraBallState = 30;
    static constexpr uint8_t CardResults = 31;  // seven entries per card
    static constexpr uint8_t GameEndNumbers = 32;
    static constexpr uint8_t GameEndPositions = 33;
    static constexpr uint8_t GameEndOpen = 34;
    static constexpr uint8_t GameEndWild = 35;
    static constexpr uint8_t Multipliers = 36;
    static constexpr uint8_t Denom = 37;
    static constexpr uint8_t Loan = 38;
    static constexpr uint8_t BonusGames = 39;
    static constexpr uint8_t BonusTotalWon = 40;
    // The balls on no card that had joined the extra-ball pool (titles with dead balls).
    static constexpr uint8_t DeadBallCount = 41;
    static constexpr uint8_t Last = 41;

    // Where the record read back holds what was written under `key`.
    static constexpr uint8_t ReadBack(uint8_t key) { return static_cast<uint8_t>(key - ReadBackOffset); }
};

// The bonus-game record.
struct BonusRecord {
    static constexpr uint8_t Marker = 9;  // 100
    static constexpr uint8_t Round = 11;
    static constexpr uint8_t BallPositions = 12;
    static constexpr uint8_t CardIndex = 13;
    static constexpr uint8_t Won = 14;
};
