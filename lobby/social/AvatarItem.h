#pragma once

#include "app/lobby/AvatarSingleData.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Color.h"
#include "engine/ui/Image.h"

#include <cstdint>
#include <memory>
#include <vector>

// One avatar of the avatar choice: its picture, frame, lock and selection marks; a tap selects it.
class AvatarItem : public engine::Behaviour {
public:
    AvatarItem() = default;
    AvatarItem(const AvatarItem& other) = default;

    engine::Ref<engine::Image> Avatar;
    engine::Ref<engine::Image> Frame;
    engine::Ref<engine::GameObject> LockImage;
    // By lock kind: [0] locked by level, [1] by price.
    std::vector<std::shared_ptr<engine::Sprite>> LockSprite;
    engine::Ref<engine::GameObject> SelectIcon;
    // [0] another avatar, [1] the avatar in use.
    std::vector<engine::Color> FrameColor{engine::Color(1, 1, 1, 1), engine::Color(1, 0.85f, 0.2f, 1)};

    // Shows entry `index` of the player's avatar list.
    void SetItemIndex(int32_t index);
    // Selects the row's avatar (LobbyUpdate.OnSelectAvatar with its id).
    void SetCheckOn();
    void CheckIsLock();

    const AvatarSingleData& data() const { return _data; }

private:
    AvatarSingleData _data;
};
