/*
 * Keeps the lights and prizes of a bonus pay panel, with as many slots as the panel has children.
 * Awake fills m_Patterns from the numbers in the child names, and m_iHitPatterns runs beside it
 * with the same indexes: 0 is off, 1 blinks and 2 stays lit. HitPattern moves a slot to 1, Update
 * toggles those slots together, FixAllHitPattern moves them to 2, and ResetHitPatterns clears them
 * and sets the prizes for the new bet.
 */
#include "bingo/common/client/views/BonusPatternManager.h"

#include "bingo/base/PBDebug.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/NetFormat.h"

#include <charconv>
#include <string>

ENGINE_TYPE(Korvane::Bingo::Client::BonusPattern, "Korvane.Bingo.Client.BonusPattern") {
    using C = Korvane::Bingo::Client::BonusPattern;
    type.Base<engine::Behaviour>()
        .Field("PatternPrize", &C::PatternPrize)
        .Method("SetBet", &C::SetBet)
        .Method("LightPattern", &C::LightPattern);
}
ENGINE_TYPE(Korvane::Bingo::Client::BonusPatternManager, "Korvane.Bingo.Client.BonusPatternManager") {
    type.Base<engine::Behaviour>();
}

namespace Korvane::Bingo::Client {

void BonusPattern::Awake() {
    if (engine::Transform* light = transform()->Find("Backlight")) m_PatternLight = light->gameObject();
    if (engine::Transform* text = transform()->Find("Text"))
        m_tmPrize = text->gameObject()->GetComponent<engine::TextMesh>();
}

// Thousands carry "-" and millions "/", so six digits fit the panel.
std::string BonusPattern::PrizeText(int32_t v) {
    // Values below 10000 stay plain, so 9500 is shown as it is, while 12500 becomes 12.5- and
    // 2500000 becomes 2.5/.
    if (v >= 10000 && v <= 999999) return engine::NetFormat::ToString(static_cast<double>(v) / 1000.0, "G") + "-";
    if (v >= 1000000) return engine::NetFormat::ToString(static_cast<double>(v) / 1000000.0, "G") + "/";
    return std::to_string(v);
}

void BonusPattern::SetBet(int32_t iBet) {
    if (m_tmPrize) m_tmPrize->text = PrizeText(iBet * PatternPrize);
}

void BonusPattern::LightPattern(bool bLight) {
    if (m_PatternLight) m_PatternLight->SetActive(bLight);
}

void BonusPattern::LightPatternOnOff() {
    if (m_PatternLight) m_PatternLight->SetActive(!m_PatternLight->activeSelf());
}

std::string BonusPattern::PrizeShown() const { return m_tmPrize ? m_tmPrize->text : std::string(); }

bool BonusPattern::Lit() const { return m_PatternLight && m_PatternLight->activeSelf(); }

void BonusPatternManager::Awake() {
    m_beGlobalLight = m_beUpdate = false;
    m_fChangingRate = 1;
    m_fCurrentTime = 0;
    const int32_t count = transform()->childCount();
    // Both lists take the child count, so slot numbers must lie between 0 and count - 1, and a
    // slot that no child names stays null.
    m_Patterns.assign(static_cast<size_t>(count), {});
    m_iHitPatterns.assign(static_cast<size_t>(count), 0);
    for (int32_t i = 0; i < count; ++i) {
        engine::GameObject* child = transform()->GetChild(i)->gameObject();
        const std::string& name = child->name();
        const size_t cut = name.find('_');
        if (cut == std::string::npos) continue;
        int32_t slot = -1;
        const size_t end = name.find('_', cut + 1);
        // Takes the text between the first and second underscore, or up to the end: Line_3_b gives
        // 3. If two children carry the same number, the later one takes the slot.
        const std::string part = name.substr(cut + 1, end == std::string::npos ? std::string::npos : end - cut - 1);
        // from_chars stops at the first character that is no digit, so 3x still reads as 3, while
        // an empty part or plain letters give an error.
        auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), slot);
        if (ec != std::errc() || slot < 0 || slot >= count) {
            PBDebug::LogError("BonusPatternManager: pattern object " + name + " has no slot number");
            continue;
        }
        m_Patterns[static_cast<size_t>(slot)] = child->GetComponent<BonusPattern>();
    }
}

