#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "net/json/Json.h"

// One reward of a list row: the icon of the resource the server grants ([kind, item id, count]).
class RewardItem : public engine::Behaviour {
public:
    RewardItem() = default;
    RewardItem(const RewardItem& other) : Behaviour(other) {}

    // A recycled cell drops the icon of the reward it showed before.
    void SetItemIndex(const Json& data);

private:
    engine::Ref<engine::GameObject> icon_;
};
