#pragma once

#include "tools/devserver/slotmath/Evaluator.h"
#include "tools/devserver/slotmath/MechanicState.h"
#include "tools/devserver/slotmath/SlotMath.h"
#include "tools/devserver/slotmath/SpinRandom.h"
#include "tools/devserver/slotmath/mechanics/HoldAndSpin.h"
#include "tools/devserver/slotmath/mechanics/PotRespin.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace slotmath {

// What a spin is played for: the bet per line or way, and the denomination it counts in.
struct Stake {
    int32_t bet = 1;
    int32_t denom = 1;
    int64_t Unit() const { return int64_t{bet} * denom; }
};

struct LinkGame;
struct MechanicPlay;
struct FreePlay;
struct SpinPlay;
// The points of a spin at which mechanics play (MechanicPlay.h).
enum class FreePoint : uint8_t;
enum class SpinPoint : uint8_t;
inline constexpr size_t kFreePoints = 8;
inline constexpr size_t kSpinPoints = 2;

struct FreeRound {
    Round round;  // with locked reels, the screen paid: every locked cell holds the locking wild
    std::array<uint8_t, kMaxCells> shown{};  // the screen the reels stop at
    int32_t roundNumber = 0;                 // from 1
    int32_t totalRound = 0;                  // rounds known before this one's retrigger
    int32_t addRound = 0;                    // rounds this one added
    bool maxTrigger = false;                 // this round retriggered but the most rounds cut what it adds
    bool retriggered = false;                // this round's scatters retriggered: its record names the free game
    int32_t multiplier = 1;                  // the free game's changing multiplier this round pays at
    int64_t before = 0;                      // the free game's win before and after this round
    int64_t after = 0;
    // What the mechanics keep of the round for their records, each its own struct.
    MechanicRecords records;
};

struct FreeGame {
    int32_t choice = -1;  // -1: none played
    // False for a caller that reads no win list (the simulator): the rounds then keep only their
    // wins' totals, unless a mechanic of the title reads the lists.
    bool listsWins = true;
    std::vector<FreeRound> rounds;
    std::vector<LinkGame> links;  // with the feature: one per round, in round order
    std::vector<int32_t> cards;   // with the card pick: the row's cards in the order they are dealt
    int32_t startMultiplier = 1;  // the multiplier the free game starts at
    int64_t totalBet = 0;
    int64_t total =
        0;  // every round's win, its feature's included, times the choice's multiplier when it pays on the total

    // Empties `rounds`, keeping their win lists for the rounds of a later game.
    void ClearRounds();
    // A new last round: its win lists are those of a cleared round, or new ones with room for
    // every win `evaluator` can pay.
    FreeRound& AddRound(const Evaluator& evaluator);

    // Win lists of cleared rounds: a spin reusing the record then allocates none for its rounds.
    std::vector<std::vector<LineWin>> spareLineWins_;
    std::vector<std::vector<WayWin>> spareWayWins_;
    std::vector<RoundChain> spareCascades_;
};

// One respin of the hold-and-spin cells. Grids are cell = reel * 3 + row, as the screens'.
struct LinkRound {
    std::array<int32_t, HoldAndSpin::kCells> stops{};        // cell strip index each cell stops at, from 0
    std::array<int32_t, HoldAndSpin::kCells> shown{};        // the symbol each cell stops at
    std::array<int32_t, HoldAndSpin::kCells> valueStarts{};  // where each cell's shown values start on the value strip
    std::array<int32_t, HoldAndSpin::kCells> codes{};        // after the round: -1, a value symbol or a jackpot code
    std::array<int32_t, HoldAndSpin::kCells> multiples{};    // after the round: the multiple of each value cell
    int32_t respinsLeft = 0;                                 // the counter after the round
};

