#pragma once

#include "core/BaseEvent.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "ui/core/PanelBase.h"
#include "ui/widgets/ScrollRectV2.h"
#include "ui/widgets/ScrollRectV2_Resource.h"

#include <cstdint>

// The shop: the credit products of the shop layout in a recycling list, each cell buying its
// product for real money. While it is open a running game is held under the panel's name.
class ShopPanel : public PanelBase {
public:
    ShopPanel() = default;
    ShopPanel(const ShopPanel& other) = default;

    engine::Ref<ScrollRectV2_Resource> ShopScrollRect;
    engine::Ref<engine::Text> TitleText;

    PanelType Type() const override { return PanelType::ShopPanel; }
    engine::Coroutine Init(::PopType popType, engine::ObjectArray objs) override;
    // One row a product; more than six scroll, vertically only.
    void SetItemCount();
    void SetShopItem(int32_t index, engine::GameObject* go);
    // The store-view attribution event, with the player's credit.
    void SendEvent();
    void CloseUI(const Common::Event::EventParam& param = {});
    void OnClose() override;

    void Awake() override;
    void OnDestroy() override;
};
