/*
 * Runs the card area of the scene: it replaces placeholders with card copies, switches between the
 * four-card and the many-card layout, and leads the cards through balls, win presentations, wild
 * balls and recovery. With more than four cards, small cards show the results and up to three main
 * cards magnify chosen ones; otherwise the large cards do both. A ball passes through BallEnter,
 * then for wins Ready, ShowBallAndPattern, ShowBallAndPatternOver and ReadyOver, and
 * NormalBallOver closes the dealing. The one-to-bingo alert and the extra-ball music share the
 * stage, steered by the rules, the machine lock and a title's own music if there is one.
 */
#include "bingo/common/client/views/CardModuleController.h"

#include "bingo/base/BingoNotice.h"
#include "bingo/base/PBDebug.h"
#include "bingo/base/PBNotificationCenter.h"
#include "bingo/common/PatternBingoModel.h"
#include "bingo/common/PopupButton.h"
#include "bingo/common/TimmerStorage.h"
#include "bingo/common/client/PBController.h"
#include "bingo/common/client/views/BallController.h"
#include "bingo/common/client/views/IBallController.h"
#include "engine/assets/ValueConverters.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"

#include <fmt/format.h>
#include <algorithm>
#include <charconv>
#include <set>
#include <string>

ENGINE_ENUM(Korvane::Bingo::Client::LockSounds, "Korvane.Bingo.Client.LockSounds",
            {{0, "MuteBoth"}, {1, "MuteOwn"}, {2, "StopMusic"}, {3, "LeaveAlone"}});

ENGINE_TYPE(Korvane::Bingo::Client::CardModuleRules, "Korvane.Bingo.Client.CardModuleRules") {
    using R = Korvane::Bingo::Client::CardModuleRules;
    type.Field("presentedWinLightsIcon", &R::presentedWinLightsIcon)
        .Field("alertWaitsForExtraBallMusic", &R::alertWaitsForExtraBallMusic)
        .Field("cardCountLaysOutAgain", &R::cardCountLaysOutAgain)
        .Field("lockSounds", &R::lockSounds)
        .Field("cardPresentsEachWin", &R::cardPresentsEachWin)
        .Field("alertRestartsEachBall", &R::alertRestartsEachBall)
        .Field("oneMusicChannel", &R::oneMusicChannel)
        .Field("winEndTellsBallSetSqueeze", &R::winEndTellsBallSetSqueeze);
}

// The strings are the names by which messages reach these methods. SendExtraBallCredit has to be
// among them because NormalBallOver schedules it by name.
ENGINE_TYPE(Korvane::Bingo::Client::CardModuleController, "Korvane.Bingo.Client.CardModuleController") {
    using C = Korvane::Bingo::Client::CardModuleController;
    type.Base<engine::Behaviour>()
        .Field("Card_Main", &C::Card_Main)
        .Field("Card_L", &C::Card_L)
        .Field("Card_S", &C::Card_S)
        .Field("BallSet", &C::BallSet)
        .Field("decorations", &C::decorations)
        .Field("twentyCardsBackground", &C::twentyCardsBackground)
        .Field("rules", &C::rules)
        .Method("BallEnter", &C::BallEnter)
        .Method("Ready", &C::Ready)
        .Method("ShowBallAndPattern", &C::ShowBallAndPattern)
        .Method("ShowBallAndPatternOver", &C::ShowBallAndPatternOver)
        .Method("ClaimBlackout", &C::ClaimBlackout)
        .Method("Silent", &C::Silent)
        .Method("ReadyOver", &C::ReadyOver)
        .Method("NormalBallOver", &C::NormalBallOver)
        .Method("StandBy", &C::StandBy)
        .Method("ActiveCardCellAnimationSpeedToOne", &C::ActiveCardCellAnimationSpeedToOne)
        .Method("ShowWildBallSettlement", &C::ShowWildBallSettlement)
        .Method("ShowBonusEffectFinish", &C::ShowBonusEffectFinish)
        .Method("SendExtraBallCredit", &C::SendExtraBallCredit);
}

namespace Korvane::Bingo::Client {

using RIZori::PatternBingoModel;
using RIZori::PBCard;

namespace {

// The constant exists for its initialiser, which registers the rules record during static
// initialisation; nothing reads its value.
[[maybe_unused]] const bool kRecords = [] {
    engine::ValueConverters::RegisterRecord<CardModuleRules>();
    return true;
}();

constexpr int32_t kCards = 4;
// Ball indexes start at 0, so 30 balls are dealt and index 30 is the first extra ball.
constexpr int32_t kLastDealtBall = 29;
constexpr float kCloseAudioFade = 0.7f;

PatternBingoModel* Model() { return PatternBingoModel::Current(); }

// The card of a won-pattern entry of ball b, or -1 when the model lists none there.
bool WonEntry(const PatternBingoModel& model, int32_t b, int32_t k, int32_t& card, int32_t& pattern, int32_t& pay) {
    // The three lists run in parallel, and the card list decides whether entry k exists. On false
    // the output arguments keep the caller's values.
    const auto* cards = model.QueryWonCardID(b);
    if (!cards || cards->empty() || k < 0 || k >= static_cast<int32_t>(cards->size())) return false;
    card = (*cards)[static_cast<size_t>(k)];
    const auto* patterns = model.QueryWonPatternID(b);
    const auto* pays = model.QueryWonPatternPay(b);
    // A pattern list too short for k gives pattern -1, and a short pay list gives pay 0, while the
    // card still counts as found.
    pattern = patterns && k < static_cast<int32_t>(patterns->size())
                  ? static_cast<int32_t>((*patterns)[static_cast<size_t>(k)])
                  : -1;
    pay = pays && k < static_cast<int32_t>(pays->size()) ? (*pays)[static_cast<size_t>(k)] : 0;
    return true;
}

}  // namespace

// Ids outside 0 to 3 give null, so callers can pass an id straight from the model, including -1,
// and test the result.
MainCardController* CardModuleController::Card(int32_t id) const {
    return id >= 0 && id < kCards ? m_ary_cCard_L[static_cast<size_t>(id)].Get() : nullptr;
}

CardController* CardModuleController::SmallCard(int32_t id) const {
    return id >= 0 && id < kSmallCards ? m_ary_cCard_S[static_cast<size_t>(id)].Get() : nullptr;
}

MainCardController* CardModuleController::CardMainAlt(int32_t i) const {
    return i >= 0 && i < 2 ? m_cCardMainAlt[static_cast<size_t>(i)].Get() : nullptr;
}

// Place 0 is the main card itself, 1 the left and 2 the right one, in the order BuildCards stores
// them. A place may be empty.
MainCardController* CardModuleController::RankedMainCard(int32_t place) const {
    return place >= 0 && place < 3 ? m_ary_cCardMains[static_cast<size_t>(place)].Get() : nullptr;
}

// False without a model. The many-card branches rely on this when they use the model without a
// check of their own.
bool CardModuleController::ManyCards() const {
    PatternBingoModel* model = Model();
    return model && model->iCardCount() > kCards;
}

// The id is sent as text because ShowMainCard accepts a string payload.
void CardModuleController::PostCardID(int32_t code, int32_t id) {
    PBNotificationCenter::Instance().PostNotification(this, code, std::to_string(id));
}

namespace {

enum class Placeholder { Large, Small, Main };

// The card id below `count` at the end of a placeholder's name ("Card_S_2" -> 2), or -1.
int32_t PlaceholderID(const std::string& name, std::string_view prefix, int32_t count, std::string& rest) {
    // The text without the prefix stays in rest for the caller's log, even when no id results.
    rest = name;
    if (const size_t at = rest.find(prefix); at != std::string::npos) rest.erase(at, prefix.size());
    int32_t id = -1;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), id);
    // The number must use up the whole remainder: "Card_S_2" gives 2, but "Card_S_2b" leaves "2b"
    // and gives -1, as does an id equal to count.
    return error == std::errc() && end == rest.data() + rest.size() && id >= 0 && id < count ? id : -1;
}

}  // namespace

