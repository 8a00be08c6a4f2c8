/*
 * Turns one title's JSON math into a checked SlotMath, stopping at the first bad member with a
 * MathError that names its path. Load reads the text and hands the parsed JSON to Parse, which
 * runs the readers over one SlotMath in a fixed order. Each reader leans on what earlier ones
 * stored: the screen size bounds the lines and odds, and the symbol names resolve the ids in the
 * pay table and strips. Mechanics join in at three stages, around and inside the free game.
 * ChoiceFor and LevelOf later search the lists, relying on the order parsing gave them.
 */
#include "tools/devserver/slotmath/SlotMath.h"

#include "tools/devserver/slotmath/MathReader.h"
#include "tools/devserver/slotmath/Mechanic.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <limits>

namespace slotmath {

namespace {

using reader::Array;
using reader::Int;
using reader::Integer;
using reader::Json;
using reader::Member;
using reader::ReadStrips;
using reader::SymbolNames;

// Hands each mechanic of `stage` whose key `scope` holds its member.
void ReadMechanics(MechanicStage stage, const Json& file, const Json& scope, const std::string& scopeWhere,
                   const SymbolNames& names, SlotMath& math) {
    for (const Mechanic& mechanic : Mechanics()) {
        // A mechanic whose key is absent is passed over without an error, so a title opts in
        // simply by holding the member.
        if (mechanic.stage != stage || !scope.contains(mechanic.key)) continue;
        const std::string where = scopeWhere + "." + mechanic.key;
        // The mechanic gets the whole file beside its own member, and a path such as
        // "title.freeGame.key" to put in its errors.
        mechanic.parse({file, scope[mechanic.key], where, names}, math);
    }
}

// The free game: its strips, trigger, mechanics and choices.
void ReadFreeGame(const Json& file, const SymbolNames& names, SlotMath& math) {
    const std::string& top = math.machineType;
    const std::string freeWhere = top + ".freeGame";
    // The scatter is still -1 when the file names none, and then no screen could start the free
    // game.
    if (math.scatter < 0) throw MathError(freeWhere + ": a free game needs a scatter to trigger it");
    const Json& freeGame = file["freeGame"];
    // Read ahead of the choices, because a choice's table index is checked against the number of
    // free tables.
    math.free = ReadStrips(Member(file, "free", top), top + ".free", names, math.reels, math.rows);
    math.triggerCount = Int(freeGame, "triggerCount", freeWhere, 1, math.reels * math.rows);
    math.maxRound = Int(freeGame, "maxRound", freeWhere, 1, 10000);
    // Runs before any choice is read: parseChoice below receives `math` with what the free-game
    // mechanics have already stored in it.
    ReadMechanics(MechanicStage::FreeGame, file, freeGame, freeWhere, names, math);
    // Shared by all three shapes of choice; `object` is a list entry, or the freeGame member
    // itself when there is just one choice.
    const auto readChoice = [&](const Json& object, const std::string& choiceWhere) {
        FreeGameChoice choice;
        choice.operation = object.value("operation", std::string("freeGame_01"));
        choice.rounds = Int(object, "rounds", choiceWhere, 1, math.maxRound);
        choice.multiplier = object.contains("multiplier") ? Int(object, "multiplier", choiceWhere, 1, 1000) : 1;
        // With three free tables the index may be 0 to 2; left out, -1 has the table drawn by
        // weight.
        choice.table = object.contains("table")
                           ? Int(object, "table", choiceWhere, 0, static_cast<int64_t>(math.free.tables.size()) - 1)
                           : -1;
        // A choice's own count wins over the free game's. The free game's is looked up only when a
        // choice lacks one, so it may be missing if every choice brings its own.
        choice.retriggerRounds = object.contains("retriggerRounds")
                                     ? Int(object, "retriggerRounds", choiceWhere, 0, math.maxRound)
                                     : Int(freeGame, "retriggerRounds", freeWhere, 0, math.maxRound);
        // The key is looked for in freeGame, not in the choice, so an enabled mechanic sees every
        // choice, even one that says nothing about it.
        for (const Mechanic& mechanic : Mechanics())
            if (mechanic.stage == MechanicStage::FreeGame && mechanic.parseChoice && freeGame.contains(mechanic.key))
                mechanic.parseChoice({file, object, choiceWhere, names}, math, choice);
        return choice;
    };
    // Tested first, so with both members present the luckyDraw list is not read here and the flag
    // stays false.
    if (freeGame.contains("choices")) {
        // Plain triggers that the scatter count picks among, fewest scatters first.
        const Json& choices = Array(freeGame["choices"], freeWhere + ".choices");
        for (size_t i = 0; i < choices.size(); ++i) {
            const std::string choiceWhere = freeWhere + ".choices[" + std::to_string(i) + "]";
            FreeGameChoice choice = readChoice(choices[i], choiceWhere);
            choice.scatters = Int(choices[i], "scatters", choiceWhere, math.triggerCount, math.reels * math.rows);
            // Counts must rise strictly, since ChoiceFor keeps the last one reached: 3, 4, 5
            // passes, while 3, 3 is refused.
            if (!math.choices.empty() && choice.scatters <= math.choices.back().scatters)
                throw MathError(choiceWhere + ".scatters: more than the choice before");
            math.choices.push_back(std::move(choice));
        }
    } else if (file.contains("luckyDraw")) {
        const Json& choices = Array(file["luckyDraw"], top + ".luckyDraw");
        for (size_t i = 0; i < choices.size(); ++i) {
            const std::string choiceWhere = top + ".luckyDraw[" + std::to_string(i) + "]";
            // Required here although readChoice has a default: the player's pick is found by its
            // operation, and defaulted entries would all share one.
            if (!choices[i].contains("operation")) throw MathError(choiceWhere + ": no member \"operation\"");
            math.choices.push_back(readChoice(choices[i], choiceWhere));
        }
        math.luckyDraw = true;
    } else {
        math.choices.push_back(readChoice(freeGame, freeWhere));
    }
}

// The screen and its symbols: their names, the wilds and the scatter.
void ReadSymbols(const Json& file, SlotMath& math) {
    const std::string& top = math.machineType;
    const Json& screen = Member(file, "screen", top);
    math.rows = Int(screen, "rows", top + ".screen", 1, kMaxRows);
    math.reels = Int(screen, "reels", top + ".screen", 1, kMaxReels);
    for (const Json& name : Array(Member(file, "symbols", top), top + ".symbols")) {
        if (!name.is_string()) throw MathError(top + ".symbols: expected names");
        // The position in this list becomes the symbol's id, which indexes the wild flags and pay
        // table.
        math.symbols.push_back(name.get<std::string>());
    }
    if (math.symbols.size() > static_cast<size_t>(kMaxSymbols))
        throw MathError(top + ".symbols: more than " + std::to_string(kMaxSymbols));
    const SymbolNames names(math.symbols);
    math.wild.assign(math.symbols.size(), false);
    if (file.contains("wilds"))
        for (const Json& name : Array(file["wilds"], top + ".wilds", 0))
            math.wild[static_cast<size_t>(names.Id(name, top + ".wilds"))] = true;
    if (file.contains("scatter")) math.scatter = names.Id(file["scatter"], top + ".scatter");
    // The sign test comes first, as -1 would otherwise be cast to a huge index.
    if (math.scatter >= 0 && math.wild[static_cast<size_t>(math.scatter)])
        throw MathError(top + ".scatter: a wild cannot be the scatter");
}

// Lines left to right, or every way; the total bet's payment.
void ReadPattern(const Json& file, SlotMath& math) {
    const std::string& top = math.machineType;
    const Json& pattern = Member(file, "gameHitPattern", top);
    // A value that is no string equals neither name and ends in the error below.
    if (pattern == "LeftToRight") {
        math.hitPattern = SlotMath::HitPattern::LeftToRight;
        for (const Json& line : Array(Member(file, "lines", top), top + ".lines")) {
            // The line is not stored yet, so the current size is its index: the first is reported
            // as lines[0].
            const std::string lineWhere = top + ".lines[" + std::to_string(math.lines.size()) + "]";
            if (!line.is_array() || line.size() != static_cast<size_t>(math.reels))
                throw MathError(lineWhere + ": one row per reel");
            auto& rows = math.lines.emplace_back();
            for (const Json& row : line)
                rows.push_back(static_cast<int32_t>(Integer(row, lineWhere, 0, math.rows - 1)));
        }
        math.lineWays = static_cast<int32_t>(math.lines.size());
    } else if (pattern == "WaysGame") {
        math.hitPattern = SlotMath::HitPattern::WaysGame;
        // Rows to the power of reels: 3 rows on 5 reels give 243 ways. The largest screen, 8 by 8,
        // gives 16,777,216, which still fits the 32-bit field.
        int64_t ways = 1;
        for (int32_t r = 0; r < math.reels; ++r) ways *= math.rows;
        math.lineWays = static_cast<int32_t>(ways);
    } else {
        throw MathError(top + ".gameHitPattern: expected \"LeftToRight\" or \"WaysGame\"");
    }
    math.lineWayPayment = Int(file, "lineWayPayment", top, 1, 100000);
}

void ReadPayTable(const Json& file, const SymbolNames& names, SlotMath& math) {
    const std::string& top = math.machineType;
    const Json& payTable = Member(file, "payTable", top);
    if (!payTable.is_object()) throw MathError(top + ".payTable: expected odds by symbol name");
    // One slot more than there are reels, so a hit count indexes its odds directly: 5 reels take
    // six odds, 0 to 5. Symbols the table leaves out keep zeros and pay nothing.
    math.payTable.assign(math.symbols.size(), std::vector<int32_t>(static_cast<size_t>(math.reels + 1), 0));
    for (const auto& [name, odds] : payTable.items()) {
        const std::string oddsWhere = top + ".payTable." + name;
        const int32_t symbol = names.Id(Json(name), top + ".payTable");
        if (!odds.is_array() || odds.size() != static_cast<size_t>(math.reels + 1))
            throw MathError(oddsWhere + ": one odds per count of symbols, 0 to " + std::to_string(math.reels));
        for (size_t count = 0; count < odds.size(); ++count)
            math.payTable[static_cast<size_t>(symbol)][count] =
                static_cast<int32_t>(Integer(odds[count], oddsWhere, 0, 1'000'000));
    }
}

// The gamble, the denominations and the bets by level.
void ReadBetting(const Json& file, SlotMath& math) {
    const std::string& top = math.machineType;
    const Json& gamble = Member(file, "gamble", top);
    math.gambleTimes = Int(gamble, "times", top + ".gamble", 0, 100);
    math.gambleLimit = Integer(Member(gamble, "limit", top + ".gamble"), top + ".gamble.limit", 0,
                               std::numeric_limits<int32_t>::max());

    for (const Json& denom : Array(Member(file, "denoms", top), top + ".denoms"))
        math.denoms.push_back(static_cast<int32_t>(Integer(denom, top + ".denoms", 1, 1'000'000)));
    // The denominations must be in by now, as their number bounds this index; without the member
    // the first one is the default.
    math.defaultDenomIdx = file.contains("defaultDenomIdx")
                               ? Int(file, "defaultDenomIdx", top, 0, static_cast<int64_t>(math.denoms.size()) - 1)
                               : 0;
    const Json& levels = Member(file, "betLevels", top);
    if (!levels.is_object() || levels.empty()) throw MathError(top + ".betLevels: expected bets by level");
    for (const auto& [key, bet] : levels.items()) {
        int32_t level = 0;
        // The whole key must be a number: "12" is level 12, while "3x" leaves characters over and
        // "" or "x" fails outright. Levels start at 1, which leaves 0 free for LevelOf to mean no
        // level.
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), level);
        if (error != std::errc() || end != key.data() + key.size() || level < 1)
            throw MathError(top + ".betLevels: \"" + key + "\" is no level");
        math.betLevels.emplace_back(level, static_cast<int32_t>(Integer(bet, top + ".betLevels." + key, 1, 1'000'000)));
    }
    // JSON object keys come in text order, with "10" before "2"; sorting the pairs restores
    // numeric order.
    std::sort(math.betLevels.begin(), math.betLevels.end());
}

}  // namespace

