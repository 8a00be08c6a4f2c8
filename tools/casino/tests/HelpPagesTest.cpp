// Every slot title as a player opens it from the lobby, the whole program in this process against
// the devserver: its help screen pages through a pay table whose rows are its math file's paying
// symbols at the bet (and its count wins at the total bet), says what its scatters and every other
// kind of pay its math file holds pay (a final screen's counts, wild and free-game multipliers,
// jackpots, a bonus wheel), names only symbols the title has, titles every page and shows the
// game's version; it has auto play with its options panel and start buttons, the panel of each
// big-win tier (which then counts the win in place of the bar) and the auto-play check after each
// base round; its start-up parses a sample spin reply of its own once, its reels share one sprite
// material from the game's material service, and one camera rig hears the shakes its game asks for
// on its bus. A title whose bundle was copied from another one's, or whose math changed under its
// help, fails here with its rows side by side.
#include "app/CasinoApp.h"
#include "app/tests/ShippedSettings.h"
#include "data/CSSettingsV3.h"
#include "data/GameDatasManager.h"
#include "data/bundles/PathSetting.h"
#include "engine/assets/Resources.h"
#include "engine/loop/Engine.h"
#include "engine/object/Object.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/BuildPaths.h"
#include "engine/runtime/ErrorBoundary.h"
#include "engine/runtime/NetFormat.h"
#include "engine/tests/TestFolders.h"
#include "net/DataStruct/RecordMapping.h"
#include "net/IResponse.h"
#include "slot/framework/autoplay/AutoPlayCheckCmd.h"
#include "slot/framework/parsers/WarmUpJsonConvertorCmd.h"
#include "slot/framework/protocol/SpinResponseRecords.h"
#include "slot/framework/state/GameStateController.h"
#include "slot/framework/state/SceneController.h"
#include "slot/framework/ui/CBWView.h"
#include "slot/framework/ui/CBWViewMediator.h"
#include "slot/framework/ui/CameraEvent.h"
#include "slot/framework/ui/GameCamera.h"
#include "slot/framework/ui/GameCameraMediator.h"
#include "slot/framework/win/BigWinPanelView.h"
#include "slot/framework/winmodel/ScrollingProxy.h"
#include "tools/ProgramParts.h"
#include "tools/casino/tests/NewGuestLines.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/slotmath/SlotMath.h"
#include "tools/devserver/slotmath/mechanics/LockRespin.h"
#include "ui/effects/MaterialSevice.h"
#include "ui/effects/SharedMaterialSetter.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace helppages {

namespace fs = std::filesystem;

// What one title showed: its help pages, their pay rows and texts, the bar's total bet, its auto
// play and what its base scene placed for big wins and auto play.
struct Seen {
    std::string failed;  // the command that did not go through, if one did not
    std::vector<std::string> pages;
    std::vector<std::string> payRows;
    std::vector<std::string> texts;
    int64_t totalBet = 0;
    std::vector<std::string> autoPlay;
    std::vector<std::string> bigWinTiersWithoutPanel;
    std::vector<std::string> tiersTheBarCounts;
    bool autoPlayCheckedAfterShowWin = false;
    std::vector<std::string> versions;  // as the help screen shows it, page by page
    size_t cameraRigs = 0;
    bool shakeHeard = false;                                  // a shake asked for on the game's bus moved the rig
    std::string warmUp = "no warm-up parse in the start-up";  // empty: a sample that parses
    std::string reelMaterials;                                // the reels' sprite materials' names
    std::string tiers;                                        // the credit bar's big-win levels as the game reads them
    bool scrollingProxyReadsTheBarsTables = false;
};

// Big-win tiers the server's game setting carries in this run (the base game's mega win from 20
// times the bet, to the honour wall, and the free game's super win from 30), which the lobby hands
// no slot game: each keeps its own.
constexpr const char* kLobbyTiers =
    R"(reply GameSettingService/GetGameSetting {"gameSetting": {"scrollingData": {"baseGameScrollingData": [{"multiple": 20, "winScrollType": 2, )"
    R"("winEmitterType": -1, "saveToHonorWall": true}], "freeGameScrollingData": [{"multiple": 30, )"
    R"("winScrollType": 3, "winEmitterType": -1, "saveToHonorWall": false}]}}})";

