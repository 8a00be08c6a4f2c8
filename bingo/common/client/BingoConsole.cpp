#include "bingo/common/client/BingoConsole.h"

#include "app/CasinoApp.h"
#include "bingo/base/StateData.h"
#include "bingo/common/AllCardButtonController.h"
#include "bingo/common/PatternBingoModel.h"
#include "bingo/common/PopupButtonForDenomUse.h"
#include "bingo/common/SymbolButton.h"
#include "bingo/common/client/AutoPlayManager.h"
#include "bingo/common/client/ButtonController.h"
#include "bingo/common/client/CreditController.h"
#include "bingo/common/client/HeartBufferControl.h"
#include "bingo/common/client/IdleState.h"
#include "bingo/common/client/NonBestNumberDialogController.h"
#include "bingo/common/client/PBController.h"
#include "bingo/common/client/PlayExtraBallState.h"
#include "bingo/common/client/views/BallController.h"
#include "bingo/common/client/views/BlackoutJackpotBingo.h"
#include "bingo/common/client/views/CardBigAwardEffect.h"
#include "bingo/common/client/views/CardCellController.h"
#include "bingo/common/client/views/DoubleLineController.h"
#include "bingo/common/client/views/IBonusGameManager.h"
#include "bingo/common/client/views/MainCardController.h"
#include "bingo/common/client/views/PatternFlashController.h"
#include "bingo/common/client/views/PatternIconController.h"
#include "bingo/common/client/views/SymbolHelpController.h"
#include "bingo/common/panels/UIMainController.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Collider.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/present/ConsolePresenter.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/runtime/NetFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Korvane::Bingo::Client {

