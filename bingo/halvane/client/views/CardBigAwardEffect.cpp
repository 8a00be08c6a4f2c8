/*
 * Shows one award at a time over a large card, through either the main sprite animation or two of
 * the row animations. BeginPatternEffect turns a won pattern's id into an award and hands it to
 * BeginEffect, which hides everything before it shows the new award's objects; FinishEffect hides
 * them again. The playing flag spans that time: OnMachineLock and Describe do nothing without it.
 */
#include "bingo/halvane/client/views/CardBigAwardEffect.h"

#include "engine/anim/SpriteSheetAnimation.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"

#include <utility>

namespace Korvane::Bingo::Halvane {

// Only the animation references are registered; whether an award plays, and which one, is run-time
// state.
ENGINE_TYPE(CardBigAwardEffect, "Korvane.Bingo.Halvane.CardBigAwardEffect") {
    type.Base<Client::CardBigAwardEffect>()
        .Field("m_AnimationSprite", &CardBigAwardEffect::m_AnimationSprite)
        .Field("m_LineAnimationSprite", &CardBigAwardEffect::m_LineAnimationSprite);
}

namespace {

using Award = CardBigAwardEffect::eAwardType;

// The main animation's clip of each award that plays one; the others leave it standing still.
const char* MainClip(Award award) {
    // A clip's name cannot be built from the award's: BigCross plays Pattern_DecisionBlow and
    // SuperSquare plays Pattern_Square.
    switch (award) {
        case Award::AWARD_BONUS: return "Pattern_Bonus";
        case Award::AWARD_BINGO: return "Pattern_Bingo";
        case Award::BigCross: return "Pattern_DecisionBlow";
        case Award::Podium: return "Pattern_Podium";
        case Award::LuckyGlove: return "Pattern_LuckyGlove";
        case Award::DoubleH: return "Pattern_DoubleH";
        case Award::SuperSquare: return "Pattern_Square";
        default: return nullptr;
    }
}

// The rows a two-line award runs along, the second mirrored; none for the other awards.
bool LineRows(Award award, std::pair<size_t, size_t>& rows) {
    // The order within a pair matters, because BeginEffect mirrors the second row. On false, rows
    // is left untouched.
    switch (award) {
        case Award::TopTwoLine: rows = {0, 1}; return true;
        case Award::BottomTwoLine: rows = {1, 2}; return true;
        case Award::RailTwoLine: rows = {0, 2}; return true;
        default: return false;
    }
}

const char* AwardName(Award award) {
    static constexpr const char* kNames[] = {"AWARD_COMMON", "AWARD_BONUS",  "AWARD_BINGO",   "BigCross",
                                             "Podium",       "DecisionBlow", "LuckyGlove",    "DoubleH",
                                             "SuperSquare",  "TopTwoLine",   "BottomTwoLine", "RailTwoLine"};
    // The names stand in the order of the enum's values, 0 to 11, so a new award needs its name at
    // the matching place. A negative value becomes a huge index in the cast and, like 12 or more,
    // gives "?".
    const auto index = static_cast<size_t>(award);
    return index < std::size(kNames) ? kNames[index] : "?";
}

}  // namespace

// The playing flag and the award are not copied: a copy taken in the middle of an effect starts
// idle, with AWARD_COMMON.
CardBigAwardEffect::CardBigAwardEffect(const CardBigAwardEffect& other)
    : Client::CardBigAwardEffect(other),
      m_AnimationSprite(other.m_AnimationSprite),
      m_LineAnimationSprite(other.m_LineAnimationSprite) {}
CardBigAwardEffect::~CardBigAwardEffect() = default;

void CardBigAwardEffect::HideAll() {
    if (engine::SpriteSheetAnimation* main = m_AnimationSprite.Get()) main->gameObject()->SetActive(false);
    for (const auto& line : m_LineAnimationSprite)
        if (engine::SpriteSheetAnimation* live = line.Get()) live->gameObject()->SetActive(false);
}

void CardBigAwardEffect::Awake() { HideAll(); }

// The life time is ignored; an effect lasts until FinishEffect or until the next BeginEffect
// replaces it.
void CardBigAwardEffect::BeginEffect(float, eAwardType eAward) {
    m_isPlaying = true;
    award_ = eAward;
    // Clears what the previous award left on, so a two-line award that follows a clip award does
    // not show both.
    HideAll();
    engine::SpriteSheetAnimation* main = m_AnimationSprite.Get();
    std::pair<size_t, size_t> rows;
    const bool twoLines = LineRows(eAward, rows);
    // An award with neither a clip nor rows, such as AWARD_COMMON, still shows the main object,
    // just without starting a clip.
    if (main && !twoLines) main->gameObject()->SetActive(true);
    if (const char* clip = MainClip(eAward); clip && main) main->Play(clip);
    if (!twoLines) return;
    // The scale is set on both rows, not only on the mirrored one, since a row can change roles:
    // TopTwoLine mirrors row 1, and a later BottomTwoLine uses row 1 as its first row and must
    // turn it back to 1.
    for (const auto& [row, mirror] : {std::pair{rows.first, 1.0f}, std::pair{rows.second, -1.0f}}) {
        // A scene with fewer line animations, or with an empty reference, loses only that row; the
        // other one still plays.
        engine::SpriteSheetAnimation* line =
            row < m_LineAnimationSprite.size() ? m_LineAnimationSprite[row].Get() : nullptr;
        if (!line) continue;
        line->gameObject()->SetActive(true);
        // The row's first clip is played whatever its name, so the order of the clips in the scene
        // decides.
        if (!line->clips.empty()) line->Play(line->clips.front().name);
        line->transform()->SetLocalScale({mirror, 1, 1});
    }
}

bool CardBigAwardEffect::AwardOf(int32_t patternId, eAwardType& award) {
    switch (patternId) {
        case 14: award = Award::RailTwoLine; return true;
        case 15: award = Award::BottomTwoLine; return true;
        case 16: award = Award::TopTwoLine; return true;
        case 17: award = Award::BigCross; return true;
        case 18: award = Award::DoubleH; return true;
        case 19: award = Award::SuperSquare; return true;
        case 20: award = Award::AWARD_BINGO; return true;
        default: return false;
    }
}

bool CardBigAwardEffect::BeginPatternEffect(int32_t patternId) {
    // Left unset on purpose: AwardOf fills it whenever it returns true, and it is not read
    // otherwise. An unknown id returns before BeginEffect, so an award already showing stays as it
    // is.
    eAwardType award;
    if (!AwardOf(patternId, award)) return false;
    BeginEffect(-1, award);
    return true;
}

// The award itself is kept, so currentAward still gives the last one after the end.
void CardBigAwardEffect::FinishEffect() {
    m_isPlaying = false;
    if (engine::SpriteSheetAnimation* main = m_AnimationSprite.Get()) main->Stop();
    HideAll();
}

// Lock changes outside an effect are ignored. During one, the main and all row animations are
// paused or resumed alike, hidden ones included.
void CardBigAwardEffect::OnMachineLock(bool value) {
    if (!m_isPlaying) return;
    std::vector<engine::SpriteSheetAnimation*> players{m_AnimationSprite.Get()};
    for (const auto& line : m_LineAnimationSprite) players.push_back(line.Get());
    for (engine::SpriteSheetAnimation* player : players) {
        if (!player) continue;
        if (value)
            player->Pause();
        else
            player->Resume();
    }
}

std::string CardBigAwardEffect::Describe() const {
    if (!m_isPlaying) return {};
    std::string line = std::string("award ") + AwardName(award_);
    if (const engine::SpriteSheetAnimation* main = m_AnimationSprite.Get();
        main && main->gameObject()->activeSelf() && !main->currentClip().empty())
        line += " (" + main->currentClip() + ")";
    // For RailTwoLine the rows are 0 and 2, which gives "award RailTwoLine on the top and bottom
    // rows"; the main object is hidden then, so no clip name is added.
    std::pair<size_t, size_t> rows;
    if (LineRows(award_, rows)) {
        static constexpr const char* kRows[] = {"top", "centre", "bottom"};
        line += std::string(" on the ") + kRows[rows.first] + " and " + kRows[rows.second] + " rows";
    }
    return line;
}

}  // namespace Korvane::Bingo::Halvane