// "BigWin 10, MegaWin 20 honour, ...": a table's levels that show a big win.
std::string TierText(const Korvane::Slot::WinScrollingSetting& table) {
    std::string text;
    for (const auto& level : table.settings) {
        if (level.winEffectType == WinScrollType::None) continue;
        std::ostringstream line;
        line << (text.empty() ? "" : ", ")
             << engine::TypeRegistry::EnumOf<WinScrollType>()
                    ->Name(static_cast<int64_t>(level.winEffectType))
                    .value_or("?")
             << " " << level.multiple << (level.saveToHonorWall ? " honour" : "");
        text += line.str();
    }
    return text;
}

// The slot titles: one math file each.
std::vector<std::string> SlotTitles() {
    std::vector<std::string> ids;
    for (const fs::directory_entry& entry :
         fs::directory_iterator(engine::BuildPaths::Content() / "devserver" / "slots"))
        if (entry.path().extension() == ".json" && entry.path().stem().string().starts_with("2000"))
            ids.push_back(entry.path().stem().string());
    std::sort(ids.begin(), ids.end());
    return ids;
}

// A title's icon opens from its unlock level: the guest is raised to it first, as the console's
// level hook raises a player.
std::string TitleUnlockLevelLine(const std::string& gameId) {
    const auto* row = CSSettingsV3::Game()->GameId()->Item(std::stoi(gameId));
    return "level " + std::to_string(row ? std::max(row->UnlockLevel, 1) : 1);
}

std::string Spoken(const std::vector<std::string>& items) {
    std::string text;
    for (size_t i = 0; i < items.size(); ++i) text += (i == 0 ? "" : i + 1 == items.size() ? " or " : ", ") + items[i];
    return text;
}

std::string Grouped(int64_t value) { return engine::NetFormat::ToString(value, "N0"); }

// A pay row as the help page prints it: the paying counts from the highest down, each multiple
// times the bet.
std::string PayRow(const std::string& what, const std::vector<int32_t>& multiples, int64_t bet) {
    std::string row = what + ":";
    for (size_t count = multiples.size(); count-- > 1;)
        if (multiples[count] != 0)
            row += (row.back() == ':' ? " " : ", ") + std::to_string(count) + " x " + Grouped(multiples[count] * bet);
    return row;
}

// The rows the help of this math must show: every paying symbol but the scatter at the bet, and
// every count group at the total bet.
std::vector<std::string> ExpectedRows(const slotmath::SlotMath& math, int64_t totalBet) {
    std::vector<std::string> rows;
    const int64_t bet = totalBet / math.lineWayPayment;
    for (size_t s = 0; s < math.symbols.size(); ++s) {
        const auto& multiples = math.payTable[s];
        if (math.IsScatter(static_cast<int32_t>(s)) ||
            std::all_of(multiples.begin(), multiples.end(), [](int32_t m) { return m == 0; }))
            continue;
        rows.push_back(PayRow("pays: " + math.symbols[s], multiples, bet));
    }
    if (const slotmath::LockRespin* respin = math.parameters.Find<slotmath::LockRespin>())
        for (size_t g = 0; g < respin->countGroups.size(); ++g) {
            std::vector<std::string> names;
            for (int32_t symbol : respin->countGroups[g]) names.push_back(math.symbols[static_cast<size_t>(symbol)]);
            rows.push_back(PayRow("count pays: " + Spoken(names), respin->countPays[g], totalBet));
        }
    std::sort(rows.begin(), rows.end());
    return rows;
}

// What the scatter pays, as the help must say it ("3, 4 or 5 SC" and "pay 2, 10 or 50 times the
// total bet"); nothing for a title whose scatter pays nothing.
std::vector<std::string> ScatterWords(const slotmath::SlotMath& math) {
    if (math.scatter < 0) return {};
    std::vector<std::string> counts;
    std::vector<std::string> multiples;
    const auto& pays = math.payTable[static_cast<size_t>(math.scatter)];
    for (size_t count = 1; count < pays.size(); ++count)
        if (pays[count] != 0) {
            counts.push_back(std::to_string(count));
            multiples.push_back(std::to_string(pays[count]));
        }
    if (counts.empty()) return {};
    return {Spoken(counts) + " " + math.symbols[static_cast<size_t>(math.scatter)],
            "pay " + Spoken(multiples) + " times the total bet"};
}