namespace {

using RIZori::PatternBingoModel;
using RIZori::PBCard;

std::string StateText(GameState state) { return bingo_detail::StateName(state); }

std::string Grouped(int64_t value) { return engine::NetFormat::ToString(value, "N0"); }

std::string Numbers(const std::vector<int32_t>& balls, size_t from, size_t to) {
    std::string text;
    for (size_t i = from; i < to && i < balls.size(); ++i) {
        if (balls[i] <= 0) continue;
        text += (text.empty() ? "" : " ") + std::to_string(balls[i]);
    }
    return text.empty() ? "none" : text;
}

// "card 1 (open, won 20): 3 [18] 33 48 60 / ..." rows top to bottom; a marked cell in brackets.
std::string CardLine(const PBCard& card, bool open) {
    std::string line = "card " + std::to_string(card.ID() + 1) + " (" + (open ? "open" : "closed");
    if (card.iTotalWon() > 0) line += ", won " + std::to_string(card.iTotalWon()) + " bets";
    line += "):";
    const auto& numbers = card.ary_iCardNumber();
    const auto& marked = card.ary_bMatchNumber();
    for (int32_t row = 0; row < 3; ++row) {
        line += row == 0 ? " " : " / ";
        for (int32_t col = 0; col < 5; ++col) {
            const size_t cell = static_cast<size_t>(col * 3 + row);
            char text[16];
            std::snprintf(text, sizeof text, marked[cell] ? "[%d]" : "%d", numbers[cell]);
            line += (col == 0 ? "" : " ") + std::string(text);
        }
    }
    return line;
}

// "large cards show: 1 bet 10 won 3 | 2 bet 10 won (blank) | ...": the bet and win each large card
// shows, by card number; "" without large cards.
std::string LargeCardFigures() {
    std::vector<const MainCardController*> cards;
    for (const MainCardController* card : engine::Object::FindObjectsOfType<MainCardController>())
        if (card->iCardType == CardType::FourCard) cards.push_back(card);
    if (cards.empty()) return {};
    std::sort(cards.begin(), cards.end(), [](const auto* a, const auto* b) { return a->iCardID < b->iCardID; });
    auto shown = [](const engine::TextMesh* text) {
        return !text ? std::string("-") : text->text.empty() ? std::string("(blank)") : text->text;
    };
    std::string line = "large cards show:";
    for (const MainCardController* card : cards)
        line += (card == cards.front() ? " " : " | ") + std::to_string(card->iCardID + 1) + " bet " +
                shown(card->CardBetAmount.Get()) + " won " + shown(card->CardWonAmount.Get());
    return line;
}

// A tap reaches a mesh button only through its enabled collider.
bool CanTap(const Common::SymbolButton& button) {
    if (!button.isActiveAndEnabled()) return false;
    const engine::Collider* collider = button.GetComponent<engine::Collider>();
    return collider && collider->enabled();
}

// "help buttons: [HelpView_Back] tap PATH | ...": the help pictures' own buttons.
void HelpButtonLines(const engine::GameObject& view, std::vector<std::string>& lines) {
    std::string line;
    for (const Common::SymbolButton* button : view.GetComponentsInChildren<Common::SymbolButton>()) {
        if (!CanTap(*button)) continue;
        line += (line.empty() ? "" : " | ") + ("[" + Common::ButtonMessageName(button->message) + "] tap " +
                                               engine::ConsolePresenter::PathOf(*button->gameObject()));
    }
    if (!line.empty()) lines.push_back("help buttons: " + line);
}

// Whether the flow takes a tap on `message` now: the bet changes between rounds only, Stop ends
// auto play or finishes a win counting into the credit, and the extra-ball buttons do nothing while a purchase is on
// its way, a ball is still rolling in or the ball tray's blocker holds them.
bool FlowTakes(const PBController& controller, const Common::SymbolButton& button) {
    const ButtonMessage message = button.message;
    if (message == ButtonMessage::Stop) {
        const GameState state = controller.CurrentState();
        return state == GameState::Settlement || state == GameState::HitJackPot ||
               (AutoPlayManager::Instance() && AutoPlayManager::Instance()->AutoState());
    }
    if (message == ButtonMessage::BetAdd || message == ButtonMessage::BetSub)
        return controller.CurrentState() == GameState::Idle;
    if (message != ButtonMessage::BuyExtraBall && message != ButtonMessage::CancelExtraBall) return true;
    if (message == ButtonMessage::BuyExtraBall && !button.EnablePress) return false;
    // In the bonus game's entry Buy only cuts a card's bonus effect short, and Cancel does nothing.
    if (controller.CurrentState() == GameState::BonusEnter) {
        if (message == ButtonMessage::CancelExtraBall) return false;
        const auto cards = engine::Object::FindObjectsOfType<MainCardController>();
        return std::any_of(cards.begin(), cards.end(),
                           [](const MainCardController* card) { return card->bIsShowingBonusEffect(); });
    }
    if (controller.CurrentState() != GameState::PlayExtraBall) return true;
    const auto* extra = dynamic_cast<const PlayExtraBallState*>(controller.StateOf(GameState::PlayExtraBall));
    return !extra || extra->TakesButton(message);
}

// "name [Play] tap PATH" for each button under `panel` that a player can press now.
void ButtonLines(const PBController& controller, const engine::GameObject& panel, const ButtonController* buttons,
                 std::vector<std::string>& lines) {
    std::string line;
    const std::string base = engine::ConsolePresenter::PathOf(panel) + "/";
    for (Common::SymbolButton* button : panel.GetComponentsInChildren<Common::SymbolButton>()) {
        if (!CanTap(*button)) continue;
        const std::string path = engine::ConsolePresenter::PathOf(*button->gameObject());
        const std::string relative = path.starts_with(base) ? path.substr(base.size()) : path;
        if (buttons && buttons->IsDimmed(relative)) continue;
        // The denomination menu's entries have a line of their own.
        if (dynamic_cast<const Common::SymbolPopupSubButtonForDenom*>(button)) continue;
        // A hidden all-cards button is nothing a player sees to press.
        if (const auto* all = dynamic_cast<const Common::AllCardButtonController*>(button); all && !all->IsShown())
            continue;
        if (!FlowTakes(controller, *button)) continue;
        line += (line.empty() ? "" : " | ") + ("[" + Common::ButtonMessageName(button->message) + "] tap " + path);
    }
    if (!line.empty()) lines.push_back("buttons: " + line);
}

// "denomination menu: [0.25] tap PATH | [1] (chosen) tap PATH | ...": the open menu's entries in
// the order the host's switches fill them, each named by the denomination whose face it shows,
// the chosen ones lit; and what a credit is worth whichever is chosen when they all play alike.
void DenomMenuLines(const engine::GameObject& panel, const PatternBingoModel& model, std::vector<std::string>& lines) {
    const auto* denom = panel.GetComponentInChildren<Common::PopupButtonForDenomUse>();
    if (!denom || !denom->bIsOpen()) return;
    static constexpr const char* kFaces[] = {"0.10", "0.25", "0.50", "1", "2", "5", "10"};
    const bool five = model.eumSettingDenom() == PatternBingoModel::SettingDenom::Setting_5;
    const engine::Transform* root = panel.transform()->Find(five ? "Button_Denom/Root2" : "Button_Denom/Root");
    if (!root) return;
    std::string line;
    bool alike = true;
    int32_t n = 1;
    const auto& switches = model.ary_bSettingDenom();
    for (size_t index = 0; index < switches.size(); ++index) {
        if (!switches[index]) continue;
        const engine::Transform* entry = root->Find("SubButton" + std::to_string(n++));
        const auto* choice = entry ? entry->GetComponent<Common::SymbolPopupSubButtonForDenom>() : nullptr;
        if (!choice || !CanTap(*choice)) continue;
        alike = alike && choice->SetDenomValue() == model.fCurrentDenom();
        const auto* renderer = entry->GetComponent<engine::Renderer>();
        const auto material = renderer ? renderer->sharedMaterial() : nullptr;
        const bool lit = material && material->HasProperty("_TintColor") &&
                         material->GetColor("_TintColor") == engine::Color::white();
        line += (line.empty() ? "[" : " | [") + std::string(kFaces[index]) + "]" + (lit ? " (chosen)" : "") + " tap " +
                engine::ConsolePresenter::PathOf(*entry->gameObject());
    }
    if (line.empty()) return;
    if (alike) line += "; each plays at " + engine::NetFormat::ToString(model.fCurrentDenom()) + " coin a credit";
    lines.push_back("denomination menu: " + line);
}

// Where the wild ball may go: each card's numbers not marked yet, with the tap path of the
// card's first cell (its other cells are its siblings, "Cell0" to "Cell14"), and the best number.
void WildBallLines(std::vector<std::string>& lines) {
    std::string line;
    std::string best;
    for (MainCardController* card : engine::Object::FindObjectsOfType<MainCardController>()) {
        if (!card->isActiveAndEnabled() || card->CloseCard()) continue;
        std::string numbers;
        std::string path;
        for (int32_t i = 0; i < 15; ++i) {
            const CardCellController* cell = card->Cell(i);
            if (!cell || !cell->CanBeWild()) continue;
            numbers += (numbers.empty() ? "" : " ") + std::to_string(cell->iCellNumber);
            if (path.empty()) path = engine::ConsolePresenter::PathOf(*cell->gameObject());
            if (cell->iCellNumber == card->m_iCandidateNumber())
                best = "best: " + std::to_string(cell->iCellNumber) + " on card " + std::to_string(card->iCardID + 1) +
                       " tap " + engine::ConsolePresenter::PathOf(*cell->gameObject());
        }
        if (numbers.empty()) continue;
        line += (line.empty() ? "" : "; ") +
                ("card " + std::to_string(card->iCardID + 1) + ": " + numbers + " (tap a cell, e.g. " + path + ")");
    }
    if (line.empty()) return;
    lines.push_back("wild ball: pick a number not marked yet: " + line + (best.empty() ? "" : "; " + best) +
                    "; a marked number cannot take it");
}

// A dialog shows while its object is active and its own controller enabled.
void DialogLines(const engine::GameObject& gui, std::vector<std::string>& lines) {
    engine::Transform* dialogs = gui.transform()->Find("Dialog");
    if (!dialogs) return;
    for (int32_t i = 0; i < dialogs->childCount(); ++i) {
        const engine::GameObject& dialog = *dialogs->GetChild(i)->gameObject();
        if (!dialog.activeInHierarchy()) continue;
        bool shown = true;
        for (size_t k = 0; k < dialog.componentCount(); ++k)
            if (auto* behaviour = dynamic_cast<engine::Behaviour*>(dialog.GetComponentAt(k));
                behaviour && !behaviour->enabled())
                shown = false;
        if (!shown) continue;
        std::string line = "dialog: " + dialog.name();
        std::vector<std::string> texts;
        // The wild-ball question shows its ball as a picture: name the number instead.
        if (const auto* wild = dialog.GetComponent<NonBestNumberDialogController>();
            wild && wild->CurrentShowNumber() > 0)
            texts.push_back("ball " + std::to_string(wild->CurrentShowNumber()) + " of card " +
                            std::to_string(wild->CurrentCardID() + 1) + " is not its best number");
        for (const std::string& text : engine::ConsolePresenter::VisibleTexts(dialog))
            if (!text.empty()) texts.push_back(text);
        for (size_t t = 0; t < texts.size(); ++t) line += (t == 0 ? ": " : " / ") + texts[t];
        for (Common::SymbolButton* button : dialog.GetComponentsInChildren<Common::SymbolButton>())
            if (CanTap(*button))
                line += " | [" + Common::ButtonMessageName(button->message) + "] tap " +
                        engine::ConsolePresenter::PathOf(*button->gameObject());
        lines.push_back(line);
    }
}

// "[10] (chosen) tap PATH | ..." for a group of the auto-play menu's toggles.
std::string ToggleChoices(const std::vector<engine::Ref<engine::Toggle>>& toggles) {
    std::string line;
    for (const auto& toggle : toggles) {
        if (!toggle || !toggle->isActiveAndEnabled()) continue;
        line += (line.empty() ? "[" : " | [") + toggle->gameObject()->name() + "]" +
                (toggle->isOn() ? " (chosen)" : "") + " tap " + engine::ConsolePresenter::PathOf(*toggle->gameObject());
    }
    return line;
}

// The open menu with its choices and Start; the running auto play with its rounds and policy, and
// what it stands still for while a bonus game waits on the player (`awaited`, empty otherwise).
void AutoPlayLines(const engine::GameObject& gui, const std::string& awaited, std::vector<std::string>& lines) {
    const AutoPlayManager* menu = AutoPlayManager::Instance();
    if (!menu) return;
    if (menu->IsMenuOpen()) {
        std::string line = "auto play menu: rounds " + ToggleChoices(menu->AutoRoundtoggle) + "; extra balls " +
                           ToggleChoices(menu->ExtraBallTypetoggle);
        for (const engine::Button* start : menu->gameObject()->GetComponentsInChildren<engine::Button>())
            if (start->isActiveAndEnabled())
                line += "; [" + start->gameObject()->name() + "] tap " +
                        engine::ConsolePresenter::PathOf(*start->gameObject());
        lines.push_back(line);
    }
    if (menu->AutoState()) {
        static constexpr const char* kPolicies[] = {"BuyAll", "BuyNone", "Ask"};
        const std::string rounds =
            menu->IsUnlimited() ? "unlimited rounds" : std::to_string(menu->LeftRounds()) + " rounds left";
        lines.push_back("auto play: " + rounds + ", extra balls " +
                        kPolicies[static_cast<size_t>(AutoPlayManager::CurrentExtraType())] +
                        (awaited.empty() ? "" : ", waiting for " + awaited));
    }
    // The insufficient-credit notice is a picture, over the extra balls or over the cards: name it.
    for (const char* path : {"MessageLines/InsufficientExtraBall", "MessageLines/InsufficientMainCard"})
        if (const engine::Transform* notice = gui.transform()->Find(path);
            notice && notice->gameObject()->activeInHierarchy()) {
            lines.push_back("notice: Insufficient Credit");
            break;
        }
}

// The blackout: a card covered within the dealt balls, which claims the blackout jackpot, and the
// jackpot's board while it shows the amount won.
void BlackoutLines(const PatternBingoModel& model, std::vector<std::string>& lines) {
    const int32_t blackout = model.BlackoutID();
    const auto& dealt = model.vec_iNormalBall();
    for (int32_t ball = 0; ball < 30 && ball < static_cast<int32_t>(dealt.size()); ++ball) {
        const std::vector<int32_t>* patterns = model.QueryWonPatternID(ball);
        const std::vector<int32_t>* cards = model.QueryWonCardID(ball);
        if (!patterns || !cards) continue;
        for (size_t k = 0; k < patterns->size() && k < cards->size(); ++k)
            if ((*patterns)[k] == blackout)
                lines.push_back("blackout: card " + std::to_string((*cards)[k] + 1) + " covered by dealt ball " +
                                std::to_string(ball + 1) + " (" + std::to_string(dealt[static_cast<size_t>(ball)]) +
                                "), the blackout jackpot claimed");
    }
    for (const BlackoutJackpotBingo* board : engine::Object::FindObjectsOfType<BlackoutJackpotBingo>())
        if (board->m_iBlackoutJackpotScore > 0)
            lines.push_back("blackout jackpot board: " +
                            engine::NetFormat::ToString(int64_t{board->m_iBlackoutJackpotScore}, "#,##0.00"));
}

// The multipliers the extra balls drawn so far carried, and the percent they add up to; empty
// while none carried one.
std::string MultiplierLine(const PatternBingoModel& model) {
    std::string line;
    uint32_t total = 0;
    const auto& extras = model.vec_cExtraBalls();
    for (size_t i = 0; i < extras.size(); ++i) {
        const uint32_t multiplier = model.QueryMultiplier(static_cast<int32_t>(i));
        if (extras[i].m_iBallNumber <= 0 || multiplier == 0) continue;
        total += multiplier;
        line += (line.empty() ? "" : ", ") + std::to_string(extras[i].m_iBallNumber) + " +" +
                std::to_string(multiplier) + "%";
    }
    if (line.empty()) return line;
    return "extra-ball multipliers: " + line + " (" + std::to_string(total) + "% in all)";
}

// "pattern flash: TopTwoLine (1 of 3), won": the pattern the picture shows, and whether it was
// won in this round.
std::string FlashLine(const PatternBingoModel& model, const PatternFlashController& flash) {
    if (!flash.isActiveAndEnabled() || flash.m_iTotalPattern <= 0) return {};
    const int32_t id = flash.CurrentPatternID();
    std::string name = std::to_string(id);
    for (const auto& pattern : model.Patterns())
        if (pattern.ID == id) name = pattern.sName;
    return "pattern flash: " + name + " (" + std::to_string(flash.m_iPatternIdx + 1) + " of " +
           std::to_string(flash.m_iTotalPattern) + ")" + (flash.CurrentIsTriggered() ? ", won" : "");
}

}  // namespace

