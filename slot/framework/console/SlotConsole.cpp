#include "slot/framework/console/SlotConsole.h"

#include "app/CasinoApp.h"
#include "app/bridge/GameBridge.h"
#include "core/Injector.h"
#include "data/CSSettingsV3.h"
#include "data/TableManager.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/present/ConsolePresenter.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextMesh.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/NetFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "slot/framework/agent/SlotAgent.h"
#include "slot/framework/agent/SlotDummyAgent.h"
#include "slot/framework/autoplay/AutoPlayButtonView.h"
#include "slot/framework/autoplay/AutoPlayOptionView.h"
#include "slot/framework/link/JackpotSymbolId.h"
#include "slot/framework/link/LinkCollectPointView.h"
#include "slot/framework/link/LinkLockSymbolControlView.h"
#include "slot/framework/link/LinkLockSymbolView.h"
#include "slot/framework/link/LinkProxy.h"
#include "slot/framework/models/BalanceProxy.h"
#include "slot/framework/models/InitProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/reels/ReelView.h"
#include "slot/framework/reels/SingleReelView.h"
#include "slot/framework/reels/SymbolView.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/ui/CBWView.h"
#include "slot/framework/ui/ConsoleLabel.h"
#include "slot/framework/ui/ConsoleWinRows.h"
#include "slot/framework/ui/FreeBoardGroup.h"
#include "slot/framework/ui/FreeRoundInfoView.h"
#include "slot/framework/ui/GameCamera.h"
#include "slot/framework/ui/HelpPayTableHandler.h"
#include "slot/framework/ui/HelpProxy.h"
#include "slot/framework/ui/HelpView.h"
#include "slot/framework/ui/Help_MachineInfoView.h"
#include "slot/framework/ui/IConsoleEarlierWins.h"
#include "slot/framework/ui/IConsoleLines.h"
#include "slot/framework/ui/IConsoleWinRow.h"
#include "slot/framework/ui/LoadingView.h"
#include "slot/framework/ui/LobbyButtonView.h"
#include "slot/framework/win/BigWinPanelView.h"
#include "slot/framework/win/GrandJpWinView.h"
#include "slot/framework/win/HitView.h"
#include "slot/framework/win/InGameJackpotView.h"
#include "slot/framework/win/LuckyWinView.h"
#include "slot/framework/win/SlowMotionFX.h"
#include "slot/framework/win/WinEmitterView.h"
#include "slot/framework/winmodel/WinProxy.h"
#include "ui/widgets/SliderControl.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <tuple>