// Swaps the placeholders under the module for copies of the matching template and files those by
// card id. The placeholders are gathered first because the copies join the same parent under the
// same names and would otherwise be visited too.
void CardModuleController::BuildCards(engine::Transform* patterns) {
    std::vector<std::pair<engine::Transform*, Placeholder>> placeholders;
    for (int32_t i = 0; i < transform()->childCount(); ++i) {
        engine::Transform* child = transform()->GetChild(i);
        const std::string& name = child->gameObject()->name();
        const bool active = child->gameObject()->activeSelf();
        // A large-card placeholder counts even when inactive; small and main ones must be active,
        // so switching one off in the scene leaves that card out.
        if (name.find("Card_L") != std::string::npos)
            placeholders.emplace_back(child, Placeholder::Large);
        else if (active && name.find("Card_S") != std::string::npos)
            placeholders.emplace_back(child, Placeholder::Small);
        else if (active && name.find("Card_Main") != std::string::npos)
            placeholders.emplace_back(child, Placeholder::Main);
    }
    if (!Card_L)
        engine::Log::Error("CardModuleController",
                           "\"" + gameObject()->name() + "\" lacks its large-card template \"Card_L\"");
    // A fault of a template is told once, however many placeholders it serves.
    std::set<std::string> reported;
    // The set takes a message just once, so a second placeholder with the same fault adds no log
    // line.
    auto reportOnce = [&](const std::string& message) {
        if (reported.insert(message).second)
            engine::Log::Error("CardModuleController", "\"" + gameObject()->name() + "\": " + message);
    };
    auto templateName = [](Placeholder kind) {
        return kind == Placeholder::Large   ? "large-card template \"Card_L\""
               : kind == Placeholder::Small ? "small-card template \"Card_S\""
                                            : "main-card template \"Card_Main\"";
    };
    auto templateFor = [&](Placeholder kind) -> engine::GameObject* {
        engine::GameObject* found = kind == Placeholder::Large   ? Card_L.Get()
                                    : kind == Placeholder::Small ? Card_S.Get()
                                                                 : Card_Main.Get();
        // A missing large template is left out here because it has already been logged above.
        if (!found && kind != Placeholder::Large) reportOnce(std::string("lacks its ") + templateName(kind));
        return found;
    };
    engine::Transform* parent = transform()->parent();
    engine::GameObject* cardCamera = engine::GameObject::Find("CameraCard");
    // Copies of all three kinds; each is made under the module.
    size_t copies = 0;
    int32_t large = 0;
    for (const auto& [placeholder, kind] : placeholders) {
        const std::string name = placeholder->gameObject()->name();
        engine::GameObject* cardTemplate = templateFor(kind);
        if (!cardTemplate) continue;
        std::string rest;
        // Main cards carry no id in their name, so they get 0 merely to pass the check below; the
        // card they show is chosen later by SyncToMainCardByID.
        const int32_t id = kind == Placeholder::Large   ? PlaceholderID(name, "Card_L_", kCards, rest)
                           : kind == Placeholder::Small ? PlaceholderID(name, "Card_S_", kSmallCards, rest)
                                                        : 0;
        // A second placeholder for an id already filled is refused, so the first one in child
        // order keeps the place.
        const bool taken = (kind == Placeholder::Large && id >= 0 && m_ary_cCard_L[static_cast<size_t>(id)]) ||
                           (kind == Placeholder::Small && id >= 0 && m_ary_cCard_S[static_cast<size_t>(id)]);
        if (id < 0 || taken) {
            engine::Log::Error("CardModuleController",
                               "the placeholder \"" + name + "\" is not a card id 0 to " +
                                   std::to_string((kind == Placeholder::Small ? kSmallCards : kCards) - 1));
            // The refused placeholder stays in the scene and is not counted as a copy.
            continue;
        }
        engine::GameObject* copy = engine::Object::Instantiate(*cardTemplate, transform());
        copy->SetName(name);
        copy->transform()->SetLocalPosition(placeholder->localPosition());
        copy->transform()->SetLocalEulerAngles({0, 0, 0});
        // Must follow the placing above: the card records its current position as the origin to
        // which MoveBack returns it.
        copy->SendMessage("RecordPosition", engine::SendMessageOptions::DontRequireReceiver);
        // A copy without its controller is reported but still takes the placeholder's place; it is
        // just not filed under an id.
        const bool hasView = kind == Placeholder::Small ? copy->GetComponent<CardController>() != nullptr
                                                        : copy->GetComponent<MainCardController>() != nullptr;
        if (!hasView)
            reportOnce(std::string("its ") + templateName(kind) + " carries no " +
                       (kind == Placeholder::Small ? "CardController" : "MainCardController"));
        if (kind == Placeholder::Small) {
            if (CardController* card = copy->GetComponent<CardController>()) {
                card->iCardType = CardType::SmallCard;
                card->iCardID = id;
                m_ary_cCard_S[static_cast<size_t>(id)] = card;
                // Without a "CameraCard" object the cards are still built, and their touch camera
                // stays unset.
                if (engine::Camera* camera = cardCamera ? cardCamera->GetComponent<engine::Camera>() : nullptr) {
                    if (copy->transform()->Find("Card_S_Logo"))
                        card->logoTouchCamera = camera;
                    else
                        reportOnce("its small-card template \"Card_S\" lacks \"Card_S_Logo\"");
                }
            }
        } else if (MainCardController* card = copy->GetComponent<MainCardController>()) {
            if (patterns) card->PatternIcons = patterns->gameObject();
            // Large cards are filed by id and counted, since the module expects exactly four. Main
            // cards are told apart by name: the exact "Card_Main", or a name with "Left" or
            // "Right" in it.
            if (kind == Placeholder::Large) {
                card->iCardType = CardType::FourCard;
                card->iCardID = id;
                m_ary_cCard_L[static_cast<size_t>(id)] = card;
                ++large;
                for (auto* sub : copy->GetComponentsInChildren<Common::SymbolPopupSubButton>(true))
                    sub->buttonParent = parent;
                PBDebug::LogF("Large Index:{0}\tCardID:{1}", id, rest);
            } else {
                card->iCardType = CardType::MainCard;
                if (name == "Card_Main")
                    m_cCardMain = card;
                else if (name.find("Left") != std::string::npos)
                    m_cCardMainAlt[0] = card;
                else if (name.find("Right") != std::string::npos)
                    m_cCardMainAlt[1] = card;
            }
        }
        ++copies;
        engine::Object::DestroyImmediate(placeholder->gameObject());
    }
    // Filled after the loop so that the order is main, left, right whatever the order of the
    // children was.
    m_ary_cCardMains = {m_cCardMain, m_cCardMainAlt[0], m_cCardMainAlt[1]};
    PBDebug::LogF("CardModule instCells count:{0}", copies);
    if (large != kCards) PBDebug::LogErrorF("CardModuleController get Card_L controller fail. Count:{0}", large);
    // Without the template every large place would be missing, and that cause has been logged
    // already, so the places are named just when the template exists. If ids 1 and 3 are absent,
    // the text lists "Card_L_1", "Card_L_3".
    if (large != kCards && Card_L) {
        std::string missingPlaces;
        for (int32_t id = 0; id < kCards; ++id)
            if (!m_ary_cCard_L[static_cast<size_t>(id)])
                missingPlaces += fmt::format("{}\"Card_L_{}\"", missingPlaces.empty() ? "" : ", ", id);
        engine::Log::Error("CardModuleController",
                           "\"" + gameObject()->name() + "\" lacks the card places " + missingPlaces);
    }
}

