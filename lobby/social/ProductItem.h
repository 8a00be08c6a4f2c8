#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <memory>
#include <vector>

class ProductSingleData;

// One cell of the shop's list: the price, the credits, the struck-out base credits of a discounted
// product, the best-offer and extra-value tags, and the buy button.
class ProductItem : public engine::Behaviour {
public:
    ProductItem() = default;
    ProductItem(const ProductItem& other) = default;

    engine::Ref<engine::Image> ItemBg;
    std::vector<std::shared_ptr<engine::Sprite>> BgTextures;
    engine::Ref<engine::Image> BestTag;
    engine::Ref<engine::Text> BestTagText;
    std::vector<std::shared_ptr<engine::Sprite>> BestTagTextures;
    engine::Ref<engine::Image> IconCoin;
    std::vector<std::shared_ptr<engine::Sprite>> IconCoinTextures;
    engine::Ref<engine::Text> Credit;
    engine::Ref<engine::GameObject> BaseCredit;  // holds the struck-out text
    engine::Ref<engine::Text> ExtraValueText;
    engine::Ref<engine::GameObject> ExtraTag;
    engine::Ref<engine::Text> Price;
    engine::Ref<engine::Text> BuyBtnText;

    // Shows entry `index` of the shop data's product list; an index outside it shows nothing new.
    void SetItemIndex(int32_t index);
    // Buys the cell's product for the shop.
    void OnClickBuyBtn();

    int32_t itemIndex() const { return index_; }

private:
    const ProductSingleData* Data() const;
    void SetCredit(const ProductSingleData& data);
    void SetBestTag(const ProductSingleData& data);
    void SetExtraTag(const ProductSingleData& data);

    int32_t index_ = -1;
};
