#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/TextMesh.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace Korvane::Bingo::Client {

// One pattern of the bonus pay panel: its pay for the bet and its light.
class BonusPattern : public engine::Behaviour {
public:
    void SetBet(int32_t iBet);
    void LightPattern(bool bLight);
    void LightPatternOnOff();
    bool Lit() const;
    std::string PrizeShown() const;
    static std::string PrizeText(int32_t value);

    int32_t PatternPrize = 0;

protected:
    void Awake() override;

private:
    engine::Ref<engine::GameObject> m_PatternLight;
    engine::Ref<engine::TextMesh> m_tmPrize;
};

// The bonus pay panel: won patterns light and blink together every second until fixed. Each
// child named "<name>_<slot>" is a slot; which slot a pattern lights is the title's own.
class BonusPatternManager : public engine::Behaviour {
public:
    void HitPattern(int32_t iPattern);
    void FixAllHitPattern();
    void ResetHitPatterns(int32_t iBet);
    virtual int32_t PatternMapping(int32_t iPattern) const = 0;
    int32_t HitState(int32_t slot) const;
    BonusPattern* Pattern(int32_t slot) const;
    int32_t SlotCount() const { return static_cast<int32_t>(m_Patterns.size()); }
    // The lit slots ("3 blinking"/"3 lit") with their prizes, for the console.
    std::string Describe() const;

protected:
    void Awake() override;
    void Update() override;

private:
    std::vector<engine::Ref<BonusPattern>> m_Patterns;
    std::vector<int32_t> m_iHitPatterns;
    float m_fChangingRate = 1;
    float m_fCurrentTime = 0;
    bool m_beUpdate = false;
    bool m_beGlobalLight = false;
};

}  // namespace Korvane::Bingo::Client
