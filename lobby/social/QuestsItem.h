/*
 * Declares the row component that the quests page fills from the entry at the row's place in its
 * filtered list.
 */
#pragma once

#include "core/BaseEvent.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/social/QuestsBase.h"
#include "lobby/social/QuestsSeqObj.h"
#include "lobby/social/QuestsTitleObj.h"
#include "ui/widgets/ScrollRectV2.h"

#include <cstdint>
#include <memory>
#include <vector>

// One row of the quests page: a section title, the game-rewards bar or a quest.
class QuestsItem : public engine::Behaviour {
public:
    QuestsItem() = default;
    QuestsItem(const QuestsItem& other) = default;

    engine::Ref<engine::GameObject> GameRewardsObj;
    engine::Ref<QuestsSeqObj> QuestsSeq;
    engine::Ref<QuestsTitleObj> QuestsTitle;

    // QuestsPanel calls this for the index its scroll view reports. `data` may be a section
    // heading, which has QuestsIndex 0, and not a quest.
    void SetItemIndex(const std::shared_ptr<QuestsBase>& data);
};
