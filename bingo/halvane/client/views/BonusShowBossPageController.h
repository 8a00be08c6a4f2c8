#pragma once

#include "bingo/halvane/client/views/BonusGameControllerBase.h"
#include "engine/object/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
class TextMesh;
}  // namespace engine

namespace Korvane::Bingo::Halvane {

// The boss page: presents the level's boss and the round, then calls the fight and starts the
// level's music (looping, on its own audio source).
class BonusShowBossPageController : public BonusGameControllerBase {
public:
    static constexpr float kPresentTime = 1.0f + 3.5f;
    static constexpr float kFightCallTime = 0.5f + 2.0f + 0.3f;

    void OnChangeState(EBonusState currentState) override;
    void StopMusic();
    const std::string& Caption() const { return caption_; }

    // Scene values: the caption and the music of levels 1 to 3 ("Sound_BonusBG01" to "03").
    engine::Ref<engine::TextMesh> m_Caption;
    std::vector<std::shared_ptr<engine::AudioClip>> m_LevelMusic;

protected:
    void Update() override;

private:
    void SetCaption(std::string text);
    void PlayLevelMusic();
    float presentLeft_ = -1, fightLeft_ = -1;
    std::string caption_;
};

}  // namespace Korvane::Bingo::Halvane
