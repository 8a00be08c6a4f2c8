/*
 * Runs the panel that shows what each pattern pays at the current bet and lights the patterns
 * handed to it. SetBet stands the panel by and writes the pay labels, Toggle turns pattern ids
 * into flag bits and enabled lights, and Update samples the blink clip over the whole panel. A
 * light joins the blink through its object's name, so the lit state lives in that name as well as
 * in the flags and the shining list. BallCount moves the level clips along as balls come. A panel
 * found incomplete at start turns inert and takes no further bets.
 */
#include "bingo/common/client/views/PatternIconController.h"

#include "bingo/base/PBDebug.h"
#include "bingo/common/PatternBingoModel.h"
#include "bingo/common/client/views/PatternFlashController.h"
#include "engine/anim/Animation.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/runtime/NetFormat.h"

#include <algorithm>
#include <cmath>

using namespace engine;

ENGINE_TYPE(Korvane::Bingo::Client::PatternIconController, "Korvane.Bingo.Client.PatternIconController") {
    using C = Korvane::Bingo::Client::PatternIconController;
    type.Base<Behaviour>()
        .Field("blinkAnimation", &C::blinkAnimation)
        .Field("lights", &C::lights)
        .Field("anotherForms", &C::anotherForms)
        .Field("goldenWinShowUp", &C::goldenWinShowUp)
        .Field("indicator", &C::indicator)
        .Field("prices", &C::prices)
        .Field("labelPositions", &C::labelPositions)
        .Field("bet", &C::bet)
        .Field("thousandsFrom", &C::thousandsFrom)
        .Field("aPrices", &C::aPrices)
        .Field("bPrices", &C::bPrices)
        .Field("cPrices", &C::cPrices)
        .Field("flashPictures", &C::flashPictures)
        .Field("stopBlinkRestartsCycle", &C::stopBlinkRestartsCycle)
        .Method("StandBy", static_cast<void (C::*)()>(&C::StandBy))
        .Method("SetBet", &C::SetBet)
        .Method("SetB1", &C::SetB1)
        .Method("SetB10", &C::SetB10)
        .Method("BallCount", &C::BallCount)
        .Method("NormalBallOver", &C::NormalBallOver)
        .Method("StopBlink", &C::StopBlink)
        .Method("ShouldPlayGoldenWinShowUp", &C::ShouldPlayGoldenWinShowUp);
}

