#pragma once

#include "core/BaseEvent.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "lobby/social/QuestsBase.h"
#include "lobby/social/QuestsItemAnimMag.h"
#include "ui/widgets/ScrollRectV2_Resource.h"

#include <cstdint>
#include <memory>
#include <vector>

// One quest of the quests page: its text, progress, rewards, and play, collect or collected; its
// look is a daily quest's or an achievement's.
class QuestsSeqObj : public engine::Behaviour {
public:
    QuestsSeqObj() = default;
    QuestsSeqObj(const QuestsSeqObj& other) = default;

    engine::Ref<ScrollRectV2_Resource> RewardsScrollRect;  // one cell per reward
    // [0] play, [1] collect, [2] the collected mark.
    std::vector<engine::Ref<engine::GameObject>> Buttons;
    engine::Ref<engine::Slider> SliderBar;
    engine::Ref<engine::Text> QuestsStatusText;
    engine::Ref<engine::Text> Content;
    // [0] daily, [1] achievement.
    std::vector<std::shared_ptr<engine::Sprite>> SeqSprite;
    // [0] daily fill, [1] daily background, [2] achievement fill, [3] achievement background.
    std::vector<std::shared_ptr<engine::Sprite>> SliderBarSprite;
    engine::Ref<engine::Image> SeqBg;
    engine::Ref<engine::Image> SliderBarFill;
    engine::Ref<engine::Image> SliderBarBg;
    engine::Ref<engine::Image> Icon;
    std::shared_ptr<engine::Sprite> IconSprite;
    engine::Ref<::QuestsItemAnimMag> QuestsItemAnimMag;  // the collect animation

    void Init(std::shared_ptr<QuestsBase> data);
    void OnClickCollect();
    // The quest's own action; it adds no progress.
    void OnClickPlay();
    void RewardAni();
    void SetRewardItemInfo(int32_t index, engine::GameObject* go);

    const std::shared_ptr<QuestsBase>& data() const { return _data; }

protected:
    void Awake() override;

private:
    void SetLook(size_t seq, size_t fill, size_t background, engine::Color content);

    std::shared_ptr<QuestsBase> _data;
};
