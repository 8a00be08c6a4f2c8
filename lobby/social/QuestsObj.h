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

// The lobby's quests button: its badge follows the quests manager's notification flag.
class QuestsObj : public engine::Behaviour {
public:
    QuestsObj() = default;
    QuestsObj(const QuestsObj& other) = default;

    engine::Ref<engine::GameObject> Notify;

    void Init();
    void SetNotifyStatus(const Common::Event::EventParam& obj = {});
    // Back in view, it follows the flag again.
    void OnEnable() override {
        if (Notify) Init();
    }
    void OnDisable() override;
};