namespace Korvane::Bingo::Client {

namespace {
constexpr const char* kLit = "Backlight";
constexpr const char* kUnlit = "_Backlight";

// The clip no longer reaches a renamed light, so the renderer is also switched off here; otherwise
// it would stay as the last sample left it.
void Off(Renderer* renderer) {
    renderer->SetEnabled(false);
    renderer->gameObject()->SetName(kUnlit);
}
}  // namespace

std::string PatternIconController::PriceText(int32_t price, int32_t unitBet, int32_t thousandsFrom) {
    // The pay is computed in single precision, as the label font's marks are chosen by it.
    const float value = static_cast<float>(unitBet) * static_cast<float>(price);
    // With thousandsFrom at 1000, a pay of 1500 becomes "1.5-" and one of 1500000 becomes "1.5/";
    // a pay of 999 is written in full.
    if (value >= static_cast<float>(thousandsFrom) && value < 1000000.0f)
        return NetFormat::ToString(value / 1000.0f) + "-";
    if (value >= 1000000.0f) return NetFormat::ToString(value / 1000000.0f) + "/";
    // Widened before the multiplication, so the product of two 32-bit values cannot overflow.
    return std::to_string(static_cast<int64_t>(price) * unitBet);
}

bool PatternIconController::CheckScene() {
    std::string missing;
    for (int32_t k = 0; k < Labels() && missing.empty(); ++k) {
        const std::string path = "Pattern" + std::to_string(k) + "/Text";
        Transform* label = transform()->Find(path);
        if (!label || !label->gameObject()->GetComponent<TextMesh>()) missing = path;
    }
    if (missing.empty() && prices.empty()) missing = "prices";
    if (missing.empty()) return true;
    PBDebug::LogError("PatternIconController " + name() + ": missing " + missing);
    inert_ = true;
    return false;
}

void PatternIconController::Start() {
    if (!CheckScene()) return;
    StandBy();
    // Writes the labels for the bet held now, whether it is the scene's value or one set before
    // the start.
    SetBet(bet);
}

// The clip reaches only the lights named "Backlight", so the lit patterns blink together.
void PatternIconController::Update() {
    if (!blink || !blinkAnimation) return;
    // The blink has two clocks. Without stopBlinkRestartsCycle it follows the global time; with it
    // the panel keeps its own time, which StopBlink can put back to 0.
    if (!stopBlinkRestartsCycle) {
        blinkAnimation->SampleAnimation(*gameObject(), Time::time());
        return;
    }
    time += Time::deltaTime();
    blinkAnimation->SampleAnimation(*gameObject(), time);
    // Subtracting keeps the overshoot, so 1.02 goes on as 0.02 and the blink does not drift.
    if (time > 1) time -= 1;
}

void PatternIconController::SetLabel(const std::string& path, const std::string& text) {
    if (Transform* child = transform()->Find(path))
        if (auto* label = child->gameObject()->GetComponent<TextMesh>()) label->text = text;
}

void PatternIconController::SetBet(int32_t newBet) {
    // Also before the panel starts (the flow sets the bet early); a scene without pays is
    // reported when it starts.
    if (inert_ || prices.empty()) return;
    // A new bet therefore also turns the lights off, clears the won marks of the flash pictures
    // and lets the blink run again.
    StandBy();
    bet = newBet;
    for (int32_t k = 0; k < Labels(); ++k) {
        const std::string path = "Pattern" + std::to_string(k) + "/Text";
        Transform* child = transform()->Find(path);
        if (!child) continue;
        // The price is read without a bounds check, so Labels() must not exceed the size of
        // prices.
        if (auto* label = child->gameObject()->GetComponent<TextMesh>())
            label->text = PriceText(prices[static_cast<size_t>(k)], bet, thousandsFrom);
        if (static_cast<size_t>(k) < labelPositions.size())
            child->SetLocalPosition(labelPositions[static_cast<size_t>(k)]);
    }
    SetSpecialPrice();
}

void PatternIconController::SetSpecialPrice() {
    // The labels 9 to 11 are read by index below, so a shorter price list gets no special pays.
    if (prices.size() < static_cast<size_t>(kLabels)) return;
    const std::pair<int32_t, const std::vector<int32_t>*> levels[] = {{11, &aPrices}, {10, &bPrices}, {9, &cPrices}};
    for (const auto& [label, pays] : levels) {
        const std::string pattern = "Pattern" + std::to_string(label);
        SetLabel(pattern + "/Text/_Backlight",
                 std::to_string(static_cast<int64_t>(prices[static_cast<size_t>(label)]) * bet));
        // Levels count from 1 in the scene and from 0 in the list. With aPrices of 100 and 200 and
        // a bet of 5, "Pattern11/Level2" and its "_Backlight" child both read "1000". SetLabel
        // passes over a child that is absent.
        for (size_t i = 1; i <= pays->size(); ++i) {
            const std::string text = std::to_string(static_cast<int64_t>((*pays)[i - 1]) * bet);
            const std::string level = pattern + "/Level" + std::to_string(i);
            SetLabel(level + "/_Backlight", text);
            SetLabel(level, text);
        }
    }
}

// Lights add up: bits are only set here, and each light whose bit stands is switched on again.
// Calls with 3 and then 5 leave both lit, and a repeated id enters the shining list once.
void PatternIconController::Toggle(const std::vector<int32_t>& patternIDs) {
    for (const auto& flash : flashPictures)
        if (PatternFlashController* picture = flash.Get()) picture->TriggerPatter(patternIDs);
    for (int32_t id : patternIDs) {
        if (std::find(m_ShineingPattern.begin(), m_ShineingPattern.end(), id) == m_ShineingPattern.end())
            m_ShineingPattern.push_back(id);
        // Shifting a 32-bit value by a negative amount or by 32 and more is undefined, so ids
        // outside 0 to 31 reach the list and the flash pictures but light nothing.
        if (id >= 0 && id < 32) flags |= 1u << id;
    }
    for (size_t p = 0; p < lights.size() && p < 32; ++p) {
        Renderer* light = lights[p].Get();
        if (!light || (flags >> p & 1u) == 0) continue;
        light->gameObject()->SetName(kLit);
        // The blink clip animates what is named "Backlight"; shown lit between its frames.
        light->SetEnabled(true);
    }
}

// Only the lights start again: the level indicator, the golden show-up, the flash pictures and
// the gauge keep the round's state.
void PatternIconController::ToggleByShinging() {
    // Cleared first, because Toggle relights every pattern whose bit still stands, even one that
    // is no longer in the shining list.
    flags = 0;
    for (const auto& light : lights)
        if (Renderer* renderer = light.Get()) Off(renderer);
    // Walked as a copy, since Toggle works on the member list itself and an append there would
    // invalidate the loop.
    const std::vector<int32_t> lit = m_ShineingPattern;
    for (int32_t id : lit) Toggle(id);
}

void PatternIconController::PlainStandBy(bool resetShining) {
    flags = 0;
    // When the list is kept, the lights still go out, and ToggleByShinging can bring the same
    // patterns back later.
    if (resetShining) m_ShineingPattern.clear();
    for (const auto& flash : flashPictures)
        if (PatternFlashController* picture = flash.Get()) picture->Init();
    for (const auto& light : lights)
        if (Renderer* renderer = light.Get()) Off(renderer);
    for (const auto& form : anotherForms)
        if (Renderer* renderer = form.Get()) Off(renderer);
    if (Animation* levels = indicator.Get()) levels->Play("Idle");
    StopGoldenWinShowUp();
    blink = true;
    // The level clips of Pattern9 to Pattern11 play only on a panel that has aPrices; the ball
    // events test the same.
    if (!aPrices.empty()) PlayLevels("Level1");
}

void PatternIconController::StandBy() { PlainStandBy(); }

void PatternIconController::StandBy(bool resetShining) { PlainStandBy(resetShining); }

void PatternIconController::PlayLevels(const char* clipName) {
    for (const char* child : {"Pattern9", "Pattern10", "Pattern11"})
        if (Transform* pattern = transform()->Find(child))
            if (auto* animation = pattern->gameObject()->GetComponent<Animation>()) animation->Play(clipName);
}

void PatternIconController::BallCount(int32_t count) {
    ballCount = count;
    if (Transform* parent = transform()->parent())
        parent->gameObject()->SendMessage("BallMessage", Any(count), SendMessageOptions::DontRequireReceiver);
    // Only 33, 36 and 39 change the level, and the first ball resets it. At 34 the clip started at
    // 33 is left alone, while the count is still stored and sent to the parent.
    const char* level = count == 33 ? "Level2" : count == 36 ? "Level3" : count == 39 ? "Level4" : nullptr;
    if (level) {
        if (Animation* levels = indicator.Get()) levels->Play(level);
        if (!aPrices.empty()) PlayLevels(level);
    } else if (count == 1) {
        SetGoldenWinColor(Color::white());
        if (!aPrices.empty()) PlayLevels("Idle");
    }
}

void PatternIconController::NormalBallOver() {
    // The switch holds back the level clips too: without it neither the indicator nor the pattern
    // columns go to "Level1" here.
    if (!shouldPlayGoldenWinShowUp) return;
    PlayGoldenWinShowUp();
    if (Animation* levels = indicator.Get()) levels->Play("Level1");
    if (!aPrices.empty()) PlayLevels("Level1");
}

void PatternIconController::StopBlink() {
    if (stopBlinkRestartsCycle) {
        // In this mode the blink does not stop. Its clock returns to 0 and the next update samples
        // from near the clip's start.
        time = 0;
        return;
    }
    // Update samples nothing from now on, so the pose set below stays until a stand-by sets the
    // flag again.
    blink = false;
    // Frozen half way through the blink, where the lit patterns show.
    if (blinkAnimation) blinkAnimation->SampleAnimation(*gameObject(), blinkAnimation->length * 0.5f);
}

void PatternIconController::PlayGoldenWinShowUp() {
    if (GameObject* golden = goldenWinShowUp.Get())
        if (auto* animation = golden->GetComponent<Animation>()) animation->Play();
}

void PatternIconController::StopGoldenWinShowUp() {
    if (GameObject* golden = goldenWinShowUp.Get())
        if (auto* animation = golden->GetComponent<Animation>()) animation->Stop();
}

void PatternIconController::SetGoldenWinColor(const Color& color) {
    // A renderer without a material is left alone; the colour goes to material(), not to the
    // shared one tested here.
    if (GameObject* golden = goldenWinShowUp.Get())
        if (auto* renderer = golden->GetComponent<Renderer>(); renderer && renderer->sharedMaterial())
            renderer->material()->SetColor(color);
}

void PatternIconController::RecoverData(int32_t ballIndex) {
    if (!RIZori::PatternBingoModel::Current()) return;
    const auto& model = *RIZori::PatternBingoModel::Current();
    const auto& cards = model.Cards();
    for (int32_t c = 0; c < model.iCardCount() && static_cast<size_t>(c) < cards.size(); ++c) {
        const auto& scenarios = cards[static_cast<size_t>(c)]->ary_cScenario();
        // Replays every ball from 0 up to and including ballIndex, so recovering at 5 also lights
        // a pattern won at 3. Toggle only adds, which lets the wins of all cards gather on one
        // panel; lights already on stay on.
        for (int32_t b = 0; b <= ballIndex && static_cast<size_t>(b) < scenarios.size(); ++b) {
            // Written directly instead of through BallCount, so the replay plays no level clips
            // and sends no message to the parent.
            ballCount = b;
            for (int32_t id : scenarios[static_cast<size_t>(b)].vec_iWonPatternInfo()) Toggle({id});
        }
    }
}

}  // namespace Korvane::Bingo::Client
