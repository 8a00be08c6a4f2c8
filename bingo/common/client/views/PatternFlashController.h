#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Korvane::Bingo::Client {

// A pattern picture that steps through a list of patterns (a clip of the scene calls
// ChangeFlashPattern), its backlight showing the "won" form for a pattern that was triggered.
// The pattern panel triggers the patterns it lights and clears them at its stand-by.
class PatternFlashController : public engine::Behaviour {
public:
    int32_t m_iTotalPattern = 0;
    int32_t m_iPatternIdx = 0;
    std::vector<bool> m_ary_bIsTriggerWin;
    std::string m_iPatternSprite = "Pattern_01_";
    engine::Ref<engine::SpriteRenderer> m_clsBackLight;
    engine::Ref<engine::SpriteRenderer> m_clsSprite;
    // The pattern id of each position.
    std::vector<int32_t> m_ary_iCorrespondPatternID;

    PatternFlashController() = default;
    PatternFlashController(const PatternFlashController& other) = default;

    void Init();
    void ChangeFlashPattern();
    void TriggerPatter(const std::vector<int32_t>& r_ary_PatternId);
    void Test();

    // The pattern id at the position shown; -1 without positions.
    int32_t CurrentPatternID() const;
    bool CurrentIsTriggered() const;

protected:
    void Start() override;
};

}  // namespace Korvane::Bingo::Client
