/*
 * Shows the possible win and the won amount once the dealt balls are over. When the normal balls
 * are shown and an extra ball can be played, OnNotify fills a record and sends it to the parent
 * object as HU_Number. This class's own HU_Number takes such a record, hides the frames or picks
 * the layout by card count, chooses the level clip and writes the figures. Hiding and choosing a
 * level happen there only between NormalBallOver and StandBy.
 */
#include "bingo/common/client/views/FrameController.h"

#include "bingo/base/BingoNotice.h"
#include "bingo/base/PBDebug.h"
#include "bingo/base/PBNotificationCenter.h"
#include "bingo/base/ProtocolFields.h"
#include "bingo/common/PatternBingoModel.h"
#include "bingo/common/client/views/IBallController.h"
#include "bingo/common/client/views/ViewRef.h"
#include "engine/anim/Animation.h"
#include "engine/assets/ValueConverters.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"

#include <optional>
#include <string>

ENGINE_TYPE(Korvane::Bingo::Client::FrameRules, "Korvane.Bingo.Client.FrameRules") {
    using R = Korvane::Bingo::Client::FrameRules;
    type.Field("manyCardFramesAlways", &R::manyCardFramesAlways).Field("showsPossibleLevel", &R::showsPossibleLevel);
}

ENGINE_TYPE(Korvane::Bingo::Client::FrameController, "Korvane.Bingo.Client.FrameController") {
    using C = Korvane::Bingo::Client::FrameController;
    type.Base<engine::Behaviour>()
        .Field("m_ary_goWonAndPossible_20", &C::m_ary_goWonAndPossible_20)
        .Field("m_ary_goWonAndPossible_4", &C::m_ary_goWonAndPossible_4)
        .Field("betPossibleRatioLevels", &C::betPossibleRatioLevels)
        .Field("rules", &C::rules)
        .Method("HU_Number", &C::HU_Number)
        .Method("NormalBallOver", &C::NormalBallOver)
        .Method("StandBy", &C::StandBy)
        .Method("CashOut", &C::CashOut)
        .Method("Hide", &C::Hide);
}

