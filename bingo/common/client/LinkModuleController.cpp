/*
 * Lights and hides the card markers as bingo notices arrive. Awake fills the marker slots that the
 * other methods index, OnEnable and OnDisable open and close the subscription, and OnNotify sends
 * each notice code to its handler. The handlers share two remembered card ids, which outlive the
 * markers being switched off. Card numbers pass through CheckCardRange before a slot is touched,
 * so an id of -1 or one past the layout lights nothing.
 */
#include "bingo/common/client/LinkModuleController.h"

#include "bingo/base/BingoNotice.h"
#include "bingo/base/PBCard.h"
#include "bingo/base/PBDebug.h"
#include "bingo/base/PBNotificationCenter.h"
#include "bingo/common/PatternBingoModel.h"
#include "bingo/common/client/UIDefine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/NetFormat.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

namespace Korvane::Bingo::Client {

ENGINE_TYPE(LinkModuleController, "Korvane.Bingo.Client.LinkModuleController") {
    using C = LinkModuleController;
    type.Base<engine::Behaviour>()
        .Field("mainCardFrame", &C::mainCardFrame)
        .Field("linkCount", &C::linkCount)
        .Field("dealtBallLinks", &C::dealtBallLinks)
        .Method("StandBy", &C::StandBy)
        .Method("StandByRemainMainCard", &C::StandByRemainMainCard);
}

namespace {
// Attach and Detach both walk this list, so a code added here is subscribed and released together;
// it also needs a case in OnNotify, which ignores unknown codes.
constexpr int32_t kCodes[] = {BingoNotice::CardSelected, BingoNotice::CardsInPlayChanged, BingoNotice::BallEntered};

int32_t CardCount() {
    const RIZori::PatternBingoModel* model = RIZori::PatternBingoModel::Current();
    // Without a model the count is 0, which OnCardsChanged treats like any count below five.
    return model ? model->iCardCount() : 0;
}

// A card id as a card's tap posts it (decimal text) or as a number.
std::optional<int32_t> CardIdOf(const engine::Any& data) {
    if (const int32_t* number = data.TryAs<int32_t>()) return *number;
    const std::string* text = data.TryAs<std::string>();
    int32_t id = 0;
    // Text must begin with a number: "12" gives 12, while "", "x" and a number too large for
    // int32_t give no id. Parsing stops at the first character that does not fit, so "12x" also
    // gives 12.
    if (!text || std::from_chars(text->data(), text->data() + text->size(), id).ec != std::errc()) return std::nullopt;
    return id;
}
}  // namespace

void LinkModuleController::Awake() {
    if (mainCardFrame) mainCardFrame->SetActive(false);
    // From here on the size of this vector, not linkCount, is the valid card range. A negative
    // linkCount gives an empty vector.
    m_ary_goLink.assign(static_cast<size_t>(std::max(linkCount, 0)), nullptr);
    int32_t found = 0;
    for (int32_t k = 0; k < static_cast<int32_t>(m_ary_goLink.size()); ++k) {
        engine::Transform* child =
            transform()->Find(engine::NetFormat::Format("{0}{1}", UIDefine::LINK_Object_Prefix, k));
        // A missing child leaves its slot null, so the other markers keep the index of their card;
        // code that reads a slot has to test it.
        if (!child) continue;
        m_ary_goLink[static_cast<size_t>(k)] = child->gameObject();
        child->gameObject()->SetActive(false);
        ++found;
    }
    if (found != linkCount)
        PBDebug::LogError(engine::NetFormat::Format("LinkModuleController get child fail , count:{0}", found));
}

void LinkModuleController::OnEnable() {
    for (int32_t code : kCodes) PBNotificationCenter::Instance().Attach(this, code);
}

void LinkModuleController::OnDisable() {
    for (int32_t code : kCodes) PBNotificationCenter::Instance().Detach(this, code);
}

// False for a card out of range and for a slot without a marker, so LitCards can ask about every
// slot.
bool LinkModuleController::IsLit(int32_t card) const {
    if (!CheckCardRange(card)) return false;
    const auto& link = m_ary_goLink[static_cast<size_t>(card)];
    return link && link->activeSelf();
}

std::vector<int32_t> LinkModuleController::LitCards() const {
    std::vector<int32_t> lit;
    for (int32_t card = 0; card < static_cast<int32_t>(m_ary_goLink.size()); ++card)
        if (IsLit(card)) lit.push_back(card);
    return lit;
}

// Adds one marker and leaves the others as they are; callers that want only this one lit call
// AllOff first.
void LinkModuleController::Show(int32_t card) {
    if (CheckCardRange(card))
        if (engine::GameObject* link = m_ary_goLink[static_cast<size_t>(card)].Get()) link->SetActive(true);
}

void LinkModuleController::AllOff() {
    for (const auto& link : m_ary_goLink)
        if (link) link->SetActive(false);
}

void LinkModuleController::OnNotify(const Notification& notify) {
    switch (notify.m_iMsgCode) {
        case BingoNotice::BallEntered:
            if (const int32_t* ball = notify.m_data.TryAs<int32_t>()) OnBallRanked(*ball);
            break;
        case BingoNotice::CardsInPlayChanged: OnCardsChanged(); break;
        case BingoNotice::CardSelected: OnCardSelected(notify); break;
        default: break;
    }
}

// An extra ball marks the three best cards; a dealt ball the first `dealtBallLinks` of them, and
// none while its ranking is not made yet.
void LinkModuleController::OnBallRanked(int32_t ballIndex) {
    const RIZori::PatternBingoModel* model = RIZori::PatternBingoModel::Current();
    const std::array<int32_t, 3>* rank = model ? model->QueryBestPossibleCardRank(ballIndex) : nullptr;
    if (!rank) return;
    const bool dealt = ballIndex < RIZori::PBCard::kDealtBalls;
    // Returning before AllOff leaves the markers and both ids as they were.
    if (dealt && rank->front() < 0) return;
    AllOff();
    // The rank has three entries, so the clamp keeps the loop inside it: a dealtBallLinks of 5
    // marks three cards, 2 marks the first two, and -1 marks none.
    const size_t marked = dealt ? static_cast<size_t>(std::clamp(dealtBallLinks, 0, 3)) : rank->size();
    for (size_t i = 0; i < marked; ++i) Show((*rank)[i]);
    // The best card becomes the main card even when no marker was lit for it.
    m_iFirstMainCardID = m_iCurrentCardID = rank->front();
}

// With four cards or fewer nothing is marked; in the many-card layout a main card that left the
// game hands the mark to the last card still in it.
void LinkModuleController::OnCardsChanged() {
    const int32_t count = CardCount();
    if (count < 5) {
        AllOff();
        if (mainCardFrame) mainCardFrame->SetActive(false);
    } else if (m_iCurrentCardID >= count) {
        // With card 7 current and six cards left, 7 >= 6 posts "5". This component is attached to
        // that notice too, so its own marker moves through OnCardSelected.
        PBNotificationCenter::Instance().PostNotification(this, BingoNotice::CardSelected, std::to_string(count - 1));
    }
}

void LinkModuleController::OnCardSelected(const Notification& notify) {
    const std::optional<int32_t> id = CardIdOf(notify.m_data);
    if (!id) return;
    // The ids are stored before the range check: with four markers, id 6 is remembered but the lit
    // markers stay unchanged.
    m_iCurrentCardID = m_iFirstMainCardID = *id;
    if (!CheckCardRange(*id)) return;
    AllOff();
    Show(*id);
}

// Clears only what is shown; the card ids stay, and StandByRemainMainCard relies on that to light
// the main card again.
void LinkModuleController::StandBy() {
    AllOff();
    if (mainCardFrame) mainCardFrame->SetActive(false);
}

// A new round keeps the main card of the many-card layout marked.
void LinkModuleController::StandByRemainMainCard() {
    StandBy();
    if (CardCount() >= 5 && m_iFirstMainCardID >= 0) Show(m_iFirstMainCardID);
}

}  // namespace Korvane::Bingo::Client