using Json = nlohmann::json;

std::vector<int64_t> Numbers(const Json& list) {
    std::vector<int64_t> numbers;
    for (const Json& item : list)
        if (item.is_number_integer()) numbers.push_back(item.get<int64_t>());
    return numbers;
}

std::string SpokenNumbers(const std::vector<int64_t>& numbers, const std::string& before = "",
                          const std::string& after = "", const char* last = " or ") {
    std::string text;
    for (size_t i = 0; i < numbers.size(); ++i)
        text += (i == 0 ? "" : i + 1 == numbers.size() ? last : ", ") + before + std::to_string(numbers[i]) + after;
    return text;
}

std::string CountWord(int64_t n, bool capital = false) {
    static const char* const words[] = {"none", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
    std::string word = n >= 0 && n < 10 ? words[n] : std::to_string(n);
    if (capital) word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
    return word;
}

std::string TimesWord(int64_t n) { return n == 1 ? "once" : n == 2 ? "twice" : CountWord(n) + " times"; }

std::string Ordinal(int64_t n) {
    static const char* const words[] = {"",      "first",   "second", "third", "fourth", "fifth",
                                        "sixth", "seventh", "eighth", "ninth", "tenth"};
    return n > 0 && n <= 10 ? words[n] : std::to_string(n) + "th";
}

// The values of `list` above 1, in their order: the multipliers that change a pay.
std::vector<int64_t> Raising(const Json& list) {
    std::vector<int64_t> raising;
    for (int64_t value : Numbers(list))
        if (value > 1) raising.push_back(value);
    return raising;
}

// The kinds of pay a math file holds beside its pay table's rows and its scatter, each with what
// its help must say of it in the words its pages use, made from the math file's own numbers.
std::vector<std::string> PayWords(const Json& math) {
    std::vector<std::string> words;
    const auto say = [&words](std::string text) { words.push_back(std::move(text)); };
    if (math.contains("lockRespin")) {
        // The final screen's count groups: the first lock symbol, the second, and both with the wild.
        const Json& respin = math["lockRespin"];
        const std::vector<std::string> locks = respin["lockSymbols"];
        const std::vector<std::string> wilds = math["wilds"];
        const std::string groups[] = {locks[0], locks[1], locks[0] + ", " + locks[1] + " or " + wilds.front()};
        for (size_t g = 0; g < respin["finalPays"].size(); ++g) {
            std::vector<int64_t> counts, pays;
            const std::vector<int64_t> multiples = Numbers(respin["finalPays"][g]);
            for (size_t count = 1; count < multiples.size(); ++count)
                if (multiples[count] != 0) {
                    counts.push_back(static_cast<int64_t>(count));
                    pays.push_back(multiples[count]);
                }
            say(SpokenNumbers(counts) + " " + groups[g] + " pay " + SpokenNumbers(pays) + " times the total bet");
        }
    }
    for (const char* key : {"multiplierWilds", "wildMultiplier"})
        if (math.contains(key)) say("multiplier of " + SpokenNumbers(Raising(math[key]["values"])));
    if (math.contains("holdAndSpin")) {
        std::vector<std::pair<int64_t, std::string>> jackpots;
        for (const auto& [name, multiple] : math["holdAndSpin"]["jackpots"].items())
            jackpots.emplace_back(multiple.get<int64_t>(), name);
        std::sort(jackpots.begin(), jackpots.end());
        std::vector<int64_t> multiples;
        std::string names;
        for (size_t j = 0; j + 1 < jackpots.size(); ++j) {
            names += (j == 0 ? "" : j + 2 == jackpots.size() ? " and " : ", ") + jackpots[j].second;
            multiples.push_back(jackpots[j].first);
        }
        say("locked values pay, in multiples of the total bet");
        say(names + " pay " + SpokenNumbers(multiples, "", "", " and ") + " times the total bet");
        say("the " + jackpots.back().second + ", " + std::to_string(jackpots.back().first) + " times");
    }
    if (math.contains("bonusWheel")) {
        const Json& wheel = math["bonusWheel"];
        std::set<int64_t> stops;
        for (size_t i = 0; i < wheel["strip"].size(); ++i)
            if (wheel["weights"][i].get<int64_t>() > 0) stops.insert(wheel["strip"][i].get<int64_t>());
        say(SpokenNumbers({stops.begin(), stops.end()}) + " times the total bet");
    }
    if (!math.contains("freeGame")) return words;
    const Json& free = math["freeGame"];
    if (free.contains("multiplier")) say("paid " + TimesWord(free["multiplier"].get<int64_t>()));
    if (free.contains("roundMultipliers")) {
        const std::vector<int64_t> rounds = Numbers(free["roundMultipliers"]);
        say(SpokenNumbers({rounds.begin(), rounds.end() - 1}, "x", "", " and ") + ", and x" +
            std::to_string(rounds.back()) + " from the " + Ordinal(static_cast<int64_t>(rounds.size())) + " on");
    }
    if (free.contains("risingMultiplier")) say("pays times its number");
    if (free.contains("symbolMultiplier")) {
        say(SpokenNumbers(Raising(free["symbolMultiplier"]["startValues"]), "x"));
        say("up to x" + std::to_string(free["symbolMultiplier"]["top"].get<int64_t>()));
    }
    if (free.contains("multiplierWheel")) {
        const std::vector<int64_t> values = Numbers(free["multiplierWheel"]["values"]);
        say(std::to_string(*std::min_element(values.begin(), values.end())) + "X to " +
            std::to_string(*std::max_element(values.begin(), values.end())) + "X");
    }
    if (free.contains("retriggerMultipliers")) {
        const std::vector<int64_t> values = Numbers(free["retriggerMultipliers"]);
        say("at " + std::to_string(values.front()) + "X");
        say("up to " + std::to_string(values.back()) + "X");
    }
    if (free.contains("stages")) {
        const std::vector<int64_t> odds = Numbers(free["stages"]["odds"]);
        say(TimesWord(odds[1] / odds[0]) + " the odds, up to " + std::to_string(odds.back()) + "X");
    }
    if (free.contains("choices")) {
        // A free game multiplied at its end by the scatters that started it.
        bool first = true;
        for (const Json& choice : free["choices"]) {
            const int64_t multiplier = choice.value("multiplier", int64_t{1});
            if (multiplier < 2) continue;
            const std::string verb = multiplier == 2 ? "double" : multiplier == 3 ? "triple" : TimesWord(multiplier);
            const int64_t scatters = choice["scatters"].get<int64_t>();
            say(first ? CountWord(scatters, true) + " " + math["scatter"].get<std::string>() + " " + verb
                      : CountWord(scatters) + " " + verb);
            first = false;
        }
    }
    if (free.contains("wildMultiplierCards")) {
        const Json& cards = free["wildMultiplierCards"];
        std::vector<std::string> tables;
        for (const Json& start : cards["start"]) {
            std::string table;
            const std::vector<int64_t> values = Numbers(start);
            for (size_t i = 0; i < values.size(); ++i)
                table += (i == 0                   ? ""
                          : i + 1 == values.size() ? " and "
                                                   : ", ") +
                         (values[i] == 1 ? std::string("WILD") : std::to_string(values[i]) + "X");
            if (std::find(tables.begin(), tables.end(), table) == tables.end()) tables.push_back(table);
        }
        std::string spoken;
        for (size_t i = 0; i < tables.size(); ++i) spoken += (i == 0 ? "" : ", or ") + tables[i];
        say(spoken);
        say("below " + std::to_string(cards["top"].get<int64_t>()) + "X");
    }
    return words;
}

std::set<std::string> KeySet(const std::string& spaced) {
    std::istringstream words(spaced);
    return {std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()};
}

// The keys of a math file that hold no pay beside the pay table's rows and the scatter's words:
// those two themselves, what the screen shows and how it is drawn, how features start, and what
// changes a screen before the pay table pays it (a chain of cascades, a swap, a lock, a wild that
// moves or spreads); and the double-up's table, which no title's scene offers. A key neither here
// nor in PayWords must say which it is.
bool PaysNothingOfItsOwn(const std::string& key) {
    static const std::set<std::string> keys = KeySet(
        "machineType screen symbols wilds scatter gameHitPattern lineWayPayment lines payTable base free gamble "
        "denoms defaultDenomIdx betLevels cascade potRespin scatterLines freeGame freeGame.rounds "
        "freeGame.triggerCount freeGame.retriggerRounds freeGame.retriggerCount freeGame.maxRound "
        "freeGame.addedWildLocks freeGame.archerWilds freeGame.ballDoors freeGame.bouts freeGame.cardPick "
        "freeGame.faceChange freeGame.figureRounds freeGame.lockedCells freeGame.lockingWild freeGame.mysteryWilds "
        "freeGame.reelReverse freeGame.reelSwap freeGame.shiftingWild freeGame.stageWild freeGame.stripCut "
        "freeGame.wildStrips");
    return keys.contains(key);
}

// The keys PayWords reads.
bool Pays(const std::string& key) {
    static const std::set<std::string> keys = KeySet(
        "lockRespin multiplierWilds wildMultiplier holdAndSpin bonusWheel freeGame.multiplier "
        "freeGame.roundMultipliers freeGame.risingMultiplier freeGame.symbolMultiplier freeGame.multiplierWheel "
        "freeGame.retriggerMultipliers freeGame.stages freeGame.choices freeGame.wildMultiplierCards");
    return keys.contains(key);
}

// The math file's keys, and those of its free game.
std::vector<std::string> MathKeys(const Json& math) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : math.items()) {
        keys.push_back(key);
        if (key == "freeGame")
            for (const auto& [inner, unused] : value.items()) keys.push_back("freeGame." + inner);
    }
    return keys;
}