// A hold-and-spin feature played whole: the locks of the triggering screen, every respin, and
// what the grid pays.
struct LinkGame {
    bool triggered = false;
    std::array<int32_t, HoldAndSpin::kCells> initCodes{};
    std::array<int32_t, HoldAndSpin::kCells> initMultiples{};
    std::array<int32_t, HoldAndSpin::kReels> baseValueStarts{};
    std::vector<LinkRound> rounds;
    bool full = false;  // every cell locked: the Grand is won
    int64_t total = 0;  // every locked cell's amount, and the Grand

    // The amount a cell code with its multiple pays at `totalBet`.
    static int64_t CellAmount(const HoldAndSpin& feature, int32_t code, int32_t multiple, int64_t totalBet);
};

// A count win: the cells of one symbol group on a screen, paid by how many there are.
struct CountWin {
    int32_t group = -1;  // -1: none pays
    int32_t count = 0;
    int64_t win = 0;
};

// One respin of the locked-symbol series.
struct RespinRound {
    Round round;                             // the screen the reels stop at, on the free strips; it pays nothing itself
    std::array<int32_t, kMaxCells> locks{};  // after the round: 0, or the lock symbol locked in the cell
    int32_t locked = 0;                      // cells locked after the round
    int32_t respinsLeft = 0;
    int32_t wheel = -1;  // the last round's wheel layout, -1 for none
    int32_t wheelStop = 0;
    CountWin count;      // the final screen's, on the last round only
    int64_t before = 0;  // the series' win before and after this round
    int64_t after = 0;
};

// The locked-symbol respins of a base screen, played whole.
struct RespinGame {
    bool triggered = false;
    std::array<int32_t, kMaxCells> initLocks{};  // the base screen's lock symbols, 0 elsewhere
    int32_t initLocked = 0;
    CountWin baseCount;  // the base screen's own count win, triggered or not
    std::vector<RespinRound> rounds;
    std::array<int32_t, kMaxCells> finalScreen{};  // the last round's screen with every lock over it
    int64_t total = 0;                             // both count wins
};

// The pot respin of a base screen, played whole.
struct PotRespinGame {
    bool triggered = false;
    Round round;                             // the respin's screen paid: the wild reel covered, every mystery revealed
    std::array<uint8_t, kMaxCells> shown{};  // the screen shown: the mysteries still covered
    PotRound pots;
    int64_t total = 0;
};

// The bonus wheel of a base screen (mechanics/FaceChange.cpp).
struct BonusWheelGame {
    bool triggered = false;
    uint64_t cells = 0;  // the bonus symbols, bit per cell
    int32_t odds = 0;    // the multiple of the total bet the wheel stops on
    int64_t total = 0;
};

struct SpinOutcome {
    Stake stake;
    bool listsWins = true;  // as FreeGame's, for the base round
    int64_t totalBet = 0;
    Round base;
    int32_t baseWildMultiplier = 1;  // the base round's wild multiplier
    bool triggered = false;          // the base round started the free game
    bool waitingForPick = false;     // ... and its lucky draw waits for the player's choice
    FreeGame free;
    LinkGame link;       // played on every spin of a title with the feature; pays only when triggered
    RespinGame respin;   // the same for the locked-symbol respins
    PotRespinGame pots;  // the pot respin; triggered never beside the free game

    BonusWheelGame bonus;  // the bonus wheel; triggered never beside the free game

    int64_t TotalWin() const { return base.Win() + free.total + link.total + respin.total + pots.total + bonus.total; }
};

// A gamble's cards: the banker's first, then the player's pick, then the cards not picked.
struct GambleDeal {
    enum class Outcome { PlayerWin, Tie, BankWin };
    std::array<int32_t, 5> cards{};
    Outcome outcome = Outcome::Tie;
};

// Plays one title's rounds from its math. Const once built, so one game serves every player; each
// caller brings its own random source.
class SlotGame {
public:
    explicit SlotGame(SlotMath math);

    const SlotMath& Math() const { return math_; }
    const Evaluator& Evaluation() const { return evaluator_; }
    int64_t TotalBet(const Stake& stake) const { return int64_t{math_.lineWayPayment} * stake.Unit(); }

