#pragma once

#include "core/BaseEvent.h"
#include "engine/anim/Animator.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>
#include <vector>

// The lucky bonus strip of the time rewards panel: the treasures collected toward the bonus and the
// three prizes; a completed set starts the free round.
class LuckyBonusView : public engine::Behaviour {
public:
    static constexpr const char* PLAY = "Play_LuckyBonusPanel";
    static constexpr const char* SHOW = "SHOW_LuckyBonusPanel";
    static constexpr float RefreshDelay = 3.5f;

    engine::Ref<engine::Text> GrandText, MajorText, MinorText;
    std::vector<engine::Ref<engine::Image>> Treasures;
    std::vector<std::shared_ptr<engine::Sprite>> TreasureImg;
    engine::Ref<engine::Animator> Anim_LuckyBonus;
    // "3/5": the treasures as a player counts them on the strip.
    engine::Ref<engine::Text> treasureCountText;

    LuckyBonusView() = default;
    LuckyBonusView(const LuckyBonusView& other) = default;

    void Init();
    void OnClose();
    void StartLuckyGame() { PlayAnim_StartLuckyGame(); }
    void PlayAnim_StartLuckyGame();
    // Shows the collected treasures; with the set complete, tells the panel to start the round.
    void RefreshTreasures();

protected:
    void OnDestroy() override;

private:
    void OnTreasuryRewardCollect(const Common::Event::EventParam& obj);
};
