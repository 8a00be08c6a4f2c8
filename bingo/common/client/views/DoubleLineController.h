#pragma once

#include "engine/anim/Animation.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Delegate.h"
#include "engine/runtime/Vector.h"

#include <array>
#include <cstdint>
#include <string>

namespace Korvane::Bingo::Client {

// The three short strokes of a card's two-line patterns (top, centre and bottom row): a won
// two-line pattern shows and plays its two strokes, one of them mirrored, until the win's
// presentation ends; a machine lock pauses them. The patterns are the title's TopTwoLine,
// BottomTwoLine and RailTwoLine, found by name in its pattern table.
class DoubleLineController : public engine::Behaviour {
public:
    static constexpr const char* kClip = "Pattern_DoubleLine";

    engine::Ref<engine::GameObject> SmallLine_0, SmallLine_1, SmallLine_2;
    engine::Ref<engine::Animation> SmallLineAnim_0, SmallLineAnim_1, SmallLineAnim_2;
    bool m_bIsSmallLinePlay_0 = false, m_bIsSmallLinePlay_1 = false, m_bIsSmallLinePlay_2 = false;
    bool m_bIsPasueing = false;
    engine::Vector3 OriginalScale{1, 1, 1};
    engine::Vector3 ReverseScale{-1, 1, 1};

    // Whether the title's pattern of that id is one of its two-line patterns.
    static bool IsTwoLinePattern(int32_t patternID);

    DoubleLineController() = default;
    DoubleLineController(const DoubleLineController& other);

    void Init();
    void StopAnim();
    void ShowPattern(int32_t r_iID);
    bool bIsAnyAnimationPlaying() const;
    // Whether the lock holds the strokes still.
    bool Paused() const { return m_bIsPasueing; }
    void OnMachineLock(bool value);
    void Test();
    void ShowPatternTest();

    // "top and centre": the rows whose strokes show; empty while none shows.
    std::string Describe() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::GameObject* Line(size_t i) const;
    engine::Animation* Anim(size_t i) const;
    // Whether stroke i plays its clip, paused or not.
    bool Playing(size_t i) const;
    void SetSpeed(size_t i, float speed);
    bool& Flag(size_t i);
    // Shows and plays the strokes whose play flags are set.
    void PlayFlagged();

    engine::Delegate<void(bool)> machineLock_;
};

}  // namespace Korvane::Bingo::Client