    // The base round alone: a table and stops drawn, the screen paid; true when it triggers the
    // free game (which it does not play).
    bool PlayBase(SpinRandom& random, const Stake& stake, Round& round) const;
    // A whole spin: the base round and, when it triggers and no lucky draw is offered, its free
    // game with every retrigger.
    void Spin(SpinRandom& random, const Stake& stake, SpinOutcome& outcome) const;
    // The same spin with the base round's stops given (strip indices from 0 on the first base
    // table) instead of drawn; the caller checks them against the strips.
    void SpinAt(SpinRandom& random, const Stake& stake, const std::vector<int32_t>& stops, SpinOutcome& outcome) const;
    // The free game of a choice (a lucky-draw pick, or the one choice of a plain trigger).
    void PlayFree(SpinRandom& random, const Stake& stake, int32_t choice, FreeGame& game) const;
    // The choice an operation picks, or -1.
    int32_t ChoiceOf(const std::string& operation) const;

    static GambleDeal Gamble(SpinRandom& random);
    // A card's rank: 0 (two) to 12 (ace); card ids run 0 to 51.
    static int32_t Rank(int32_t card) { return card % 13; }

    // What the mechanics play with.
    const FlatStrips& BaseStrips() const { return base_; }
    const FlatStrips& FreeStrips() const { return free_; }
    // The mechanics the title's math holds, by name.
    const std::vector<const MechanicPlay*>& Plays() const { return plays_; }
    int32_t DrawTable(SpinRandom& random, const StripSet& strips) const {
        return strips.tables.size() == 1 ? 0 : DrawWeightedTable(random, strips);
    }
    void DrawStops(SpinRandom& random, const FlatStrips& strips, int32_t table, Round& round) const;
    // A screen paid at `multiplier`, and on by a mechanic that pays on (the cascades).
    void Pay(const FlatStrips& strips, const Stake& stake, int32_t multiplier, Round& round,
             bool listWins = true) const;
    // The first of the wilds, which the mechanics that cover cells lay.
    uint8_t FirstWild() const;

private:
    // A mechanic's step bound to the state room of its mechanic.
    struct BoundFreeStep {
        void (*run)(FreePlay& play, MechanicState& state);
        int32_t order;
        size_t state;
    };
    struct BoundSpinStep {
        void (*run)(SpinPlay& play);
        int32_t order;
    };
    // The most mechanics one title holds: their states have room in every free game.
    static constexpr size_t kMostPlays = 8;
    using States = std::array<MechanicState, kMostPlays>;

    // A table of several drawn by their weights.
    int32_t DrawWeightedTable(SpinRandom& random, const StripSet& strips) const;
    // The base round's screen paid; true when it triggers the free game.
    bool PayBase(const Stake& stake, Round& round, bool listWins = true) const;
    void BeginSpin(const Stake& stake, SpinOutcome& outcome) const;
    // The outcome of a base round played into it.
    void FinishSpin(SpinRandom& random, const Stake& stake, SpinOutcome& outcome) const;
    // One free round of the stage `play` is at.
    void PlayFreeRound(FreePlay& play, States& states) const;
    void Run(FreePoint point, FreePlay& play, States& states) const;
    void Run(SpinPoint point, SpinPlay& play) const;

    SlotMath math_;
    Evaluator evaluator_;
    FlatStrips base_;
    FlatStrips free_;
    std::vector<const MechanicPlay*> plays_;
    std::array<std::vector<BoundFreeStep>, kFreePoints> freeSteps_;
    std::array<std::vector<BoundSpinStep>, kSpinPoints> spinSteps_;
    void (*payOn_)(const SlotGame&, const FlatStrips&, const Stake&, int32_t, Round&) = nullptr;
    bool readsWins_ = false;  // a mechanic of the title reads the rounds' win lists
};

}  // namespace slotmath