// Words of a help text shaped as symbol names: two capitals, or a capital and a number.
std::vector<std::string> SymbolWords(const std::string& text) {
    static const std::regex word(R"(\b([A-Z]{2}|[A-Z][0-9]{1,2})\b)");
    std::vector<std::string> words;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), word); it != std::sregex_iterator(); ++it)
        words.push_back((*it)[1]);
    return words;
}

int64_t TotalBetOf(const std::vector<std::string>& shown) {
    static const std::regex bar(R"(^bar: credit [0-9,]+, bet ([0-9,]+),)");
    for (const std::string& line : shown) {
        std::smatch match;
        if (std::regex_search(line, match, bar)) {
            std::string digits = match[1];
            digits.erase(std::remove(digits.begin(), digits.end(), ','), digits.end());
            return std::stoll(digits);
        }
    }
    return 0;
}

// Why the start-up's warm-up sample is no spin reply; empty when it is one.
std::string WarmUpFailure(const Korvane::Slot::WarmUpJsonConvertorCmd& warmUp) {
    if (!warmUp.warmUpString) return "the warm-up parse has no sample";
    IResponse reply;
    const std::optional<std::string> failure = engine::Contain([&] {
        from_json(lobbyrecord::Json::parse(warmUp.warmUpString->text()), reply);
        reply.GetEntity<Korvane::Protocol::SpinResponseEntity>();
    });
    if (failure) return *failure;
    const std::string code = reply.code.value_or("no");
    return code == "h5.spinResponse" ? std::string() : "the sample is a " + code + " reply";
}

