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

// A section title of the quests page: daily quests, with the time left to their reset, or
// achievements.
class QuestsTitleObj : public engine::Behaviour {
public:
    QuestsTitleObj() = default;
    QuestsTitleObj(const QuestsTitleObj& other) = default;

    // The section's backgrounds: [0] daily quests, [1] achievements.
    std::vector<std::shared_ptr<engine::Sprite>> TitleSprite;
    engine::Ref<engine::Image> TitleBg;
    engine::Ref<engine::Text> TitleText;
    engine::Ref<engine::Text> CountdownText;

    void Init(const QuestsBase& data);
    void Update() override;

private:
    bool daily_ = false;
};