namespace Korvane::Slot {

namespace {

template <class T>
std::shared_ptr<T> Model() {
    return Injector::Get(*engine::TypeRegistry::Of<T>()).template As<T>();
}

std::string Grouped(int64_t value) { return engine::NetFormat::ToString(value, "N0"); }

// The game book's name of the game, else its id (a game run without the lobby has no book).
std::string Title(const std::string& gameID) {
    if (!TableManager::ContainsTable("#game#gameId")) return gameID;
    int32_t id = 0;
    std::from_chars(gameID.data(), gameID.data() + gameID.size(), id);
    const auto& book = CSSettingsV3::Game();
    if (book && book->GameId())
        if (const auto* row = book->GameId()->Item(id); row && !row->Name.empty()) return row->Name;
    return gameID;
}

// A symbol by the name of its artwork in the reels' symbol settings, else by its id.
std::string SymbolNameOf(const ReelView* reels, int32_t id) {
    const auto* settings = reels ? reels->symbolSettingCollection.get() : nullptr;
    if (settings && id >= 0 && static_cast<size_t>(id) < settings->symbolSettings.size())
        if (const auto& sprite = settings->symbolSettings[static_cast<size_t>(id)].foreground) return sprite->name;
    return std::to_string(id);
}

std::string SymbolNameOf(int32_t id) { return SymbolNameOf(engine::Object::FindObjectOfType<ReelView>(), id); }

std::string CellName(const ReelView& reels, SymbolView* cell) { return cell ? SymbolNameOf(&reels, cell->id()) : "?"; }

void ReelLines(std::vector<std::string>& lines) {
    const ReelView* reels = engine::Object::FindObjectOfType<ReelView>();
    if (!reels || reels->singleReelViews.empty()) return;
    int32_t rows = 0;
    for (const auto& column : reels->singleReelViews)
        if (column) rows = std::max(rows, column->symbolCount);
    // One-cell reels, stored row by row, are printed as the window they make.
    const auto columns = static_cast<int32_t>(reels->reelLayout.x);
    const auto windowRows = static_cast<int32_t>(reels->reelLayout.y);
    if (rows == 1 && windowRows > 1 && columns > 0 &&
        static_cast<size_t>(columns * windowRows) == reels->singleReelViews.size()) {
        for (int32_t row = 0; row < windowRows; ++row) {
            std::string line = "reels row " + std::to_string(row + 1) + ":";
            for (int32_t x = 0; x < columns; ++x) {
                const auto& cell = reels->singleReelViews[static_cast<size_t>(x + columns * row)];
                line += " " + (cell ? CellName(*reels, cell->GetShownSymbolView(0)) : std::string("-"));
            }
            lines.push_back(line);
        }
        return;
    }
    for (int32_t row = 0; row < rows; ++row) {
        std::string line = "reels row " + std::to_string(row + 1) + ":";
        for (const auto& column : reels->singleReelViews)
            line += " " + (column && row < column->symbolCount ? CellName(*reels, column->GetShownSymbolView(row))
                                                               : std::string("-"));
        lines.push_back(line);
    }
}

// The reels spinning on slowly for a near win or a landing chain, while they do.
void SlowMotionLine(std::vector<std::string>& lines) {
    const ReelView* reels = engine::Object::FindObjectOfType<ReelView>();
    if (!reels) return;
    std::string slowing;
    for (size_t j = 0; j < reels->singleReelViews.size(); ++j)
        if (const SingleReelView* column = reels->singleReelViews[j].Get(); column && column->isSlowing)
            slowing += (slowing.empty() ? " reel " : ", reel ") + std::to_string(j + 1);
    if (!slowing.empty()) lines.push_back("slow motion:" + slowing);
}

// A near win's masks over the stopped reels: the cells left bright are those that could still win.
void NearWinLine(std::vector<std::string>& lines) {
    const ReelView* reels = engine::Object::FindObjectOfType<ReelView>();
    const LuckyWinView* view = nullptr;
    for (const LuckyWinView* each : engine::Object::FindObjectsOfType<LuckyWinView>())
        if (each->isActiveAndEnabled()) view = each;
    if (!view || !reels) return;
    std::string bright;
    bool masked = false;
    for (size_t reel = 0; reel < view->maskPool.size(); ++reel) {
        const auto& masks = view->maskPool[reel];
        const bool reelMasked =
            std::any_of(masks.begin(), masks.end(),
                        [](const engine::Ref<engine::GameObject>& mask) { return mask && mask->activeSelf(); });
        if (!reelMasked) continue;
        masked = true;
        const SingleReelView* column =
            reel < reels->singleReelViews.size() ? reels->singleReelViews[reel].Get() : nullptr;
        for (size_t row = 0; row < masks.size(); ++row) {
            if (!masks[row] || masks[row]->activeSelf()) continue;
            const std::string symbol = column && static_cast<int32_t>(row) < column->symbolCount
                                           ? CellName(*reels, column->GetShownSymbolView(static_cast<int32_t>(row)))
                                           : std::string("?");
            bright += (bright.empty() ? " " : ", ") + symbol + " on reel " + std::to_string(reel + 1) + " row " +
                      std::to_string(row + 1);
        }
    }
    if (masked) lines.push_back("near win: bright" + (bright.empty() ? std::string(" none") : bright));
}

// The effects over the reels spinning on slowly, and the end effects of those that stopped.
void SlowMotionEffectLine(std::vector<std::string>& lines) {
    for (const SlowMotionFX* fx : engine::Object::FindObjectsOfType<SlowMotionFX>()) {
        if (!fx->isActiveAndEnabled()) continue;
        std::string playing;
        for (const auto* effects : {&fx->showfx, &fx->endfx})
            for (size_t reel = 0; reel < effects->size(); ++reel)
                if (const engine::ParticleSystem* effect = (*effects)[reel].Get(); effect && effect->isPlaying())
                    playing += (playing.empty() ? " " : ", ") + std::string(effects == &fx->showfx ? "" : "end on ") +
                               "reel " + std::to_string(reel + 1);
        if (!playing.empty()) lines.push_back("slow motion effect:" + playing);
    }
}

// The coin emitter of the win's level while the win is counted up.
void WinEmitterLine(std::vector<std::string>& lines) {
    for (const WinEmitterView* view : engine::Object::FindObjectsOfType<WinEmitterView>()) {
        if (!view->isActiveAndEnabled()) continue;
        for (size_t level = 0; level < view->effects.size(); ++level) {
            const WinEmitterEffect* effect = view->effects[level].Get();
            if (!effect || !effect->gameObject()->activeInHierarchy()) continue;
            if (std::none_of(effect->particals.begin(), effect->particals.end(),
                             [](const auto& particle) { return particle && particle->isPlaying(); }))
                continue;
            lines.push_back("win emitter: " + engine::TypeRegistry::EnumOf<WinEmitterType>()
                                                  ->Name(static_cast<int64_t>(level))
                                                  .value_or(std::to_string(level)));
        }
    }
}

// The game camera while it shakes, by the name its table gives the shake.
void CameraLine(std::vector<std::string>& lines) {
    for (const GameCamera* camera : engine::Object::FindObjectsOfType<GameCamera>()) {
        if (!camera->isActiveAndEnabled()) continue;
        if (const Korvane::ShakeSetting* shake = camera->shakingSetting())
            lines.push_back("camera: shaking: " + shake->Note);
    }
}

// The landing animations playing over the reels, each by its symbol and cell, reel by reel.
void LandingLine(std::vector<std::string>& lines) {
    const HitView* landings = engine::Object::FindObjectOfType<HitView>();
    const auto reels = Model<ReelProxy>();
    if (!landings || !landings->isActiveAndEnabled() || !reels) return;
    std::vector<std::tuple<size_t, size_t, int32_t>> cells;
    for (const auto& ref : landings->playingSymbols) {
        const HitSymbolView* view = ref.Get();
        if (!view) continue;
        const engine::Vector3 at = view->transform()->position();
        for (size_t reel = 0; reel < reels->allSymbols.size(); ++reel)
            for (size_t row = 0; row < reels->allSymbols[reel].size(); ++row)
                if (const engine::Vector2 cell = reels->allSymbols[reel][row].position;
                    cell.x == at.x && cell.y == at.y)
                    cells.emplace_back(reel, row, view->id());
    }
    if (cells.empty()) return;
    std::sort(cells.begin(), cells.end());
    std::string line = "landing:";
    for (size_t i = 0; i < cells.size(); ++i) {
        const auto& [reel, row, id] = cells[i];
        line += (i ? ", " : " ") + SymbolNameOf(id) + " on reel " + std::to_string(reel + 1) + " row " +
                std::to_string(row + 1);
    }
    lines.push_back(std::move(line));
}

// Whether the bar's win field shows one of its prompts ("Good luck!", "Spin again"), which stand
// where the round has paid nothing yet.
bool ShowsPrompt(const CBWView& bar, const std::string& shown) {
    return shown == bar.GoodLuckText() || shown == bar.SpinAgainText();
}

// The win the bar stands for: the model's, except at rest once the bar and the win lines have
// dropped it (a new bet), when the bar shows its prompt while the model keeps the last round's win
// until the next round writes its own.
int64_t BarWin(const GameStateProxy& state, const BalanceProxy& balance) {
    const std::shared_ptr<WinProxy> win = Model<WinProxy>();
    if (state.curState != GameState::Idle || (win && (win->winParseData || win->scatterInfo))) return balance.Win();
    const CBWView* bar = engine::Object::FindObjectOfType<CBWView>();
    const std::string shown = bar && bar->winText ? bar->winText->text() : std::string();
    return !shown.empty() && ShowsPrompt(*bar, shown) ? 0 : balance.Win();
}

// The bar as it reads: the bet and win fields of the game's bar (the win field counts up), the
// credit the game keeps, which the lobby's meter shows.
std::string BarLine(const GameStateProxy& state, const BalanceProxy& balance) {
    std::string bet = Grouped(balance.TotalBet());
    std::string win = Grouped(BarWin(state, balance));
    if (const CBWView* bar = engine::Object::FindObjectOfType<CBWView>()) {
        if (bar->totalBetText) bet = bar->totalBetText->text();
        const std::string shown = bar->winText ? bar->winText->text() : std::string();
        if (!shown.empty() && ShowsPrompt(*bar, shown))
            win += " (" + shown + ")";
        else if (!shown.empty())
            win = shown;
    }
    return "bar: credit " + Grouped(balance.Credit()) + ", bet " + bet + ", win " + win;
}

// A base game waiting for a spin that the credit does not cover: a spin takes nothing and the
// lobby offers more credit.
void CreditShortLine(const GameStateProxy& state, BalanceProxy& balance, std::vector<std::string>& lines) {
    if (state.curState != GameState::Idle || state.curScene != GameScene::Base) return;
    if (balance.slotAgentProxy && balance.slotAgentProxy->IsUsingCard()) return;
    if (balance.Credit() >= static_cast<int64_t>(balance.TotalBet())) return;
    lines.push_back("credit short of the bet: " + Grouped(balance.Credit()) + " of " + Grouped(balance.TotalBet()));
}

// The big-win tier of the win being counted, when it is above the plain count.
void TierLine(const BalanceProxy& balance, std::vector<std::string>& lines) {
    const CBWView* bar = engine::Object::FindObjectOfType<CBWView>();
    if (!bar || !bar->usedScrollSetting || balance.Win() <= 0) return;
    const WinScrollType tier = bar->usedScrollSetting->winEffectType;
    if (tier == WinScrollType::None) return;
    lines.push_back(
        "big win: " + (engine::TypeRegistry::EnumOf<WinScrollType>()->Name(static_cast<int64_t>(tier)).value_or("?")) +
        (bar->isScrolling ? " (counting up)" : ""));
}

// The big-win panel on screen: its tier, what it reads and where its count stands.
void BigWinPanelLines(std::vector<std::string>& lines) {
    const SpecialWinView* view = engine::Object::FindObjectOfType<SpecialWinView>();
    if (!view) return;
    for (WinScrollType tier : {WinScrollType::Amazing, WinScrollType::BigWin, WinScrollType::MegaWin,
                               WinScrollType::SuperWin, WinScrollType::KorvaneWin}) {
        SymbolView* panel = view->GetAnimationView(tier);
        if (!panel || !panel->gameObject()->activeInHierarchy()) continue;
        std::string line =
            "big win panel: " +
            engine::TypeRegistry::EnumOf<WinScrollType>()->Name(static_cast<int64_t>(tier)).value_or("?");
        for (const std::string& text : engine::ConsolePresenter::VisibleTexts(*panel->gameObject()))
            line += ": " + engine::ConsolePresenter::PlainText(text);
        if (view->isScrolling)
            line += " (counting up)";
        else if (view->canCompleteScrolling)
            line += " (held)";
        else if (panel->IsPlayClipName(SpecialWinView::EXIT_ANIMATION))
            line += " (leaving)";
        lines.push_back(line);
    }
}

// The boards on screen with what they read.
void BoardLines(std::vector<std::string>& lines) {
    for (FreeBoardGroup* board : engine::Object::FindObjectsOfType<FreeBoardGroup>()) {
        if (!board->gameObject()->activeInHierarchy()) continue;
        std::string line = "board: " + board->gameObject()->name();
        for (const std::string& text : engine::ConsolePresenter::VisibleTexts(*board->gameObject()))
            line += ": " + engine::ConsolePresenter::PlainText(text);
        lines.push_back(line);
    }
}

// The game's own loading bar, on screen only when no lobby loaded the game (the lobby shows its own).
void LoadingLine(std::vector<std::string>& lines) {
    for (LoadingView* view : engine::Object::FindObjectsOfType<LoadingView>()) {
        if (!view->isActiveAndEnabled()) continue;
        if (const engine::Canvas* canvas = view->GetComponentInParent<engine::Canvas>(); canvas && !canvas->enabled())
            continue;
        std::string line = "loading:";
        if (view->progressLabel) line += " " + view->progressLabel->text();
        if (view->versionLabel && !view->versionLabel->text().empty())
            line += ", version " + view->versionLabel->text();
        lines.push_back(line);
    }
}

// A title's own labels on screen with what they read.
void LabelLines(std::vector<std::string>& lines) {
    for (ConsoleLabel* label : engine::Object::FindObjectsOfType<ConsoleLabel>()) {
        if (!label->isActiveAndEnabled()) continue;
        std::string line = label->caption.empty() ? label->gameObject()->name() : label->caption;
        for (const std::string& text : engine::ConsolePresenter::VisibleTexts(*label->gameObject()))
            line += ": " + engine::ConsolePresenter::PlainText(text);
        lines.push_back(line);
    }
}

// The spins auto play has left while it runs, and what it stands still for while the game waits
// on the player; with its panel open, each stop option, on or off with its amount, and the tap
// that switches it.
void AutoPlayLines(std::vector<std::string>& lines) {
    if (const AutoPlayButtonView* button = engine::Object::FindObjectOfType<AutoPlayButtonView>();
        button && button->isAutoPlaying) {
        const int32_t left = button->autoPlayRemainTimes();
        std::string line = "auto play: " + (left < 0 ? std::string("until stopped") : std::to_string(left) + " left");
        for (const IConsoleLines* own : engine::Object::FindObjectsOfType<IConsoleLines>()) {
            const auto* behaviour = dynamic_cast<const engine::Behaviour*>(own);
            if (behaviour && !behaviour->isActiveAndEnabled()) continue;
            if (std::string awaited = own->ConsoleAwaitedMove(); !awaited.empty()) line += ", waiting for " + awaited;
        }
        lines.push_back(std::move(line));
    }
    const AutoPlayOptionView* panel = engine::Object::FindObjectOfType<AutoPlayOptionView>();
    if (!panel || !panel->autoPlayPanel || !panel->autoPlayPanel->activeInHierarchy()) return;
    for (const auto* group : {&panel->speedUpToggleGroup, &panel->autoTimesToggleGroup, &panel->bigWinToggleGroup,
                              &panel->creditLessToggleGroup, &panel->creditUnderToggleGroup, &panel->bonusToggleGroup,
                              &panel->jpToggleGroup}) {
        const BaseOptionModifyGroup* option = group->Get();
        if (!option || !option->gameObject()->activeInHierarchy()) continue;
        std::string line =
            "auto play option: " + option->gameObject()->name() + ": " + (option->isActivated() ? "on" : "off");
        if (option->valueLabel) line += ", " + option->valueLabel->text();
        if (option->toggle) line += " | tap " + engine::ConsolePresenter::PathOf(*option->toggle->gameObject());
        lines.push_back(line);
    }
}

// The free game's round counter and the boards on screen.
void FreeGameLines(std::vector<std::string>& lines) {
    if (const FreeRoundInfoView* counter = engine::Object::FindObjectOfType<FreeRoundInfoView>();
        counter && counter->isActiveAndEnabled() && counter->freeSpinTimesLabel && counter->freeSpinTotalTimesLabel)
        lines.push_back("free game: round " + counter->freeSpinTimesLabel->text() + " of " +
                        counter->freeSpinTotalTimesLabel->text());
    BoardLines(lines);
}

// A cell of the hold-and-spin grid as the lock layer shows it: "-" while free, a jackpot by its
// name, a value symbol by its name and the value its label reads (no value while the label is
// dark, as a fire symbol's before its wave).
std::string LinkCellText(const LinkLockSymbolView* cell, int32_t code) {
    if (code == -1 || (cell && !cell->gameObject()->activeSelf())) return "-";
    if (code >= static_cast<int32_t>(JackpotSymbolId::Grand)) return LinkProxy::GetJPText(code);
    std::string text = SymbolNameOf(code);
    if (cell && cell->linkNum && cell->linkNum->gameObject()->activeSelf() && !cell->linkNum->text.empty())
        text += " " + cell->linkNum->text;
    return text;
}

// The hold-and-spin feature: the round, the respins the counter shows, the grid row by row with
// every locked cell's value or jackpot, the collect's running total and the boards.
void LinkLines(std::vector<std::string>& lines) {
    const auto link = Model<LinkProxy>();
    if (!link || !link->extendGameResult) return;
    lines.push_back("link round: " + std::to_string(link->CurrentRound() + 1) + " of " +
                    std::to_string(link->TotalRespinRound()) + ", respins: " + std::to_string(link->respinChanceForUI));
    const LinkProxy::Grid* state = link->GetScreenLockState(-1);
    const LinkLockSymbolControlView* layer = engine::Object::FindObjectOfType<LinkLockSymbolControlView>();
    const auto* cells = layer ? &layer->symbolViews() : nullptr;
    if (state)
        for (size_t row = 0; row < 3; ++row) {
            std::string line = "link row " + std::to_string(row + 1) + ":";
            for (size_t reel = 0; reel < state->size(); ++reel) {
                const int32_t code = row < (*state)[reel].size() ? (*state)[reel][row] : -1;
                const LinkLockSymbolView* cell =
                    cells && reel < cells->size() && row < (*cells)[reel].size() ? (*cells)[reel][row].Get() : nullptr;
                line += (reel ? " | " : " ") + LinkCellText(cell, code);
            }
            lines.push_back(line);
        }
    if (const LinkCollectPointView* collect = engine::Object::FindObjectOfType<LinkCollectPointView>();
        collect && collect->TMP_totalPoint && !collect->TMP_totalPoint->text().empty())
        lines.push_back("link collect: " + collect->TMP_totalPoint->text());
    BoardLines(lines);
}

// The jackpot meters once they have the host's pools ("jackpot meters: Grand 10,000 | Major
// 1,000 | Minor 500 | Mini 250"), and the grand jackpot board while it is up.
void JackpotLines(std::vector<std::string>& lines) {
    static constexpr const char* kLevels[] = {"Grand", "Major", "Minor", "Mini"};
    if (const InGameJackpotView* meters = engine::Object::FindObjectOfType<InGameJackpotView>();
        meters && meters->isActiveAndEnabled() && meters->alreadyInit) {
        std::string line = "jackpot meters:";
        for (size_t level = 0; level < meters->jackpotNumbers.size() && level < std::size(kLevels); ++level)
            if (const auto& label = meters->jackpotNumbers[level])
                line += std::string(level == 0 ? " " : " | ") + kLevels[level] + " " + label->text;
        lines.push_back(line);
    }
    for (const GrandJpWinView* grand : engine::Object::FindObjectsOfType<GrandJpWinView>())
        if (grand->root_Anim && grand->root_Anim->gameObject()->activeInHierarchy())
            lines.push_back("grand jackpot: " + Grouped(grand->grandWin));
}

// What a pay-table label pays for: its symbol, or for a count label the symbols its group counts
// ("count pays: WW, M1 or M2").
std::string PaysFor(const HelpPayTableHandler& pays) {
    if (pays.type != HelpPayTableHandler::GameType::Count) return "pays: " + SymbolNameOf(pays.symbolID);
    const ExtendPayTableSetting* table = pays.helpProxy ? pays.helpProxy->ExtendPayTable() : nullptr;
    std::string names;
    if (table && pays.symbolID >= 0 && static_cast<size_t>(pays.symbolID) < table->countSymboId.size()) {
        const std::vector<int32_t>& group = table->countSymboId[static_cast<size_t>(pays.symbolID)];
        for (size_t i = 0; i < group.size(); ++i)
            names += (i == 0 ? "" : i + 1 == group.size() ? " or " : ", ") + SymbolNameOf(group[i]);
    }
    return "count pays: " + (names.empty() ? std::to_string(pays.symbolID) : names);
}

std::string ShownText(const engine::Ref<engine::Text>& text) {
    return text ? engine::ConsolePresenter::PlainText(text->text()) : std::string();
}

// The machine page: its line, the spins since the last free game and big win with the intervals
// before ("help free games: 3 | - | - | -"), and each big-win row with its wins this month and last.
void MachinePageLines(const Help_MachineInfoView& machine, std::vector<std::string>& lines) {
    lines.push_back("help machine: " + ShownText(machine.machineInfoText));
    const auto counts = [](const engine::Ref<engine::Text>& since,
                           const std::vector<engine::Ref<engine::Text>>& before) {
        std::string row = ShownText(since);
        for (const auto& text : before) row += " | " + ShownText(text);
        return row;
    };
    lines.push_back("help free games: " + counts(machine.freeGameUnopenNumber, machine.freeGameHistoryNumbers));
    lines.push_back("help big wins: " + counts(machine.bigWinUnopenNumber, machine.bigWinHistoryNumbers));
    for (const auto& row : machine.bigWinItems)
        if (row && row->gameObject()->activeSelf())
            lines.push_back("help big win row: " + ShownText(row->multipleText) + ": " +
                            ShownText(row->thisMonthNumberText) + " this month, " +
                            ShownText(row->lastMonthNumberText) + " last month");
}

// The help screen while it is open: the page shown with its title, each symbol's pays at the
// bet ("pays: H1: 5 x 828, 4 x 207, 3 x 55"), each count group's at the total bet ("count pays:
// M1: 9 x 3,400") and the page's other texts.
void HelpLines(std::vector<std::string>& lines) {
    const HelpView* help = engine::Object::FindObjectOfType<HelpView>();
    if (!help || !help->helpRoot || !help->helpRoot->activeInHierarchy() || help->helpViewItems.empty()) return;
    const int32_t page = help->control ? help->control->currentPage() : 1;
    std::string line = "help: page " + std::to_string(page) + " of " + std::to_string(help->helpViewItems.size());
    if (help->title && !help->title->text().empty()) line += ", " + help->title->text();
    lines.push_back(line);
    if (help->versionText && !help->versionText->text().empty())
        lines.push_back("help version: " + help->versionText->text());
    if (page < 1 || static_cast<size_t>(page) > help->helpViewItems.size() ||
        !help->helpViewItems[static_cast<size_t>(page - 1)])
        return;
    engine::GameObject* shown = help->helpViewItems[static_cast<size_t>(page - 1)]->gameObject();
    if (const auto* machine = shown->GetComponent<Help_MachineInfoView>()) return MachinePageLines(*machine, lines);
    for (engine::Text* text : shown->GetComponentsInChildren<engine::Text>()) {
        if (const auto* pays = text->GetComponent<HelpPayTableHandler>()) {
            std::string row = PaysFor(*pays) + ":";
            for (const HelpPayTableHandler::PayLine& pay : pays->PayLines())
                row += (row.back() == ':' ? " " : ", ") + std::to_string(pay.count) + " x " + Grouped(pay.pay);
            lines.push_back(row);
        } else if (!text->text().empty()) {
            lines.push_back("help text: " + text->text());
        }
    }
}

// What a game's own components on screen show.
void GameOwnLines(std::vector<std::string>& lines) {
    for (IConsoleLines* own : engine::Object::FindObjectsOfType<IConsoleLines>()) {
        const auto* behaviour = dynamic_cast<const engine::Behaviour*>(own);
        if (!behaviour || behaviour->isActiveAndEnabled()) own->AppendConsoleLines(lines);
    }
}

// The wins of the round's earlier screens, which the game's own components keep.
std::vector<WinInfo> GameOwnEarlierWins(GameScene scene) {
    std::vector<WinInfo> wins;
    for (IConsoleEarlierWins* own : engine::Object::FindObjectsOfType<IConsoleEarlierWins>()) {
        const auto* behaviour = dynamic_cast<const engine::Behaviour*>(own);
        if (behaviour && !behaviour->isActiveAndEnabled()) continue;
        for (WinInfo& win : own->ConsoleEarlierWins(scene)) wins.push_back(std::move(win));
    }
    return wins;
}

// The amount a win row ends with ("win: line 4, 3 x H2, 1,041").
int64_t RowAmount(const std::string& row) {
    const size_t comma = row.rfind(", ");
    int64_t amount = 0;
    for (size_t i = comma == std::string::npos ? row.size() : comma + 2; i < row.size(); ++i)
        if (row[i] >= '0' && row[i] <= '9') amount = amount * 10 + (row[i] - '0');
    return amount;
}

// A base round at rest whose win rows do not add up to what the bar pays: some pay lost its row.
// Reported once as it is found, so that a run shows it wherever it waits, and shown with the rows.
void RestingRowsCheck(const GameStateProxy& state, const BalanceProxy& balance, std::vector<std::string>& lines,
                      size_t firstRow) {
    static std::string reported;
    const CBWView* bar = engine::Object::FindObjectOfType<CBWView>();
    const SpecialWinView* panel = engine::Object::FindObjectOfType<SpecialWinView>();
    if (state.curState != GameState::Idle || state.curScene != GameScene::Base || (bar && bar->isScrolling) ||
        (panel && panel->isScrolling)) {
        reported.clear();
        return;
    }
    int64_t listed = 0;
    for (size_t i = firstRow; i < lines.size(); ++i)
        if (lines[i].starts_with("win: ")) listed += RowAmount(lines[i]);
    // The bar's prompts stand where a round paid nothing.
    const std::string shown = bar && bar->winText ? bar->winText->text() : std::string();
    const std::string pays = !shown.empty() && !ShowsPrompt(*bar, shown) ? shown : Grouped(BarWin(state, balance));
    if (Grouped(listed) == pays) {
        reported.clear();
        return;
    }
    const std::string fault = "add up to " + Grouped(listed) + ", the bar pays " + pays;
    lines.push_back("win rows: " + fault);
    if (fault == reported) return;
    reported = fault;
    if (engine::ConsolePresenter* presenter = engine::ConsolePresenter::Current()) presenter->Report("win rows", fault);
}

std::optional<std::string> GameOwnWinWords(const WinInfo& win, const SpinProxy& spin, GameScene scene) {
    for (IConsoleWinRow* own : engine::Object::FindObjectsOfType<IConsoleWinRow>()) {
        const auto* behaviour = dynamic_cast<const engine::Behaviour*>(own);
        if (behaviour && !behaviour->isActiveAndEnabled()) continue;
        if (std::optional<std::string> words = own->ConsoleWinWords(win, spin, scene)) return words;
    }
    return std::nullopt;
}

// Whether the lobby menu is unfolded; its item buttons list themselves as buttons while it is.
void LobbyMenuLine(std::vector<std::string>& lines) {
    if (const LobbyButtonView* menu = engine::Object::FindObjectOfType<LobbyButtonView>();
        menu && menu->isActiveAndEnabled())
        lines.push_back(std::string("lobby menu: ") + (menu->isShow ? "open" : "closed"));
}

void ButtonLines(std::vector<std::string>& lines) {
    for (engine::Button* button : engine::Object::FindObjectsOfType<engine::Button>()) {
        if (!button->isActiveAndEnabled() || button->gameObject()->scene().name() != SlotAgent::ENTRY_SCENE) continue;
        lines.push_back("button: " + button->gameObject()->name() + " | tap " +
                        engine::ConsolePresenter::PathOf(*button->gameObject()));
    }
}

}  // namespace

std::vector<std::string> SlotConsole::Lines() {
    std::vector<std::string> lines;
    // Only a game whose scene has bound its agent (the lobby's, or the stand-alone one of a scene
    // opened without the lobby) has models to read; asking before would make a container out of
    // the lobby's scenes.
    auto* agent = dynamic_cast<SlotAgent*>(&GameBridge::Instance()->GameProvider());
    const bool bound = (agent && agent->IsBound()) || SlotDummyAgent::Running();
    if (!bound || !engine::SceneManager::GetSceneByName(SlotAgent::ENTRY_SCENE).isLoaded()) return lines;
    const auto state = Model<GameStateProxy>();
    const auto init = Model<InitProxy>();
    const auto balance = Model<BalanceProxy>();
    if (!state || !init || !balance) return lines;
    lines.push_back("game: " + Title(init->gameID) + ", state: " + GameStateName(state->curState) +
                    ", scene: " + GameSceneName(state->curScene));
    ReelLines(lines);
    SlowMotionLine(lines);
    NearWinLine(lines);
    SlowMotionEffectLine(lines);
    LandingLine(lines);
    lines.push_back(BarLine(*state, *balance));
    CreditShortLine(*state, *balance, lines);
    const size_t firstRow = lines.size();
    // A win the bar has dropped (a new bet at rest clears it and the win lines) has no rows left,
    // though the reply it came with stays until the next spin.
    if (const auto win = Model<WinProxy>();
        win && init->spinProxy && (win->winParseData || win->scatterInfo || BarWin(*state, *balance) != 0)) {
        const SpinProxy& spin = *init->spinProxy;
        const GameScene scene = state->curScene;
        for (std::string& row : ConsoleWinRows(
                 *win, spin, scene, state->backFromScene(), [](int32_t id) { return SymbolNameOf(id); },
                 [&spin, scene](const WinInfo& info) { return GameOwnWinWords(info, spin, scene); },
                 GameOwnEarlierWins(scene)))
            lines.push_back(std::move(row));
    }
    RestingRowsCheck(*state, *balance, lines, firstRow);
    TierLine(*balance, lines);
    BigWinPanelLines(lines);
    WinEmitterLine(lines);
    CameraLine(lines);
    if (state->curScene == GameScene::Free) FreeGameLines(lines);
    if (state->curScene == GameScene::Link) LinkLines(lines);
    JackpotLines(lines);
    LoadingLine(lines);
    LabelLines(lines);
    AutoPlayLines(lines);
    HelpLines(lines);
    GameOwnLines(lines);
    LobbyMenuLine(lines);
    ButtonLines(lines);
    return lines;
}

void SlotConsole::Install() {
    CasinoApp::AddGameShownLines(&SlotConsole::Lines);
    // Every page turn of a help screen warns in the engine log: the log console keeps the line,
    // the terminal the console prints to does not.
    engine::Log::KeepOffConsole(HelpView::kLogSource);
}

}  // namespace Korvane::Slot