// The game's placements for big wins, auto play, its start-up, its reels' material and its camera,
// read from its loaded objects.
void ReadPlacements(Seen& seen) {
    const Korvane::Slot::SpecialWinView* panels = engine::Object::FindObjectOfType<Korvane::Slot::SpecialWinView>();
    const Korvane::Slot::CBWView* bar = engine::Object::FindObjectOfType<Korvane::Slot::CBWView>();
    const std::pair<const char*, const Korvane::Slot::WinScrollingSetting*> tables[] = {
        {"base ", bar ? bar->base_ScrollingSetting.get() : nullptr},
        {"free ", bar ? bar->free_ScrollingSetting.get() : nullptr}};
    for (const auto& [scene, table] : tables) {
        if (!table) continue;
        for (const auto& level : table->settings) {
            if (level.winEffectType == WinScrollType::None) continue;
            const std::string tier = scene + engine::TypeRegistry::EnumOf<WinScrollType>()
                                                 ->Name(static_cast<int64_t>(level.winEffectType))
                                                 .value_or("?");
            if (!panels || !panels->GetAnimationView(level.winEffectType)) seen.bigWinTiersWithoutPanel.push_back(tier);
            if (level.scrollDownBarCredit) seen.tiersTheBarCounts.push_back(tier);
        }
    }
    if (!bar) seen.bigWinTiersWithoutPanel.push_back("no credit bar");
    if (bar && bar->base_ScrollingSetting && bar->free_ScrollingSetting)
        seen.tiers =
            "base " + TierText(*bar->base_ScrollingSetting) + "; free " + TierText(*bar->free_ScrollingSetting);
    if (bar && bar->mediator && bar->mediator->scrollingProxy)
        seen.scrollingProxyReadsTheBarsTables =
            bar->mediator->scrollingProxy->baseScrollingSetting == bar->base_ScrollingSetting &&
            bar->mediator->scrollingProxy->freeScrollingSetting == bar->free_ScrollingSetting;
    const std::vector<Korvane::Slot::GameCamera*> cameras =
        engine::Object::FindObjectsOfType<Korvane::Slot::GameCamera>();
    seen.cameraRigs = cameras.size();
    if (cameras.size() == 1 && cameras[0]->mediator && cameras[0]->mediator->view.Get() == cameras[0] &&
        cameras[0]->mediator->listener) {
        cameras[0]->mediator->listener->Broadcast(Korvane::Slot::CameraEvent::REQUEST_SHAKE);
        seen.shakeHeard = cameras[0]->isShaking();
    }
    if (const SharedMaterialSetter* reels = engine::Object::FindObjectOfType<SharedMaterialSetter>())
        for (const engine::SpriteRenderer* cell : reels->GetComponentsInChildren<engine::SpriteRenderer>(true))
            if (const auto material = cell->sharedMaterial();
                seen.reelMaterials.find(material ? material->name : "none") == std::string::npos)
                seen.reelMaterials += (seen.reelMaterials.empty() ? "" : ", ") + (material ? material->name : "none");
    for (Korvane::Slot::GameStateController* controller :
         engine::Object::FindObjectsOfType<Korvane::Slot::GameStateController>(true)) {
        const auto* scene = controller->GetComponent<Korvane::Slot::SceneController>();
        if (scene && scene->myScene == Korvane::Slot::GameScene::Init && controller->settingsCollection)
            if (const Korvane::Slot::StateSetting* init =
                    controller->settingsCollection->Find(Korvane::Slot::GameState::Init))
                for (const auto& command : init->commands)
                    if (const auto warmUp = std::dynamic_pointer_cast<Korvane::Slot::WarmUpJsonConvertorCmd>(command))
                        seen.warmUp = WarmUpFailure(*warmUp);
        if (!scene || scene->myScene != Korvane::Slot::GameScene::Base || !controller->settingsCollection) continue;
        if (const Korvane::Slot::StateSetting* afterShowWin =
                controller->settingsCollection->Find(Korvane::Slot::GameState::AfterShowWin))
            for (const auto& command : afterShowWin->commands)
                if (std::dynamic_pointer_cast<Korvane::Slot::AutoPlayCheckCmd>(command))
                    seen.autoPlayCheckedAfterShowWin = true;
    }
}