// Builds the cards first, then looks up the ball set, the pattern icons, the clips and the
// extra-ball music. A missing part is logged and left empty, and later code tests for it before
// use.
void CardModuleController::Awake() {
    engine::Transform* parent = transform()->parent();
    engine::Transform* patterns = parent ? parent->Find("Patterns") : nullptr;
    BuildCards(patterns);
    // An object assigned in the scene wins over the search by name.
    m_cBallController = BallSet.Get() ? BallSet.Get() : engine::GameObject::Find("BallSet");
    if (!m_cBallController) PBDebug::LogError("Get Ball Controller fail");
    m_vec_iTempBestCard.clear();
    m_cPatterns = ViewRef<IPatternIconController>::On(patterns ? patterns->gameObject() : nullptr);
    m_Audio = GetComponent<engine::AudioSource>();
    animation_ = GetComponent<engine::Animation>();
    std::string missing;
    for (const char* clip : {"Idle", "Hide", "Expand"})
        if (!animation_ || !animation_->GetClip(clip))
            missing += (missing.empty() ? "\"" : ", \"") + std::string(clip) + "\"";
    if (!missing.empty())
        engine::Log::Error("CardModuleController", "\"" + gameObject()->name() + "\" lacks the clips " + missing);

    // The module's own child is preferred; the search through the whole scene is the fallback.
    engine::Transform* bgm = transform()->Find("BaseGameExtraBallBGM");
    engine::GameObject* bgmObject = bgm ? bgm->gameObject() : engine::GameObject::Find("BaseGameExtraBallBGM");
    // Another module's music stays with it.
    if (!bgm && bgmObject && bgmObject->GetComponentInParent<CardModuleController>()) bgmObject = nullptr;
    if (bgmObject) {
        m_ExtraBallBGM = bgmObject->GetComponent<engine::AudioSource>();
        // Moving the music under this module also marks it as taken: another module that finds it
        // by name sees a module among its parents and leaves it alone.
        bgmObject->transform()->SetParent(transform(), false);
        bgmObject->transform()->SetLocalPosition({0, 0, 0});
        m_ExtraBallTweenFloat = bgmObject->GetComponent<Common::CustomTweenFloat>();
        if (Common::CustomTweenFloat* tween = m_ExtraBallTweenFloat.Get())
            tween->m_UpdateMethod.Add(engine::Delegate<void(float)>([music = m_ExtraBallBGM](float volume) {
                if (engine::AudioSource* source = music.Get()) source->SetVolume(volume);
            }));
    }
    if (!m_ExtraBallBGM || !m_ExtraBallTweenFloat)
        engine::Log::Error(
            "CardModuleController",
            "\"" + gameObject()->name() + "\" lacks \"BaseGameExtraBallBGM\" with a sound and a float tween");
}

// Begins in the four-card layout with no card closed, since ids 0 to 3 all lie below the count of
// 4.
void CardModuleController::Start() {
    PBDebug::LogF("CardModule Start Card Count:{0}", kCards);
    SwitchLayout(kCards);
    CloseCardByCount(kCards);
    if (engine::Animation* clips = animation_.Get()) clips->Play();
}

void CardModuleController::OnEnable() {
    for (int32_t code : {BingoNotice::CardSelected, BingoNotice::CardsInPlayChanged, BingoNotice::BallsReady})
        PBNotificationCenter::Instance().Attach(this, code);
    // The flag keeps a repeated enable from adding the lock handler twice, which would run it
    // twice per change.
    if (!lockSubscribed_)
        PBController::OnMachineLockChanged().Add(
            engine::Delegate<void(bool)>::Bind(this, &CardModuleController::OnMachineLockChanged));
    lockSubscribed_ = true;
}

void CardModuleController::OnDisable() {
    for (int32_t code : {BingoNotice::CardSelected, BingoNotice::CardsInPlayChanged, BingoNotice::BallsReady})
        PBNotificationCenter::Instance().Detach(this, code);
    if (lockSubscribed_) PBController::OnMachineLockChanged().RemoveAllOf(this);
    lockSubscribed_ = false;
}

// Without a model a notification is dropped, so the cached card count and the cards stay as they
// were.
void CardModuleController::OnNotify(const Notification& notify) {
    PatternBingoModel* model = Model();
    if (!model) return;
    switch (notify.m_iMsgCode) {
        case BingoNotice::CardsInPlayChanged:
            m_iCardCount = model->iCardCount();
            // By this rule a new count rebuilds the layout and closes cards by number. Without it
            // the layout stays, and the large cards open or close by the model's selection, which
            // need not be the first ones.
            if (rules.cardCountLaysOutAgain) {
                SwitchLayout(m_iCardCount);
                CloseCardByCount(m_iCardCount);
                break;
            }
            for (int32_t i = 0; i < kCards; ++i)
                if (MainCardController* card = Card(i))
                    card->SetCloseCard(!model->ary_bSelectedCards()[static_cast<size_t>(i)]);
            break;
        case BingoNotice::BallsReady:
            Clean();
            // A new round starts without the mark that the one-to-bingo music has been played.
            lastPossible_ = false;
            break;
        case BingoNotice::CardSelected: ShowMainCard(notify); break;
        default: break;
    }
}

// Puts the card named by the notification on the main card, at the ball reached last.
void CardModuleController::ShowMainCard(const Notification& notify) {
    MainCardController* main = m_cCardMain.Get();
    PatternBingoModel* model = Model();
    if (!main || !model) return;
    const std::string* text = notify.m_data.TryAs<std::string>();
    int32_t id = -1;
    if (text) {
        const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), id);
        // Parsing "12x" stores 12 before it stops at the x, so the id is put back to -1 unless the
        // whole text was a number.
        if (error != std::errc() || end != text->data() + text->size()) id = -1;
    }
    if (id < 0) {
        engine::Log::Error("CardModuleController", "20001 names no card: \"" + (text ? *text : std::string()) + "\"");
        return;
    }
    // The card must be set before the scenario, because the scenario painted is that of the card
    // then held.
    main->SyncToMainCardByID(id);
    main->ShowScenario(currentBallSeq_);
    // A card picked while the player is choosing a wild ball gets its candidate display if it is
    // the suggested card and the suggestion has not been settled yet.
    if (PBController::iCurrentState() == GameState::WaitingForChooseWildBall &&
        id == model->iWildBestPossibleCardID() && showWildBall_)
        main->SwitchCandidateInfo(true);
}

void CardModuleController::SendToRoot(const char* message, const engine::Any& value) {
    transform()->root()->gameObject()->SendMessage(message, value, engine::SendMessageOptions::DontRequireReceiver);
}

void CardModuleController::PlayClip(const char* clip) {
    if (engine::Animation* clips = animation_.Get()) clips->Play(clip);
}

