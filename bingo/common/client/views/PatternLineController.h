#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Vector.h"

#include <cstdint>
#include <vector>

namespace Korvane::Bingo::Client {

// One line object per pattern on the main card; the lines of the patterns that the card can
// still complete blink in phase.
class PatternLineController : public engine::Behaviour {
public:
    static constexpr const char* kClip = "PatternLineAnimX3";

    // Indexed by pattern id; empty slots are skipped.
    std::vector<engine::Ref<engine::GameObject>> PatternLines = std::vector<engine::Ref<engine::GameObject>>(16);

    PatternLineController() = default;
    PatternLineController(const PatternLineController& other) = default;

    void ShowLine(const std::vector<int32_t>& patternIDs);
    // One pattern's line, as the main card shows them one by one.
    void ShowLine(int32_t patternID);
    void StandBy();
    void ShowSomethings() { ShowLine(9); }

protected:
    void Start() override { StandBy(); }
};

// The collapsible panel of ten patterns: spread when created, collapsed when started, toggled by
// its button.
class PatternController : public engine::Behaviour {
public:
    static constexpr size_t kPatterns = 10;

    std::vector<engine::Ref<engine::GameObject>> Patterns;
    engine::Ref<engine::GameObject> PatternBackGround, LeftButton, RightButton;
    std::vector<engine::Vector3> PaternSpreadPosition;
    bool IsSpread = true;
    engine::Vector3 BgOriginlScale = engine::Vector3(1, 1, 1), BgSpreadScale = engine::Vector3(1, 1, 1);

    PatternController() = default;
    PatternController(const PatternController& other) = default;

    void SetPatternPos();
    void SetReducePos();
    void SetOriginalPos();

protected:
    void Awake() override;
    void Start() override { SetReducePos(); }

private:
    bool inert_ = false;
};

// The button of the collapsible panel.
class PatternButton : public engine::Behaviour {
public:
    void OnMouseUpAsButton();
};

}  // namespace Korvane::Bingo::Client