// Pages through the open help screen to its last page, keeping each page's line, pay rows and texts.
template <class Run>
void ReadHelpPages(const CasinoApp& app, const Run& run, const std::string& failed, Seen& seen) {
    static const std::regex pageLine(R"(^help: page ([0-9]+) of ([0-9]+))");
    for (int32_t page = 1; failed.empty(); ++page) {
        bool last = true;
        for (const std::string& line : app.ShownLines()) {
            std::smatch match;
            if (std::regex_search(line, match, pageLine)) {
                seen.pages.push_back(line);
                last = match[1] == match[2];
            } else if (line.starts_with("pays: ") || line.starts_with("count pays: ")) {
                seen.payRows.push_back(line);
            } else if (line.starts_with("help text: ")) {
                seen.texts.push_back(line.substr(11));
            } else if (line.starts_with("help version: ")) {
                seen.versions.push_back(line.substr(14));
            }
        }
        if (last) return;
        run("tap UI/Help/Screen/Next");
        run("expect help: page " + std::to_string(page + 1) + " of ");
    }
}

class HelpPagesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const fs::path work = engine::testing::FreshFolder("casino-help-pages");
        devserver::DevServer::Options serverOptions{
            engine::BuildPaths::Content(), engine::BuildPaths::Bundles(), 0, work / "players.sqlite", {}};
        serverOptions.developer = true;  // each title's level, set as the tours set it
        // Noon, so that no day turns during the run: a new day's daily bonus would open over a game.
        serverOptions.clockStart = devserver::DevServer::Options::kNoonClockStart;
        server_ = new devserver::DevServer(serverOptions);
        ASSERT_GT(server_->Start(), 0);
        const fs::path settings = shippedsettings::CopyTo(work);

        PathSetting::streamingAssetsPath = "file://" + (engine::BuildPaths::Bundles() / "StreamingAssets").string();
        JoinProgramParts();
        constexpr double kClockSpeed = 8;
        engine::Engine::UseRealClock(kClockSpeed);
        AppOptions options;
        options.dataDir = work / "data";
        options.settingsDir = settings;
        options.server = server_->BaseUrl();
        options.clockSpeed = kClockSpeed;
        std::ostringstream out;
        std::ostringstream err;
        {
            CasinoApp app(options, out, err);
            ASSERT_TRUE(app.Start()) << err.str();
            std::string failed;
            const auto run = [&app, &failed](const std::string& line) {
                if (!failed.empty()) return false;
                if (!app.Execute(line) || app.exitStatus() != 0) failed = line;
                return failed.empty();
            };
            // A new guest, the start-up pop-ups closed and today's daily bonus collected, which
            // would otherwise open over each game at its first idle.
            run(kLobbyTiers);
            for (const char* line : kNewGuestToTheLobbyAtRest) run(line);
            for (const std::string& id : SlotTitles()) {
                Seen& seen = seen_[id];
                if (!run(TitleUnlockLevelLine(id)) || !run("open " + id) || !run("expect , state: Idle, scene: Base")) {
                    seen.failed = failed;
                    continue;
                }
                const std::vector<std::string> atIdle = app.ShownLines();
                seen.totalBet = TotalBetOf(atIdle);
                ReadPlacements(seen);
                // A title without a button is told apart from one that fails: the run goes on.
                const auto offers = [&atIdle](const std::string& button) {
                    return std::find(atIdle.begin(), atIdle.end(), button) != atIdle.end();
                };
                if (offers("button: HelpButton | tap UI/HelpButton")) {
                    run("tap UI/HelpButton");
                    run("expect help: page 1 of ");
                    ReadHelpPages(app, run, failed, seen);
                    run("tap UI/Help/Screen/Close");
                }
                if (offers("button: Auto | tap UI/AutoPlay/Group/Auto")) {
                    run("tap UI/AutoPlay/Group/Auto");
                    run("expect auto play option: ");
                    for (const std::string& line : app.ShownLines())
                        if (line.starts_with("auto play option: ") || line.starts_with("button: Start"))
                            seen.autoPlay.push_back(line);
                    run("tap UI/AutoPlayPanel/Panel/Close");
                }
                run("home");
                run("expect lobby: home");
                seen.failed = failed;
            }
        }
        printed_ = out.str() + err.str();
        engine::Engine::Reset();
        // The player of this run goes with it: the next suite logs in afresh.
        GameDatasManager::Reset();
    }
    static void TearDownTestSuite() {
        server_->Stop();
        delete server_;
        server_ = nullptr;
    }

    static inline devserver::DevServer* server_ = nullptr;
    static inline std::map<std::string, Seen> seen_;
    static inline std::string printed_;
};