namespace Korvane::Bingo::Client {

using RIZori::PatternBingoModel;

namespace {

// Runs during static initialisation for its side effect, registering the record converter of
// FrameRules; the variable itself is not read.
[[maybe_unused]] const bool kFrameRecords = [] {
    engine::ValueConverters::RegisterRecord<FrameRules>();
    return true;
}();

// OnEnable and OnDisable walk the same list, so a code added here is both attached and detached.
constexpr int32_t kCodes[] = {BingoNotice::CardsInPlayChanged, BingoNotice::NormalBallsShown, BingoNotice::BetChanged};

PatternBingoModel* Model() { return PatternBingoModel::Current(); }

// A boxed number of the credit record, whatever its width.
std::optional<int64_t> Number(const engine::Any& value) {
    // Each width is tried by its exact type; other content yields no value, which the callers turn
    // into 0.
    if (const auto* v = value.TryAs<int32_t>()) return *v;
    if (const auto* v = value.TryAs<uint32_t>()) return *v;
    if (const auto* v = value.TryAs<int64_t>()) return *v;
    if (const auto* v = value.TryAs<uint64_t>()) return static_cast<int64_t>(*v);
    return std::nullopt;
}

engine::GameObject* Element(const std::vector<engine::Ref<engine::GameObject>>& frames, size_t i) {
    return i < frames.size() ? frames[i].Get() : nullptr;
}

}  // namespace

void FrameController::Awake() {
    for (uint8_t key : {ProtocolFields::uiCredit, ProtocolFields::uiBet, ProtocolFields::uiWin,
                        ProtocolFields::uiPossible, ProtocolFields::uiCardWin, ProtocolFields::uiLoan})
        m_dic_CreditInfo.Set(key, engine::Any(int32_t{0}));
    // Without a Bet child the reference stays empty and BetChanged does nothing.
    if (engine::Transform* bet = transform()->Find("Bet"))
        m_tmCardBet = bet->gameObject()->GetComponent<engine::TextMesh>();
    Hide();
}

void FrameController::OnEnable() {
    for (int32_t code : kCodes) PBNotificationCenter::Instance().Attach(this, code);
}

void FrameController::OnDisable() {
    for (int32_t code : kCodes) PBNotificationCenter::Instance().Detach(this, code);
}

void FrameController::OnNotify(const Notification& notify) {
    PatternBingoModel* model = Model();
    if (!model) return;
    switch (notify.m_iMsgCode) {
        case BingoNotice::CardsInPlayChanged:
            SwitchLayoutByCount(model->iCardCount());
            // Must follow the switch, which has just activated one layout; both then stay hidden
            // until a later switch.
            Hide();
            break;
        case BingoNotice::NormalBallsShown: {
            if (!model->bCanPlayExtraBall()) break;
            m_dic_CreditInfo.Set(ProtocolFields::uiPossible, engine::Any(model->iAllPossible()));
            m_dic_CreditInfo.Set(ProtocolFields::uiCardWin, engine::Any(model->iAllWon()));
            SwitchLayoutByCount(model->iCardCount());
            // Awake seeded these two with 0 and nothing in this class updates them; left in, the
            // record would report a credit and a bet of 0.
            m_dic_CreditInfo.Remove(ProtocolFields::uiCredit);
            m_dic_CreditInfo.Remove(ProtocolFields::uiBet);
            if (engine::Transform* parent = transform()->parent()) {
                if (recordArgument_.Is<MessageDictionary>())
                    recordArgument_.As<MessageDictionary>() = m_dic_CreditInfo;
                else
                    recordArgument_ = engine::Any(m_dic_CreditInfo);
                parent->gameObject()->SendMessage("HU_Number", recordArgument_,
                                                  engine::SendMessageOptions::DontRequireReceiver);
            }
            break;
        }
        case BingoNotice::BetChanged:
            if (engine::TextMesh* bet = m_tmCardBet.Get())
                bet->gameObject()->SendMessage("ChangeValue", engine::Any(model->iBet()),
                                               engine::SendMessageOptions::DontRequireReceiver);
            break;
        default: break;
    }
}

void FrameController::HU_Number(const MessageDictionary& record) {
    level_ = 0;
    const engine::Any* possible = record.Find(ProtocolFields::uiPossible);
    // Before NormalBallOver, or for a record without a possible win, the frames are neither hidden
    // nor switched: a frame already active plays level 0 and the figures are written.
    if (m_bNormalBallOver && possible) {
        const int64_t value = Number(*possible).value_or(0);
        PBDebug::LogF("Frame HU_Number Possible: {}", value);
        const engine::Transform* balls = transform()->root()->Find("BallSet");
        const auto ballSet = ViewRef<IBallController>::On(balls ? balls->gameObject() : nullptr);
        // With nothing to win, no ball set or fewer than 30 balls, both layouts hide and the
        // figures keep their old text.
        if (value == 0 || !ballSet || ballSet->ballCount() < 30) {
            Hide();
            return;
        }
        PatternBingoModel* model = Model();
        if (model) SwitchLayoutByCount(model->iCardCount());
        if (!rules.showsPossibleLevel) {
            ShowFigures(record);
            return;
        }
        // The model's bet, not the meter's text, which may be counting or formatted.
        const int64_t bet = model ? model->iBet() : 0;
        // Single precision, as the thresholds are, so a ratio equal to a threshold is not below it.
        const float ratio = value >= 1 ? static_cast<float>(bet) / static_cast<float>(value) : 1.0f;
        // A missing threshold counts as 0, and a ratio of 0 or more is never below it, so that
        // level drops out.
        const float first = betPossibleRatioLevels.size() > 0 ? betPossibleRatioLevels[0] : 0.0f;
        const float second = betPossibleRatioLevels.size() > 1 ? betPossibleRatioLevels[1] : 0.0f;
        // With the default thresholds a bet of 5 against 1000 is 0.005, level 2; 50 gives 0.05,
        // level 1; 500 gives 0.5, level 0.
        level_ = ratio < first ? 2 : ratio < second ? 1 : 0;
    }
    // The first set is preferred only while its frame is active, so the clip plays in the layout
    // on display.
    engine::GameObject* frame = Element(m_ary_goWonAndPossible_20, 0);
    if (!frame || !frame->activeSelf()) frame = Element(m_ary_goWonAndPossible_4, 0);
    if (rules.showsPossibleLevel && frame && frame->activeSelf())
        if (auto* clips = frame->GetComponent<engine::Animation>())
            clips->Play("PossibleLevel" + std::to_string(level_));
    ShowFigures(record);
}

void FrameController::ShowFigures(const MessageDictionary& record) {
    if (const engine::Any* possible = record.Find(ProtocolFields::uiPossible)) ShowText(0, *possible);
    if (const engine::Any* won = record.Find(ProtocolFields::uiCardWin)) ShowText(1, *won);
}

// Writes the hidden layout too, so a later switch shows the same figures. A missing frame, Text
// child or mesh is skipped.
void FrameController::ShowText(int32_t element, const engine::Any& value) {
    const std::string text = std::to_string(Number(value).value_or(0));
    for (const auto* layout : {&m_ary_goWonAndPossible_20, &m_ary_goWonAndPossible_4})
        if (engine::GameObject* frame = Element(*layout, static_cast<size_t>(element)))
            if (engine::Transform* child = frame->transform()->Find("Text"))
                if (auto* mesh = child->gameObject()->GetComponent<engine::TextMesh>()) mesh->text = text;
}

void FrameController::StandBy() {
    Hide();
    if (engine::Transform* parent = transform()->parent())
        if (engine::Transform* loan = parent->Find("DiaplayLoan"))
            if (auto* clips = loan->gameObject()->GetComponent<engine::Animation>()) clips->Play("Idle");
    // From here HU_Number leaves visibility alone until NormalBallOver sets the flag again.
    m_bNormalBallOver = false;
}

// Changes visibility only: level_ and the dealt-balls flag keep their values.
void FrameController::Hide() {
    for (const auto* layout : {&m_ary_goWonAndPossible_20, &m_ary_goWonAndPossible_4})
        for (const auto& frame : *layout)
            if (engine::GameObject* object = frame.Get()) object->SetActive(false);
}

// Five cards activate the first set and four the second, unless the rules force the first for any
// count. The other set is switched off in the same call, so the two do not show together.
void FrameController::SwitchLayoutByCount(int32_t count) {
    const bool many = rules.manyCardFramesAlways || count >= 5;
    for (const auto& frame : m_ary_goWonAndPossible_20)
        if (engine::GameObject* object = frame.Get()) object->SetActive(many);
    for (const auto& frame : m_ary_goWonAndPossible_4)
        if (engine::GameObject* object = frame.Get()) object->SetActive(!many);
}

}  // namespace Korvane::Bingo::Client