void CardModuleController::OnMachineLockChanged(bool locked) {
    engine::AudioSource* own = m_Audio.Get();
    engine::AudioSource* music = m_ExtraBallBGM.Get();
    switch (rules.lockSounds) {
        case LockSounds::LeaveAlone: return;
        case LockSounds::StopMusic:
            if (!locked) {
                // An unlock passes through the same test as a normal start, so outside the
                // extra-ball states the music stays silent.
                StartExtraBallBGM();
                return;
            }
            if (own) own->Stop();
            if (music) music->Stop();
            return;
        case LockSounds::MuteBoth:
        case LockSounds::MuteOwn:
            if (!own) return;
            own->mute = locked;
            // MuteBoth covers the extra-ball music as well; MuteOwn leaves that sound as it is.
            if (rules.lockSounds == LockSounds::MuteBoth && music) music->mute = locked;
            return;
    }
}

// Holds the music back under the StopMusic setting alone, when the machine is locked or the state
// is neither playing an extra ball nor choosing a wild ball. Under other settings the music may
// start at any time.
bool CardModuleController::ExtraBallMusicHeld() const {
    if (rules.lockSounds != LockSounds::StopMusic) return false;
    const GameState state = PBController::iCurrentState();
    return PBController::MachineLock() ||
           (state != GameState::PlayExtraBall && state != GameState::WaitingForChooseWildBall);
}

void CardModuleController::SetBet(int32_t iBet) {
    EachCard([iBet](MainCardController& card) { card.SetBet(iBet); });
}

void CardModuleController::ActiveCards() {
    EachCard([](MainCardController& card) { card.ActiveCard(); });
}

void CardModuleController::DeactiveCard() {
    EachCard([](MainCardController& card) { card.DeactiveCard(); });
}

void CardModuleController::ActiveCardCellAnimationSpeedToOne() {
    EachCard([](MainCardController& card) { card.ActiveCardCellAnimationSpeedToOne(); });
}

// The clip is chosen by the model's count, while the places of the cards follow the argument.
void CardModuleController::SwitchLayout(int32_t iCardCount) {
    PBDebug::LogF("SwitchLayout Card count:{0}", iCardCount);
    PatternBingoModel* model = Model();
    if (model && model->iCardCount() > kCards) {
        PBDebug::LogF("SwitchLayout iCardCount:{0}", iCardCount);
        engine::Animation* clips = animation_.Get();
        // Idle is rewound to its start and not played here.
        if (engine::AnimationState* idle = clips ? clips->GetState("Idle") : nullptr) idle->time = 0;
        PBDebug::LogF("Is playing Idle:{0}", clips && clips->IsPlaying("Idle"));
    } else {
        PlayClip("Hide");
    }
    Clean();
    // At 4 cards the large ones stand at their recorded places with the decorations on. At 5 they
    // are moved away, the decorations go off and the other background is drawn.
    const bool fourCards = iCardCount < 5;
    EachCard([fourCards](MainCardController& card) { card.MoveBack(fourCards); });
    if (engine::GameObject* shown = decorations.Get()) shown->SetActive(fourCards);
    for (const auto& background : twentyCardsBackground)
        if (engine::Renderer* renderer = background.Get()) renderer->SetEnabled(!fourCards);
}

// Ids count from 0, so a count of 3 closes large card 3, and a count of 10 closes small cards from
// id 10 up. One kind of card is touched per call.
void CardModuleController::CloseCardByCount(int32_t iCount) {
    if (iCount > kCards)
        EachSmallCard([iCount](CardController& card) { card.SetCloseCard(card.iCardID >= iCount); });
    else
        EachCard([iCount](MainCardController& card) { card.SetCloseCard(card.iCardID >= iCount); });
}

void CardModuleController::StandBy() {
    // The message goes down the hierarchy, so cells receive it without the module having to know
    // them.
    gameObject()->BroadcastMessage("SetState", engine::Any(CellState::None),
                                   engine::SendMessageOptions::DontRequireReceiver);
    PatternBingoModel* model = Model();
    if (!model || model->iCardCount() < 5)
        PlayClip("Hide");
    else if (animation_ && !animation_->IsPlaying("Idle"))
        PlayClip("Idle");
    Clean();
}

void CardModuleController::Clean() {
    EachCard([](MainCardController& card) {
        card.Init();
        card.Clean();
    });
}

void CardModuleController::MainCardsIdle() {
    if (animation_ && !animation_->IsPlaying("Idle")) PlayClip("Idle");
}

void CardModuleController::MainCardsExpend() { PlayClip("Expand"); }

// The ids are matched to the places main, left, right. A missing card is skipped without moving
// the others up.
void CardModuleController::ChangeMainCardsByID(const std::array<int32_t, 3>& ids, int32_t iBallIdx) {
    PBDebug::LogF("ChangeMainCardsByID ID:{0}, {1}, {2}, BallIdx:{3}", ids[0], ids[1], ids[2], iBallIdx);
    for (size_t i = 0; i < ids.size(); ++i)
        if (MainCardController* card = m_ary_cCardMains[i].Get()) {
            card->SyncToMainCardByID(ids[i]);
            card->ShowScenario(iBallIdx);
        }
}

// If the model has no ranking for this ball, the main cards keep what they show.
void CardModuleController::ShowRankedCards(int32_t iBallIdx) {
    PatternBingoModel* model = Model();
    if (const auto* ranked = model ? model->QueryBestPossibleCardRank(iBallIdx) : nullptr)
        ChangeMainCardsByID(*ranked, iBallIdx);
}

// Brings the suggested card to the front and sorts the other two by possible win. With {7, 2, 9}
// and best card 9 the swap gives {9, 2, 7}; if card 7 can win 40 and card 2 can win 10, the result
// is {9, 7, 2}. If the best card is 5, the list becomes {5, 7, 2} and card 9 drops out.
std::array<int32_t, 3> CardModuleController::WildBallCardRank(std::array<int32_t, 3> ranked, int32_t iBestCardID,
                                                              const std::function<int32_t(int32_t)>& totalPossible) {
    const auto at = std::find(ranked.begin(), ranked.end(), iBestCardID);
    if (at != ranked.end()) {
        std::iter_swap(ranked.begin(), at);
    } else {
        // The suggested card must be on show to carry its candidate frame.
        ranked = {iBestCardID, ranked[0], ranked[1]};
    }
    if (totalPossible(ranked[1]) < totalPossible(ranked[2])) std::swap(ranked[1], ranked[2]);
    return ranked;
}

void CardModuleController::LightWonIcons(int32_t iBallIdx) {
    PatternBingoModel* model = Model();
    if (!model || !m_cPatterns || iBallIdx < 0 || iBallIdx >= PBCard::kBalls) return;
    const auto& cards = model->Cards();
    // The loop is limited both by the cards in play and by the list's length, so a count larger
    // than the list reads nothing past its end.
    for (int32_t i = 0; i < model->iCardCount() && i < static_cast<int32_t>(cards.size()); ++i)
        for (int32_t id :
             cards[static_cast<size_t>(i)]->ary_cScenario()[static_cast<size_t>(iBallIdx)].vec_iWonPatternInfo())
            m_cPatterns->Toggle(id);
}