// Works on a local SlotMath, so a throw never leaves the caller a half-read one. The order of the
// calls matters: symbols and screen size first, then whatever is checked against them.
SlotMath SlotMath::Parse(const Json& file) {
    SlotMath math;
    const Json& machineType = Member(file, "machineType", "math");
    if (!machineType.is_string() || machineType.get<std::string>().empty())
        throw MathError("math.machineType: expected a name");
    math.machineType = machineType.get<std::string>();
    const std::string& top = math.machineType;
    ReadSymbols(file, math);
    const SymbolNames names(math.symbols);
    ReadPattern(file, math);
    ReadPayTable(file, names, math);
    math.base = ReadStrips(Member(file, "base", top), top + ".base", names, math.reels, math.rows);
    // Each mechanic reads its own member where the math file holds it.
    ReadMechanics(MechanicStage::BeforeFreeGame, file, file, top, names, math);
    // Without this member the title has no free game: the trigger count stays 0 unless a mechanic
    // sets it.
    if (file.contains("freeGame")) ReadFreeGame(file, names, math);
    ReadMechanics(MechanicStage::AfterFreeGame, file, file, top, names, math);
    ReadBetting(file, math);
    return math;
}

SlotMath SlotMath::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw MathError("cannot read " + file.string());
    // Exceptions are switched off for the parse, so malformed text comes back as a discarded
    // value, reported below as a MathError like the rest.
    const Json json = Json::parse(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()),
                                  nullptr, false);
    if (json.is_discarded()) throw MathError(file.string() + " is not valid JSON");
    try {
        return Parse(json);
    } catch (const MathError& e) {
        // Parse knows only the path inside the JSON; the file's name is put in front to tell which
        // title failed.
        throw MathError(file.filename().string() + ": " + e.what());
    }
}

// With choices at 3, 4 and 5 scatters, 4 gives index 1 and 6 gives index 2. The first choice is
// the fallback and its own count is not tested; entries with a count of 0, as lucky-draw ones have
// by default, are skipped. An empty list also yields 0, so check it before indexing.
int32_t SlotMath::ChoiceFor(int32_t scatters) const {
    int32_t chosen = 0;
    for (size_t i = 1; i < choices.size(); ++i)
        if (choices[i].scatters > 0 && scatters >= choices[i].scatters) chosen = static_cast<int32_t>(i);
    return chosen;
}

// When several levels share a bet, the lowest is returned, because the list is sorted by level.
int32_t SlotMath::LevelOf(int32_t bet) const {
    for (const auto& [level, levelBet] : betLevels)
        if (levelBet == bet) return level;
    return 0;
}

}  // namespace slotmath