// One title's pages, rows, texts and placements against its math file.
void CheckTitle(const std::string& id, const Seen& seen) {
    const slotmath::SlotMath math =
        slotmath::SlotMath::Load(engine::BuildPaths::Content() / "devserver" / "slots" / (id + ".json"));
    ASSERT_TRUE(seen.failed.empty()) << "the run stopped at: " << seen.failed;
    ASSERT_GT(seen.totalBet, 0);

    // Every page has its title, and the pays are the math file's.
    EXPECT_FALSE(seen.pages.empty()) << "no help button";
    for (const std::string& page : seen.pages) EXPECT_NE(page.find(", "), std::string::npos) << page << " has no title";
    std::vector<std::string> rows = seen.payRows;
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, ExpectedRows(math, seen.totalBet)) << "bet " << seen.totalBet;

    std::string help;
    for (const std::string& text : seen.texts) help += text + "\n";
    for (const std::string& words : ScatterWords(math))
        EXPECT_NE(help.find(words), std::string::npos) << "the help does not say \"" << words << "\":\n" << help;
    // Every other kind of pay its math file holds is on its pages too.
    const Json file =
        Json::parse(std::ifstream(engine::BuildPaths::Content() / "devserver" / "slots" / (id + ".json")));
    for (const std::string& key : MathKeys(file))
        EXPECT_TRUE(Pays(key) || PaysNothingOfItsOwn(key))
            << "the math file's \"" << key << "\": say what its help must tell of it, if it pays";
    for (const std::string& words : PayWords(file))
        EXPECT_NE(help.find(words), std::string::npos) << "the help does not say \"" << words << "\":\n" << help;
    const std::set<std::string> symbols(math.symbols.begin(), math.symbols.end());
    for (const std::string& text : seen.texts)
        for (const std::string& word : SymbolWords(text))
            EXPECT_TRUE(symbols.contains(word)) << word << " is no symbol of this title: " << text;

    // Every page shows the version the game loaded, the app's own.
    const std::string version = engine::Resources::LoadText("version").value_or("no version text");
    EXPECT_EQ(seen.versions, std::vector<std::string>(seen.pages.size(), version));

    // The start-up parses a spin reply once; the reels draw with the game's one sprite material; the
    // one camera rig shakes when the game asks on its bus.
    EXPECT_EQ(seen.warmUp, "");
    EXPECT_EQ(seen.reelMaterials, "SlotSprite");
    EXPECT_EQ(seen.cameraRigs, 1u);
    EXPECT_TRUE(seen.shakeHeard);

    // Auto play: the options panel with its start buttons, and the check after each base round.
    EXPECT_NE(std::find_if(seen.autoPlay.begin(), seen.autoPlay.end(),
                           [](const std::string& line) { return line.starts_with("auto play option: "); }),
              seen.autoPlay.end())
        << "no auto-play button with its options";
    EXPECT_NE(std::find_if(seen.autoPlay.begin(), seen.autoPlay.end(),
                           [](const std::string& line) { return line.starts_with("button: Start10 "); }),
              seen.autoPlay.end());
    EXPECT_TRUE(seen.autoPlayCheckedAfterShowWin);
    // Each big-win tier has its panel, which counts the win, not the bar under it.
    EXPECT_TRUE(seen.bigWinTiersWithoutPanel.empty()) << ::testing::PrintToString(seen.bigWinTiersWithoutPanel);
    EXPECT_TRUE(seen.tiersTheBarCounts.empty()) << ::testing::PrintToString(seen.tiersTheBarCounts);
    // The game counts by its own tables, whatever tiers the server's game setting carries.
    EXPECT_EQ(seen.tiers, "base BigWin 10, MegaWin 25, SuperWin 50; free BigWin 10, MegaWin 25, SuperWin 50");
    EXPECT_TRUE(seen.scrollingProxyReadsTheBarsTables);
}

TEST_F(HelpPagesTest, EverySlotTitlesHelpPayTableAutoPlayAndBigWinPanelAreItsOwn) {
    const std::vector<std::string> titles = SlotTitles();
    ASSERT_GE(titles.size(), 27u);
    for (const std::string& id : titles) {
        SCOPED_TRACE("game " + id);
        CheckTitle(id, seen_[id]);
    }
    if (HasFailure()) std::cerr << "what the program printed:\n" << printed_;
}

}  // namespace helppages