void CardModuleController::BallEnter(int32_t iBallIdx) {
    // Stored before anything is shown or sent, because ShowMainCard uses this index when a card is
    // selected later.
    currentBallSeq_ = iBallIdx;
    if (ManyCards())
        ShowBallOnManyCards(iBallIdx);
    else
        EachCard([iBallIdx](MainCardController& card) { card.ShowScenario(iBallIdx); });
    PatternBingoModel* model = Model();
    const auto* won = model ? model->QueryWonCardID(iBallIdx) : nullptr;
    // A ball without listed wins lights its icons at once. When wins are listed, the icons wait
    // for their presentation, and ReadyOver lights them.
    if (model && (!won || won->empty()) && m_iCardCount > 0) LightWonIcons(iBallIdx);
    SendToRoot("BallEnter", engine::Any(iBallIdx));
    // Comes after the cards have been updated, since the alert reads the one-to-bingo flags that
    // ShowScenario sets.
    TryToPlayOneToBingo(iBallIdx);
}

void CardModuleController::ShowBallOnManyCards(int32_t iBallIdx) {
    EachSmallCard([iBallIdx](CardController& card) { card.ShowScenario(iBallIdx); });
    PatternBingoModel* model = Model();
    // Up to index 28, or when no extra ball can be played, just the main card follows along. From
    // index 29 the ranked cards take over. The model is used unchecked because the caller has
    // tested ManyCards().
    if (iBallIdx < kLastDealtBall || !model->bCanPlayExtraBall()) {
        if (MainCardController* main = m_cCardMain.Get()) main->ShowScenario(iBallIdx);
        return;
    }
    const auto* won = model->QueryWonCardID(iBallIdx);
    // With a win to present, the ranking waits: ReadyOver shows it for an extra ball,
    // NormalBallOver after the dealing.
    if (won && !won->empty()) return;
    ShowRankedCards(iBallIdx);
    PBNotificationCenter::Instance().PostNotification(this, BingoNotice::BallEntered, iBallIdx);
}

// Asks the cards of the current layout, small or large. At the last ball the cards themselves
// answer no, since no further number can come.
bool CardModuleController::OneToBingoOnShownCards(int32_t iBallIdx) {
    bool oneToBingo = false;
    if (ManyCards())
        EachSmallCard([&](CardController& card) { oneToBingo = oneToBingo || card.isOneToBingo(iBallIdx); });
    else
        EachCard([&](MainCardController& card) { oneToBingo = oneToBingo || card.isOneToBingo(iBallIdx); });
    return oneToBingo;
}

// Records the result for FirstExtraBallMusic in any case. The alert itself starts here just when
// the extra-ball music has begun and the win presentation is over, so it does not cut into a
// running presentation.
bool CardModuleController::TitleOneToBingo(ITitleSounds& music, int32_t iBallIdx, bool isReadyOver) {
    oneToBingo_ = OneToBingoOnShownCards(iBallIdx);
    if (oneToBingo_ && playedExtraBallMusic_ && isReadyOver) {
        music.PlayMusic(TitleMusic::OneToBingo, true);
        lastPossible_ = true;
    }
    return oneToBingo_;
}

// Plays or ends the one-to-bingo alert after a ball and returns whether a shown card is one number
// away. A title with its own music takes over at the first line.
bool CardModuleController::TryToPlayOneToBingo(int32_t iBallIdx) {
    if (ITitleSounds* music = ITitleSounds::Music()) return TitleOneToBingo(*music, iBallIdx, false);
    const bool oneToBingo = OneToBingoOnShownCards(iBallIdx);
    if (rules.alertWaitsForExtraBallMusic) {
        oneToBingo_ = oneToBingo;
        // Before the extra-ball music has begun the result is just remembered; StartExtraBallBGM
        // then picks the alert or the music by it.
        if (!playedExtraBallMusic_) return oneToBingo;
    }
    engine::AudioSource* own = m_Audio.Get();
    engine::AudioSource* music = m_ExtraBallBGM.Get();
    if (rules.oneMusicChannel) {
        if (oneToBingo)
            PlayOnTheChannel(own, rules.alertRestartsEachBall);
        else if (own && own->isPlaying())
            PlayOnTheChannel(music, false);
        return oneToBingo;
    }
    if (oneToBingo) {
        // Without the restart rule an alert that is already sounding runs on instead of beginning
        // again at the next ball.
        if (own && (rules.alertRestartsEachBall || !own->isPlaying())) own->Play();
        if (music) music->Stop();
        if (Common::CustomTweenFloat* tween = m_ExtraBallTweenFloat.Get()) tween->RevertPlay(false);
    } else if (own && own->isPlaying()) {
        own->Stop();
        if (music) music->Play();
    }
    return oneToBingo;
}

void CardModuleController::Ready(int32_t iBallIdx) {
    PBDebug::LogF("Card Module recv Ready message. \t Ball Index:{0}", iBallIdx);
    if (engine::Transform* parent = transform()->parent())
        parent->gameObject()->SendMessage("OpenMaskScreen", engine::SendMessageOptions::DontRequireReceiver);
    // Begins the list of winning cards for this ball. ShowBallAndPattern fills it, and the two
    // closing steps use it to stop the blinking.
    m_vec_iTempBestCard.clear();
}

// Presents one win. The argument holds the ball index and the entry in that ball's list of wins:
// {31, 0} is the first win of ball 31. A shorter list or an unknown entry ends the call after the
// volume has been lowered.
void CardModuleController::ShowBallAndPattern(const std::vector<int32_t>& ballAndPattern) {
    if (ITitleSounds* music = ITitleSounds::Music())
        music->SetMusicVolume(0.1f);
    else if (engine::AudioSource* own = m_Audio.Get(); own && own->isPlaying())
        own->SetVolume(0.1f);
    PatternBingoModel* model = Model();
    if (!model || ballAndPattern.size() < 2) return;
    const int32_t b = ballAndPattern[0];
    int32_t c = -1, p = -1, pay = 0;
    if (!WonEntry(*model, b, ballAndPattern[1], c, p, pay)) return;
    m_vec_iTempBestCard.push_back(c);
    if (rules.presentedWinLightsIcon && m_cPatterns) m_cPatterns->Toggle(p);
    ClaimBlackout(ballAndPattern);
    if (p == model->BlackoutID())
        PBNotificationCenter::Instance().PostNotification(this, BingoNotice::SurroundSound, b < 30);
    if (ManyCards()) {
        EachRankedMainCard([b](MainCardController& card) { card.StopBingoAnimation(b); });
        if (CardController* card = SmallCard(c)) {
            // The blink pattern has to be set before the scenario: the small card starts its gold
            // animation just when its first cell is already blinking.
            card->SetiCurrentBlinkPatternID(p);
            card->ShowScenario(b);
        }
        if (b > kLastDealtBall) {
            // The win meter takes the extra ball's wins from the model at its ready-over.
            PBDebug::LogF("ShowBallAndPattern Ball index:{0} \t Pattern:{1} \t Pay:{2}", b, p, pay);
            return;
        }
        // For a dealt ball the main card shows the win as well, and its pay is announced to the
        // root at once.
        if (MainCardController* main = m_cCardMain.Get()) {
            main->SetiCurrentBlinkPatternID(p);
            main->ShowScenario(b);
        }
        // The notification comes back to this module, where ShowMainCard puts the winning card on
        // the main card.
        if (c != -1) PostCardID(BingoNotice::CardSelected, c);
        SendToRoot("ShowWonPatternPay", engine::Any(pay));
        return;
    }
    PBDebug::LogF("Four card. Best Card ID:{0} \t Pattern ID:{1}", c, p);
    if (MainCardController* card = Card(c)) {
        card->SetiCurrentBlinkPatternID(p);
        card->ShowScenario(b);
        if (rules.cardPresentsEachWin) card->ShowPattern(b, p);
    }
    SendToRoot("ShowWonPatternPay", engine::Any(pay));
}

