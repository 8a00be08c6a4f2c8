#pragma once

#include "bingo/common/client/views/IPatternIconController.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Color.h"
#include "engine/runtime/Vector.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Bingo::Client {

class PatternFlashController;

// The pattern panel of the main game: each pattern's pay times the bet, a light per pattern that
// one of the cards has won (kept blinking), and the level display of the three top patterns that
// steps while extra balls are drawn. Driven by name from the message hub and the ball views.
class PatternIconController : public engine::Behaviour, public IPatternIconController {
public:
    // The labels of a panel whose scene gives no pays.
    static constexpr int32_t kLabels = 12;

    std::shared_ptr<engine::AnimationClip> blinkAnimation;
    // Indexed by pattern id.
    std::vector<engine::Ref<engine::Renderer>> lights;
    std::vector<engine::Ref<engine::Renderer>> anotherForms;
    engine::Ref<engine::GameObject> goldenWinShowUp;
    engine::Ref<engine::Animation> indicator;
    uint32_t flags = 0;
    // Pay per unit bet of the labels "Pattern0", "Pattern1", ...: one label per pay, in pattern-id
    // order where the panel has a label per pattern.
    std::vector<int32_t> prices = std::vector<int32_t>(kLabels, 0);
    // Where each label's text is placed when the pays are written, label 0 first; a label past the
    // list keeps its place in the scene.
    std::vector<engine::Vector3> labelPositions{{58, -64, -10}, {58, -64, -10}, {59, -64, -10}, {59, -64, -10},
                                                {59, -64, -10}, {59, -64, -10}, {58, -64, -10}, {58, -64, -10},
                                                {63, -64, -10}, {61, -64, -10}, {70, -62, -10}, {70, -62, -10}};
    int32_t bet = 1;
    // The smallest pay a label writes in thousands ("1.5-"); a title's scene may start lower.
    int32_t thousandsFrom = 10000;
    // Per-level pays of "Pattern11", "Pattern10" and "Pattern9", level 1 first.
    std::vector<int32_t> aPrices, bPrices, cPrices;
    // The flash pictures that mark the patterns this panel lights; cleared at its stand-by.
    std::vector<engine::Ref<PatternFlashController>> flashPictures;
    bool shouldPlayGoldenWinShowUp = false;
    bool blink = false;
    // Where set, the lit patterns blink on the panel's own clock over the clip's first second,
    // and StopBlink only starts that cycle again; else they blink in the phase of the game's
    // clock and StopBlink holds them lit.
    bool stopBlinkRestartsCycle = false;
    // The panel's own blink clock, in [0, 1].
    float time = 0;
    int32_t ballCount = 0;
    // The pattern ids lit since the last full stand-by, in the order first lit.
    std::vector<int32_t> m_ShineingPattern;

    PatternIconController() = default;
    PatternIconController(const PatternIconController& other) = default;

    // The text of a price label: "12.5-" for thousands (from `thousandsFrom`), "1/" for millions,
    // else the integer.
    static std::string PriceText(int32_t price, int32_t bet, int32_t thousandsFrom = 10000);

    void StandBy() override;
    void StandBy(bool resetShining) override;
    void RecoverData(int32_t ballIndex) override;
    void RecoverData(int32_t ballIndex, bool) override { RecoverData(ballIndex); }
    virtual void SetSpecialPrice();
    virtual void PlayGoldenWinShowUp();
    virtual void StopGoldenWinShowUp();
    virtual void SetGoldenWinColor(const engine::Color& color);

    void SetBet(int32_t newBet);
    void SetB1() { SetBet(1); }
    void SetB10() { SetBet(10); }
    void BallCount(int32_t count);
    virtual void NormalBallOver();
    void StopBlink();
    void ShouldPlayGoldenWinShowUp(bool value) { shouldPlayGoldenWinShowUp = value; }
    // Lights the patterns one of the cards has won.
    void Toggle(const std::vector<int32_t>& patternIDs);
    void Toggle(int32_t patternID) override { Toggle(std::vector<int32_t>{patternID}); }
    void ToggleByShinging() override;
    bool IsLit(int32_t patternID) const { return patternID >= 0 && patternID < 32 && (flags >> patternID & 1u) != 0; }
    void StateEnter(int32_t) {}
    void StateExit(int32_t) {}

protected:
    void Start() override;
    void Update() override;

    // The text mesh at a child path, or null.
    void SetLabel(const std::string& path, const std::string& text);
    // The children "Pattern9" .. "Pattern11" play a level clip when the level pays are set.
    void PlayLevels(const char* clipName);
    void PlainStandBy(bool resetShining = true);
    // False (and logged once) when the scene lacks what the panel needs.
    bool CheckScene();
    int32_t Labels() const { return static_cast<int32_t>(prices.size()); }

    bool inert_ = false;
};

}  // namespace Korvane::Bingo::Client