BonusPattern* BonusPatternManager::Pattern(int32_t slot) const {
    if (slot < 0 || static_cast<size_t>(slot) >= m_Patterns.size()) return nullptr;
    return m_Patterns[static_cast<size_t>(slot)].Get();
}

int32_t BonusPatternManager::HitState(int32_t slot) const {
    if (slot < 0 || static_cast<size_t>(slot) >= m_iHitPatterns.size()) return 0;
    return m_iHitPatterns[static_cast<size_t>(slot)];
}

std::string BonusPatternManager::Describe() const {
    std::string line;
    for (size_t i = 0; i < m_iHitPatterns.size(); ++i) {
        if (m_iHitPatterns[i] == 0) continue;
        const BonusPattern* pattern = m_Patterns[i].Get();
        line += (line.empty() ? "" : ", ") + std::string("slot ") + std::to_string(i) +
                (m_iHitPatterns[i] == 1 ? " blinking" : " lit") + (pattern ? " " + pattern->PrizeShown() : "");
    }
    return line;
}

void BonusPatternManager::HitPattern(int32_t iPattern) {
    const int32_t slot = PatternMapping(iPattern);
    // A title can map a pattern to a number outside the panel, and the hit then changes nothing.
    if (slot < 0 || static_cast<size_t>(slot) >= m_Patterns.size()) return;
    PBDebug::Log("Hit Pattern : light pattern - " + std::to_string(slot) + "---" + std::to_string(iPattern));
    m_iHitPatterns[static_cast<size_t>(slot)] = 1;
    BonusPattern* pattern = Pattern(slot);
    // While the board runs, the new light takes the current phase, so with the others dark it
    // stays dark until the next toggle. A hit before that turns on at once and starts a full
    // period.
    if (m_beUpdate) {
        if (pattern) pattern->LightPattern(m_beGlobalLight);
    } else {
        if (pattern) pattern->LightPattern(true);
        m_beGlobalLight = true;
        m_fCurrentTime = 0;
    }
    m_beUpdate = true;
}

void BonusPatternManager::Update() {
    // Once the board runs, a pattern completed later joins the blinking in its current phase.
    m_beUpdate = true;
    if (m_fCurrentTime > m_fChangingRate) {
        // Carries the excess over, so 1.02 seconds leaves 0.02 and the blink does not drift.
        m_fCurrentTime -= m_fChangingRate;
        m_beGlobalLight = !m_beGlobalLight;
        for (size_t i = 0; i < m_iHitPatterns.size(); ++i)
            if (m_iHitPatterns[i] == 1)
                if (BonusPattern* pattern = m_Patterns[i].Get()) pattern->LightPattern(m_beGlobalLight);
    }
    m_fCurrentTime += engine::Time::deltaTime();
}

void BonusPatternManager::FixAllHitPattern() {
    for (size_t i = 0; i < m_iHitPatterns.size(); ++i)
        if (m_iHitPatterns[i] == 1) {
            // State 2 takes the slot out of the blinking in Update, which toggles only state 1, so
            // the light set here stays on whatever the phase was.
            m_iHitPatterns[i] = 2;
            if (BonusPattern* pattern = m_Patterns[i].Get()) pattern->LightPattern(true);
        }
}

void BonusPatternManager::ResetHitPatterns(int32_t iBet) {
    for (size_t i = 0; i < m_iHitPatterns.size(); ++i) {
        m_iHitPatterns[i] = 0;
        if (BonusPattern* pattern = m_Patterns[i].Get()) {
            pattern->LightPattern(false);
            pattern->SetBet(iBet);
        }
    }
}

}  // namespace Korvane::Bingo::Client
