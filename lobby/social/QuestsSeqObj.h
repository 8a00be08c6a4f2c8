#pragma once

#include "core/BaseEvent.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/social/QuestsBase.h"
#include "ui/widgets/ScrollRectV2.h"

#include <cstdint>
#include <memory>
#include <vector>

// One quest of the quests page: its text, progress, and play, collect or collected.
class QuestsSeqObj : public engine::Behaviour {
public:
    QuestsSeqObj() = default;
    QuestsSeqObj(const QuestsSeqObj& other) = default;

    // [0] play, [1] collect, [2] the collected mark.
    std::vector<engine::Ref<engine::GameObject>> Buttons;
    engine::Ref<engine::Text> QuestsStatusText;
    engine::Ref<engine::Text> Content;
    engine::Ref<engine::Image> Icon;
    std::shared_ptr<engine::Sprite> IconSprite;

    void Init(std::shared_ptr<QuestsBase> data);
    void OnClickCollect();
    // The quest's own action; it adds no progress.
    void OnClickPlay();
    void RewardAni();

    const std::shared_ptr<QuestsBase>& data() const { return _data; }
    int32_t collectAnimations() const { return collectAnimations_; }

private:
    std::shared_ptr<QuestsBase> _data;
    int32_t collectAnimations_ = 0;
};
