#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

#include <cstdint>
#include <memory>

// An advert tile a layout may hold: a picture that opens its advert target when tapped.
class AdvPanelItem : public engine::Behaviour {
public:
    AdvPanelItem() = default;
    AdvPanelItem(const AdvPanelItem& other) = default;

    engine::Ref<engine::Image> PanelImg;

    void SetItemIndex(int32_t ClickId, std::shared_ptr<engine::Sprite> sprite);
    void OnClickPanel();

private:
    int32_t _clickId = 0;
};