// A card covered within the dealt balls claims the blackout jackpot, announced or not.
void CardModuleController::ClaimBlackout(const std::vector<int32_t>& ballAndPattern) {
    PatternBingoModel* model = Model();
    if (!model || ballAndPattern.size() < 2) return;
    const int32_t b = ballAndPattern[0];
    int32_t c = -1, p = -1, pay = 0;
    if (!WonEntry(*model, b, ballAndPattern[1], c, p, pay)) return;
    // Index 29 still claims the jackpot, index 30 no longer does.
    if (b <= kLastDealtBall && p == model->BlackoutID()) model->NormalBallHitBlackoutJackpot(c);
}

// Ends the presentation of one win, using the same two values as ShowBallAndPattern. The mask, the
// volume and the icons are left to ReadyOver.
void CardModuleController::ShowBallAndPatternOver(const std::vector<int32_t>& ballAndPattern) {
    PatternBingoModel* model = Model();
    if (!model || ballAndPattern.size() < 2) return;
    const int32_t b = ballAndPattern[0];
    int32_t c = -1, p = -1, pay = 0;
    if (!WonEntry(*model, b, ballAndPattern[1], c, p, pay)) return;
    if (ManyCards()) {
        // The list can hold several winners of this ball, so blinking stops on those presented
        // before as well as on the current one.
        for (int32_t id : m_vec_iTempBestCard)
            if (CardController* card = SmallCard(id)) card->SetbIsBlinkHitPattern(false);
        // On a small card this ends the gold animation and puts up the cover with the win figure.
        if (CardController* card = SmallCard(c)) card->StopBingoAnimation(b);
        EachRankedMainCard([b](MainCardController& card) {
            card.StopBingoAnimation(b);
            // The award effect runs until it is finished.
            card.FinishAwardEffect();
            card.SetbIsBlinkHitPattern(false);
            card.StandBy();
        });
        return;
    }
    for (int32_t id : m_vec_iTempBestCard)
        if (MainCardController* card = Card(id)) card->SetbIsBlinkHitPattern(false);
    if (MainCardController* card = Card(c)) {
        card->StopBingoAnimation(b);
        card->FinishAwardEffect();
        card->SetbIsBlinkHitPattern(false);
        card->StandBy();
    }
    // By this rule the ball set learns after a win whether a squeeze pattern is present. If its
    // controller is not found, nothing is sent.
    if (rules.winEndTellsBallSetSqueeze)
        if (engine::GameObject* set = m_cBallController.Get())
            if (const auto* balls = set->GetComponent<BallController>())
                set->SendMessage("SwitchReadyLuckyPunch", engine::Any(balls->HasSqueezePattern()),
                                 engine::SendMessageOptions::DontRequireReceiver);
}

// Closes the presentation of a whole ball: volume back, blinking off, ranked cards and icons
// brought up to date, the alert decided, and the root told last.
void CardModuleController::ReadyOver(int32_t iBallIdx) {
    // For a dealt ball the blocker stays up until the dealing has finished.
    if (iBallIdx > kLastDealtBall)
        if (engine::Transform* parent = transform()->parent())
            parent->gameObject()->SendMessage("CloseMaskScreen", engine::SendMessageOptions::DontRequireReceiver);
    PBDebug::LogF("Card Module recv Ready Over message. \t Ball Index:{0}", iBallIdx);
    ITitleSounds* music = ITitleSounds::Music();
    if (music)
        music->SetMusicVolume(1.0f);
    else if (engine::AudioSource* own = m_Audio.Get(); own && own->isPlaying())
        own->SetVolume(1.0f);
    if (ManyCards()) {
        // Covers a winner that ShowBallAndPatternOver did not reach; for the others it repeats a
        // step already done.
        for (int32_t id : m_vec_iTempBestCard)
            if (CardController* card = SmallCard(id)) card->SetbIsBlinkHitPattern(false);
        EachRankedMainCard([iBallIdx](MainCardController& card) {
            card.StopBingoAnimation(iBallIdx);
            card.SetbIsBlinkHitPattern(false);
            card.StandBy();
            card.ShowScenario(iBallIdx);
        });
        // Extra balls refresh the selection and the ranking here, since ShowBallOnManyCards held
        // them back for a ball with wins. Index 29 is left to NormalBallOver.
        if (iBallIdx > kLastDealtBall) {
            PatternBingoModel* model = Model();
            if (const PBCard* best = model ? model->cBestPossibleCard() : nullptr)
                PostCardID(BingoNotice::CardSelected, best->ID());
            ShowRankedCards(iBallIdx);
            PBNotificationCenter::Instance().PostNotification(this, BingoNotice::BallEntered, iBallIdx);
        }
    } else {
        for (int32_t id : m_vec_iTempBestCard)
            if (MainCardController* card = Card(id)) {
                card->SetbIsBlinkHitPattern(false);
                card->StandBy();
            }
    }
    if (iBallIdx > kLastDealtBall) {
        SendToRoot("ExtraBallReadyOver");
        SendToRoot("UpdateToCurrentCardWon");
    }
    LightWonIcons(iBallIdx);
    if (m_cPatterns) m_cPatterns->ToggleByShinging();
    // The title's music is told that the presentation is over, which is what lets the alert start;
    // the other calls pass false.
    if (music)
        TitleOneToBingo(*music, iBallIdx, true);
    else
        TryToPlayOneToBingo(iBallIdx);
    SendToRoot("ReadyOver", engine::Any(iBallIdx));
}

void CardModuleController::NormalBallOver() {
    PatternBingoModel* model = Model();
    if (!model) return;
    PBDebug::LogF("Card Module recv Normal ball over, Next Extra ball credit:{0}", model->iNextExtraBallCredit());
    // Sent before the credit is tested, so listeners learn that the dealing is over even when no
    // extra ball follows.
    PBNotificationCenter::Instance().PostNotification(this, BingoNotice::NormalBallsShown);
    // A negative credit means that none is offered; a credit of 0 goes on.
    if (model->iNextExtraBallCredit() < 0 || !model->bCanPlayExtraBall()) {
        PBDebug::LogF("Next Extra Ball Credit:{0}", model->iNextExtraBallCredit());
        return;
    }
    // Kept in a field because the delayed call below goes by name and carries no value.
    pendingExtraBallCredit_ = model->iNextExtraBallCredit();
    engine::Animation* clips = animation_.Get();
    auto expand = clips ? clips->GetClip("Expand") : nullptr;
    // The credit is sent after the length of the Expand clip, or with no delay when the clip is
    // missing.
    Invoke("SendExtraBallCredit", expand ? expand->length : 0.0f);
    if (ManyCards()) ShowRankedCardsAfterDealing();
}

void CardModuleController::ShowRankedCardsAfterDealing() {
    EachRankedMainCard([](MainCardController& card) {
        card.SetbIsBlinkHitPattern(false);
        card.StandBy();
    });
    ShowRankedCards(kLastDealtBall);
    PBNotificationCenter::Instance().PostNotification(this, BingoNotice::BallEntered, kLastDealtBall);
    const auto balls = ViewRef<IBallController>::On(m_cBallController.Get());
    const int32_t shown = balls ? balls->ballCount() : 0;
    // Expand plays just when the ball set shows exactly the number of dealt balls; at another
    // count the cards keep their clip and the count is logged.
    if (shown == PBCard::kDealtBalls)
        MainCardsExpend();
    else
        PBDebug::LogF("Play Expand at ball : {}", shown);
    SendToRoot("UpdateToCurrentCardWon");
}

