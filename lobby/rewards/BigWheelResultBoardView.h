#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "ui/effects/AudioManager.h"

#include <cstdint>

// The big wheel's result board: the segment's value, the multiplier and their product, with its
// two sounds each time it shows.
class BigWheelResultBoardView : public engine::Behaviour {
public:
    static constexpr size_t ShowClip = 5, TotalClip = 6;
    static constexpr float TotalClipDelay = 0.8f;

    engine::Ref<engine::Text> wheelBonus, multiple, totalBonus;
    engine::Ref<Tools::AudioManager> audioManager;

    BigWheelResultBoardView() = default;
    BigWheelResultBoardView(const BigWheelResultBoardView& other)
        : Behaviour(other),
          wheelBonus(other.wheelBonus),
          multiple(other.multiple),
          totalBonus(other.totalBonus),
          audioManager(other.audioManager) {}

    void SetWheelBonusText(int64_t wheelBonus);
    void SetMultipleText(int32_t multiple);
    void SetTotalBonusText(int64_t totalBonus);

protected:
    void OnEnable() override;

private:
    void PlayClip(size_t index);
};