std::vector<std::string> BingoConsole::Lines() {
    std::vector<std::string> lines;
    PBController* controller = engine::Object::FindObjectOfType<PBController>();
    if (!controller || !controller->isActiveAndEnabled()) return lines;
    const PatternBingoModel* live = PatternBingoModel::Current();
    const std::string title = BingoProtocol::GameTypeName(
        live ? live->TitleGameType() : static_cast<BingoProtocol::GameType>(controller->Title));
    std::string state = "game: " + title + ", state: " + StateText(controller->CurrentState());
    if (controller->CurrentState() == GameState::Idle && controller->Idle() && controller->Idle()->bIsArmed())
        state += " (buttons armed)";
    lines.push_back(state);
    if (const engine::AudioSource* music = controller->GameBgmAudio.Get(); music && music->isPlaying())
        lines.push_back("music: base game");
    // The shared jackpot's heart gauge where the host plays it, its logo bar otherwise.
    if (const engine::GameObject* heart = controller->m_HeartBuffer.Get(); heart && heart->activeInHierarchy()) {
        if (const auto* gauge = heart->GetComponent<HeartBufferControl>())
            lines.push_back(
                "heart gauge: " + std::to_string(static_cast<int32_t>(std::floor(gauge->CurrentBufferValue()))) + "%" +
                (gauge->IsFull() ? " (full)" : ""));
    } else if (const engine::GameObject* logo = controller->m_MysJackpotLogo.Get(); logo && logo->activeInHierarchy()) {
        lines.push_back("jackpot: logo bar");
    }
    if (!live) return lines;
    const PatternBingoModel& model = *live;

    // The meters as they stand on screen; the model's figures while no meter is there.
    const engine::GameObject* gui = controller->gui.Get();
    const CreditController* meters = gui ? gui->GetComponent<CreditController>() : nullptr;
    const int64_t bet = static_cast<int64_t>(model.iBet()) * model.iCardCount();
    lines.push_back("meters: credit " + Grouped(meters ? static_cast<int64_t>(meters->_credit) : model.TotalCredit()) +
                    ", bet " + Grouped(meters ? static_cast<int64_t>(meters->_bet) : bet) + " (" +
                    Grouped(model.iBet()) + " a card x " + std::to_string(model.iCardCount()) + " cards), win " +
                    Grouped(meters ? static_cast<int64_t>(meters->_win) : model.iAllWon()));
    // The credit of the host's last reply, which the meters count to: at rest the two agree.
    lines.push_back("game server: credit " + Grouped(static_cast<int64_t>(model.TotalCredit())));

    const auto& selected = model.ary_bSelectedCards();
    for (const auto& card : model.Cards()) {
        // A set of twenty cards plays its first four; the rest never come into play.
        if (card->ID() >= PatternBingoModel::kCardCount) continue;
        const size_t id = static_cast<size_t>(card->ID());
        lines.push_back(CardLine(*card, id < selected.size() && selected[id]));
    }
    // A title that names its card awards says which one plays over which card.
    for (const MainCardController* card : engine::Object::FindObjectsOfType<MainCardController>())
        if (const CardBigAwardEffect* effect = card->m_AwardEffect.Get())
            if (std::string award = effect->Describe(); !award.empty())
                lines.push_back("card " + std::to_string(card->iCardID + 1) + " " + award);
    const std::vector<int32_t>& balls = model.vec_iNormalBall();
    lines.push_back("balls: " + Numbers(balls, 0, balls.size()));
    // The dealt-ball list holds the thirty dealt balls only; the extra balls are the model's own.
    std::vector<int32_t> extras;
    for (const auto& ball : model.vec_cExtraBalls())
        if (ball.m_iBallNumber > 0) extras.push_back(ball.m_iBallNumber);
    if (!extras.empty()) lines.push_back("extra balls: " + Numbers(extras, 0, extras.size()));
    if (std::string multipliers = MultiplierLine(model); !multipliers.empty()) lines.push_back(multipliers);
    // The offer stands in the extra-ball phase only; after it the model keeps the last price.
    const GameState now = controller->CurrentState();
    const bool extraPhase = now == GameState::PlayExtraBall || now == GameState::WaitingForChooseWildBall;
    if (extraPhase && model.bCanPlayExtraBall())
        lines.push_back("extra ball offered: " + Grouped(model.iNextExtraBallCredit()) + " credits" +
                        (model.iNextExtraBallCredit() == 0 ? " (free)" : ""));
    BlackoutLines(model, lines);
    if (const engine::Transform* set = controller->transform()->Find("BallSet"))
        if (const auto* tray = set->gameObject()->GetComponent<BallController>()) {
            if (std::string line = tray->Describe(); !line.empty()) lines.push_back(line);
            // The pace the balls come at and the sound's loudness, as the panel's steps set them.
            lines.push_back("ball speed " + engine::NetFormat::ToString(tray->speed) + ", volume " +
                            engine::NetFormat::ToString(engine::AudioListener::volume()));
        }
    if (std::string figures = LargeCardFigures(); !figures.empty()) lines.push_back(figures);

    std::string prizes;
    for (const auto& pattern : model.Patterns()) {
        if (pattern.iPrize <= 0) continue;
        prizes += (prizes.empty() ? "" : ", ") + pattern.sName + " " +
                  Grouped(static_cast<int64_t>(pattern.iPrize) * model.iBet());
    }
    if (!prizes.empty()) lines.push_back("patterns: " + prizes);
    // The pays as the pattern panel writes them, label 0 first.
    if (const engine::GameObject* panel = controller->PatternIcon.Get())
        if (const auto* icons = panel->GetComponent<PatternIconController>()) {
            std::string labels;
            for (size_t k = 0; k < icons->prices.size(); ++k) {
                const engine::Transform* text = panel->transform()->Find("Pattern" + std::to_string(k) + "/Text");
                const auto* mesh = text ? text->gameObject()->GetComponent<engine::TextMesh>() : nullptr;
                if (mesh) labels += (labels.empty() ? "" : ", ") + mesh->text;
            }
            if (!labels.empty()) lines.push_back("pattern panel: " + labels);
        }
    for (const DoubleLineController* strokes : engine::Object::FindObjectsOfType<DoubleLineController>()) {
        const std::string rows = strokes->isActiveAndEnabled() ? strokes->Describe() : std::string();
        const auto* card = strokes->GetComponentInParent<MainCardController>();
        if (!rows.empty() && card)
            lines.push_back("two-line strokes: card " + std::to_string(card->iCardID + 1) + ", " + rows + " rows");
    }
    for (const PatternFlashController* flash : engine::Object::FindObjectsOfType<PatternFlashController>())
        if (std::string line = FlashLine(model, *flash); !line.empty()) lines.push_back(line);

    if (gui) {
        if (const auto* main = gui->GetComponent<Common::UIMainController>())
            if (const engine::GameObject* tip = main->m_TipCanNotBuyExtraBall.Get(); tip && tip->activeInHierarchy())
                lines.push_back("tip: press to play");
        if (engine::Transform* view = gui->transform()->Find("HelpView");
            view && view->gameObject()->activeInHierarchy())
            if (const auto* help = view->gameObject()->GetComponent<SymbolHelpController>()) {
                lines.push_back("help: page " + std::to_string(help->m_Index + 1) + " of " +
                                std::to_string(help->pageCount()));
                HelpButtonLines(*view->gameObject(), lines);
            }
        if (engine::Transform* under = gui->transform()->Find("UI_BoardUnder")) {
            ButtonLines(*controller, *under->gameObject(), under->gameObject()->GetComponent<ButtonController>(),
                        lines);
            DenomMenuLines(*under->gameObject(), model, lines);
        }
        if (controller->CurrentState() == GameState::WaitingForChooseWildBall && model.bTriggerWildBall())
            WildBallLines(lines);
        DialogLines(*gui, lines);
    }
    const auto* bonus = controller->CurrentState() == GameState::BonusEnter
                            ? dynamic_cast<const IBonusGameManager*>(controller->m_BonusManager.Get())
                            : nullptr;
    if (gui) AutoPlayLines(*gui, bonus ? bonus->AwaitedMove() : std::string(), lines);
    if (bonus) {
        if (std::string line = bonus->Describe(); !line.empty()) lines.push_back("bonus: " + line);
        for (std::string& line : bonus->ViewLines()) lines.push_back(std::move(line));
        if (std::string line = bonus->taps(); !line.empty()) lines.push_back(line);
    }
    return lines;
}

bool BingoConsole::RefusesTap(const engine::GameObject& target) {
    const auto* button = target.GetComponent<Common::SymbolButton>();
    if (!button || !CanTap(*button)) return false;
    const PBController* controller = engine::Object::FindObjectOfType<PBController>();
    const PatternBingoModel* model = PatternBingoModel::Current();
    if (!controller || !controller->isActiveAndEnabled() || !model) return false;
    // The auto button opens its menu or stops auto play itself; every other press goes through
    // the controller, which drops it while the game is locked.
    const bool own = button->message == ButtonMessage::AutoPlay || button->message == ButtonMessage::Stop;
    if (!own && (controller->bIsLock() || model->bIsLock())) return true;
    return !FlowTakes(*controller, *button);
}

void BingoConsole::Install() {
    CasinoApp::AddGameShownLines(&BingoConsole::Lines);
    // A tap the flow would drop says so, as `show` leaves the button out.
    auto& refused = CasinoApp::GameTapRefused();
    refused = [others = refused](const engine::GameObject& target) {
        return RefusesTap(target) || (others && others(target));
    };
}

}  // namespace Korvane::Bingo::Client