void CardModuleController::SendExtraBallCredit() {
    // The unsigned cast keeps the value because NormalBallOver stores no negative credit.
    if (engine::GameObject* balls = m_cBallController.Get())
        balls->SendMessage("SetExtraBallCredit", engine::Any(static_cast<uint32_t>(pendingExtraBallCredit_)),
                           engine::SendMessageOptions::DontRequireReceiver);
}

namespace {
bool NextBallSqueezed() {
    const PatternBingoModel* model = Model();
    // Looks one past the current ball, since the music has to be chosen before that ball comes.
    return model && model->QueryExtraSqueeze(model->iCurrentTotalBallIdx() + 1);
}
}  // namespace

// Decides the first music of the extra balls, once until CloseAudio resets the flag. True means
// that the alert has been started and the caller must not start other music over it.
bool CardModuleController::FirstExtraBallMusic(ITitleSounds& music) {
    if (playedExtraBallMusic_) return false;
    playedExtraBallMusic_ = true;
    if (!oneToBingo_) return false;
    music.FadeInMusic(TitleMusic::OneToBingo, true);
    lastPossible_ = true;
    return true;
}

// Starts the music of the extra balls, or the alert in its place when a card is one number away.
// It is also the way back after an unlock, so it can run several times in one phase.
void CardModuleController::StartExtraBallBGM() {
    if (ExtraBallMusicHeld()) return;
    if (ITitleSounds* music = ITitleSounds::Music()) {
        if (FirstExtraBallMusic(*music)) return;
        // A squeezed ball brings its own music with the dancer's stage.
        if (!NextBallSqueezed()) music->PlayMusic(TitleMusic::ExtraBalls, true);
        return;
    }
    if (rules.alertWaitsForExtraBallMusic) {
        engine::AudioSource* own = m_Audio.Get();
        // The first start in a phase is the moment at which an alert held back by
        // TryToPlayOneToBingo may sound.
        if (!playedExtraBallMusic_) {
            playedExtraBallMusic_ = true;
            if (oneToBingo_) {
                if (own) own->Play();
                return;
            }
        }
        // The alert already playing (the state entered again after a wild ball) keeps the stage:
        // the two loops never sound together.
        if (own && own->isPlaying()) return;
        engine::AudioSource* music = m_ExtraBallBGM.Get();
        if (music && !music->isPlaying()) music->Play();
        // The tween drives the music's volume through the callback added in Awake.
        if (Common::CustomTweenFloat* tween = m_ExtraBallTweenFloat.Get()) tween->Play(false);
        return;
    }
    if (rules.oneMusicChannel) {
        PlayOnTheChannel(m_ExtraBallBGM.Get(), false);
        return;
    }
    if (engine::AudioSource* music = m_ExtraBallBGM.Get()) music->Play();
    if (Common::CustomTweenFloat* tween = m_ExtraBallTweenFloat.Get()) tween->Play(false);
}

// Keeps the two sounds on one channel: the other is stopped before this one plays. Without a track
// nothing is stopped either.
void CardModuleController::PlayOnTheChannel(engine::AudioSource* track, bool restart) {
    if (!track) return;
    for (engine::AudioSource* other : {m_Audio.Get(), m_ExtraBallBGM.Get()})
        if (other && other != track) other->Stop();
    // The volume is reset because a win presentation may have left the track at 0.1.
    track->SetVolume(1.0f);
    // A track already sounding runs on unless it starts over.
    if (restart || !track->isPlaying()) track->Play();
}

void CardModuleController::EnterExtraBalls(int32_t iLastBall) {
    // Where the title plays the music, or the alert waits for the music, the music itself minds a
    // card one from bingo.
    if (ITitleSounds::Music() || rules.alertWaitsForExtraBallMusic)
        StartExtraBallBGM();
    else
        ICardModuleController::EnterExtraBalls(iLastBall);
}

// Picks the music for a round restored in its extra balls; without a title's own music it does
// nothing. If the next ball is squeezed, a waiting alert goes first and otherwise the
// after-squeeze music plays.
void CardModuleController::StartExtraBallByRecover() {
    ITitleSounds* music = ITitleSounds::Music();
    if (!music) return;
    if (!NextBallSqueezed()) {
        music->PlayMusic(TitleMusic::ExtraBalls, true);
        return;
    }
    if (!FirstExtraBallMusic(*music)) music->PlayMusic(TitleMusic::AfterSqueeze, true);
}

// Silences the module's sounds or brings them back, by one of three ways: the title's music is
// paused, the single channel is stopped and remembered, or the volumes are changed while the
// sources keep running.
void CardModuleController::Silent(bool silent) {
    if (ITitleSounds* music = ITitleSounds::Music()) {
        music->PauseMusic(silent);
        return;
    }
    engine::AudioSource* own = m_Audio.Get();
    engine::AudioSource* music = m_ExtraBallBGM.Get();
    if (rules.oneMusicChannel) {
        SilenceTheChannel(silent, own, music);
        return;
    }
    Common::CustomTweenFloat* tween = m_ExtraBallTweenFloat.Get();
    if (own && own->isPlaying()) {
        own->SetVolume(silent ? 0.0f : 1.0f);
        // While the alert sounds the music stays at 0 in both directions, so ending the silence
        // does not mix the two.
        if (music) music->SetVolume(0);
    } else if (silent) {
        if (tween) tween->RevertPlay(false);
    } else if (tween && music && music->volume() <= 0.2f) {
        tween->Play(false);
    }
}

void CardModuleController::SilenceTheChannel(bool silent, engine::AudioSource* own, engine::AudioSource* music) {
    const auto sounding = [&]() -> engine::AudioSource* {
        if (own && own->isPlaying()) return own;
        return music && music->isPlaying() ? music : nullptr;
    };
    if (silent) {
        // A second call for silence finds nothing sounding and leaves the remembered track in
        // place.
        if (engine::AudioSource* track = sounding()) {
            track->Stop();
            silencedTrack_ = track;
        }
        return;
    }
    // Only what the silence stopped comes back, and only while the phase's music may sound.
    engine::AudioSource* track = silencedTrack_.Get();
    // Cleared before the restart, so ending the silence twice does not start the track a second
    // time.
    silencedTrack_ = {};
    if (track && !sounding() && !ExtraBallMusicHeld()) PlayOnTheChannel(track, false);
}

// Ends the music of a phase and resets the alert's state so that the next phase decides afresh.
// Two separate sources fade out; a single channel or a title's music stops at once.
void CardModuleController::CloseAudio() {
    if (ITitleSounds* music = ITitleSounds::Music()) {
        playedExtraBallMusic_ = oneToBingo_ = false;
        music->StopMusic();
        return;
    }
    playedExtraBallMusic_ = oneToBingo_ = false;
    // Forgetting the silenced track keeps a later end of silence from bringing back music of a
    // closed phase.
    silencedTrack_ = {};
    if (rules.oneMusicChannel) {
        for (engine::AudioSource* source : {m_Audio.Get(), m_ExtraBallBGM.Get()})
            if (source) source->Stop();
        return;
    }
    // The tween is switched off first, since it writes the same volume as the closing fade and the
    // two would work against each other.
    if (Common::CustomTweenFloat* tween = m_ExtraBallTweenFloat.Get()) tween->SetEnabled(false);
    const std::array<engine::Ref<engine::AudioSource>, 2> sounds{m_Audio, m_ExtraBallBGM};
    for (size_t i = 0; i < sounds.size(); ++i) {
        engine::AudioSource* source = sounds[i].Get();
        if (!source) continue;
        Common::CustomTweenFloat* fade = closeFades_[i].Get();
        // A fade is made once per sound and then reused, so repeated closing does not pile up
        // objects or callbacks.
        if (!fade) {
            fade = CreateCloseFade(sounds[i]);
            closeFades_[i] = fade;
        }
        // Starting from the present volume avoids a jump: a track at 0.1 fades from 0.1, not from
        // full volume.
        fade->m_OriginValue = source->volume();
        fade->Play(false);
    }
}

