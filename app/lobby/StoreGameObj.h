#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"

#include <cstdint>

// One game icon of a store's detail panel; a tap asks to open that game.
class StoreGameObj : public engine::Behaviour {
public:
    StoreGameObj() = default;
    StoreGameObj(const StoreGameObj& other) = default;

    engine::Ref<engine::Image> GameImg;

    // `type` is the bingo title id, also the lobby game id; its icon is small icon `type` - 1.
    void SetItemIndex(int32_t type);
    void OnClickGame();
    int32_t type() const { return _type; }

private:
    int32_t _type = 0;
};