// A fade of the sound's volume to silence that then stops it; kept under "TimmerStorage".
Common::CustomTweenFloat* CardModuleController::CreateCloseFade(const engine::Ref<engine::AudioSource>& sound) {
    auto* fade = Common::CreateUnderTimmerStorage("CustomTweenFloat")->AddComponent<Common::CustomTweenFloat>();
    fade->m_TargetValue = 0.0f;
    fade->m_LimitTime = kCloseAudioFade;
    // Both callbacks hold the sound and not the module, because the fade lives outside the
    // module's hierarchy.
    fade->m_UpdateMethod.Add([sound](float volume) {
        if (engine::AudioSource* s = sound.Get()) s->SetVolume(volume);
    });
    fade->m_FinishMethod.Add([sound] {
        if (engine::AudioSource* s = sound.Get()) s->Stop();
    });
    return fade;
}

// The fades are kept under "TimmerStorage" and would not go with the module's own children, so
// they are destroyed here.
void CardModuleController::OnDestroy() {
    for (const engine::Ref<Common::CustomTweenFloat>& fade : closeFades_)
        if (Common::CustomTweenFloat* tween = fade.Get()) engine::Object::Destroy(tween->gameObject());
}

void CardModuleController::SetWildBallBestCardIDAndNumber(int32_t iBestCardID, int32_t iPossibleCandidate) {
    if (ManyCards())
        SetWildBallOnManyCards(iBestCardID, iPossibleCandidate);
    else
        EachCard(
            [&](MainCardController& card) { card.SetWildBallBestCardIDAndNumber(iBestCardID, iPossibleCandidate); });
    // From now until the settlement, ShowMainCard may show the candidate display on the suggested
    // card.
    showWildBall_ = true;
}

void CardModuleController::SetWildBallOnManyCards(int32_t iBestCardID, int32_t iPossibleCandidate) {
    PatternBingoModel* model = Model();
    const int32_t ball = model->iCurrentTotalBallIdx();
    const auto* ranked = model->QueryBestPossibleCardRank(ball);
    // Without a ranking the suggested card fills all three places.
    const std::array<int32_t, 3> current =
        ranked ? *ranked : std::array<int32_t, 3>{iBestCardID, iBestCardID, iBestCardID};
    // A suggested card outside the ranking is also selected, so the main card turns to it.
    if (std::find(current.begin(), current.end(), iBestCardID) == current.end())
        PostCardID(BingoNotice::CardSelected, iBestCardID);
    const auto& cards = model->Cards();
    const std::array<int32_t, 3> ids = WildBallCardRank(current, iBestCardID, [&cards](int32_t id) {
        // An id outside the card list counts as 0, so it sorts behind a card with something to
        // win.
        return id >= 0 && id < static_cast<int32_t>(cards.size()) ? cards[static_cast<size_t>(id)]->iTotalPossible()
                                                                  : 0;
    });
    for (size_t i = 0; i < ids.size(); ++i) PBDebug::LogF("Show wild ball ary_iBestCardID[{0}]:{1}", i, ids[i]);
    PBDebug::LogF("iCurrentTotalBallIdx:{0}", ball);
    ChangeMainCardsByID(ids, ball);
    EachRankedMainCard(
        [&](MainCardController& card) { card.SetWildBallBestCardIDAndNumber(iBestCardID, iPossibleCandidate); });
}

// Hides the candidate frames on large and ranked cards alike, whichever layout set them, and ends
// the suggestion.
void CardModuleController::ShowWildBallSettlement() {
    EachCard([](MainCardController& card) { card.ToogleCandidateFrameVisible(false); });
    EachRankedMainCard([](MainCardController& card) { card.ToogleCandidateFrameVisible(false); });
    showWildBall_ = false;
}

// Restores the cards at the given ball after an interruption. The cards recover first, because the
// alert at the end reads the one-to-bingo flags they set.
void CardModuleController::RecoverData(int32_t iBallIdx, RIZori::RecoverType iRecoverType) {
    currentBallSeq_ = iBallIdx;
    const bool extraBalls =
        iRecoverType == RIZori::RecoverType::ExtraBall || iRecoverType == RIZori::RecoverType::WildBall;
    if (ManyCards()) {
        EachSmallCard([iBallIdx](CardController& card) { card.RecoverData(iBallIdx); });
        // Within the extra or wild balls the ranked cards come back expanded; in an earlier phase
        // just the best card is selected. The model needs no check there, as ManyCards() has
        // confirmed it.
        if (extraBalls) {
            ShowRankedCards(iBallIdx);
            PBNotificationCenter::Instance().PostNotification(this, BingoNotice::BallEntered, iBallIdx);
            MainCardsExpend();
        } else if (const PBCard* best = Model()->cBestPossibleCard()) {
            PostCardID(BingoNotice::CardSelected, best->ID());
        }
    } else {
        EachCard([iBallIdx](MainCardController& card) { card.RecoverData(iBallIdx); });
    }
    // The alert is tried for extra and wild balls alone; a round restored earlier stays without
    // it.
    if (extraBalls) TryToPlayOneToBingo(iBallIdx);
}

// Without a model the answer is true, which makes ShowTheBonusCard refuse the card.
bool CardModuleController::NotBonusCardID(int32_t iCardID) const {
    PatternBingoModel* model = Model();
    if (!model) return true;
    const std::vector<int32_t> ids = model->GetBonusCardIDsSequence();
    return std::find(ids.begin(), ids.end(), iCardID) == ids.end();
}

void CardModuleController::ShowTheBonusCard(int32_t r_iCardID) {
    if (r_iCardID < 0 || r_iCardID >= kCards || NotBonusCardID(r_iCardID)) return;
    // Listeners hear of the effect before the card starts it, and they are told even if the large
    // card is absent.
    BeginShowCardBonusEffect.Invoke(this, ShowCardBonusEffectArg{r_iCardID});
    if (MainCardController* card = Card(r_iCardID)) card->BeginShowBonusEffect();
}

// Passes the end of a card's bonus effect on to the listeners, with the id as received.
void CardModuleController::ShowBonusEffectFinish(int32_t iCardID) {
    PBDebug::LogF("ShowBonusEffectFinish id:{0}", iCardID);
    ShowCardBonusEffectFinish.Invoke(this, ShowCardBonusEffectArg{iCardID});
}

// An id without a large card is ignored; unlike the start, this does not ask whether the card has
// a bonus.
void CardModuleController::CancelBonusEffect(int32_t r_iCardID) {
    if (MainCardController* card = Card(r_iCardID)) card->CancelBonusEffect();
}

}  // namespace Korvane::Bingo::Client
