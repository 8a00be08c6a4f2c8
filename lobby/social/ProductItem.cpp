/*
 * Fills one shop cell from the shared shop data and hands its product to the purchase manager. The
 * cell stores only an index, and Data() looks the product up again at each use, so a click buys
 * whatever stands at that index at that moment. SetItemIndex passes the product it finds to
 * SetCredit, SetBestTag and SetExtraTag, which write to the bound widgets and skip those that are
 * not set.
 */
#include "lobby/social/ProductItem.h"

#include "app/lobby/LobbyViewSupport.h"
#include "core/extensions/NumberExtension.h"
#include "core/extensions/StringExtension.h"
#include "data/CSSettingsV3.h"
#include "data/GameDatasManager.h"
#include "data/TableManager.h"
#include "data/models/ShopData.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/NetFormat.h"
#include "lobby/social/BingoIAPManager.h"

namespace {

template <class T>
void SetSpriteAt(engine::Image* image, const std::vector<std::shared_ptr<T>>& sprites, int32_t index) {
    // The index comes from product data, so one outside the list is ignored and the image keeps
    // the sprite it had.
    if (image && index >= 0 && static_cast<size_t>(index) < sprites.size())
        image->SetSprite(sprites[static_cast<size_t>(index)]);
}

std::string TagText(int32_t tag) {
    // The table is asked for first, because the lookup below goes straight through it. A missing
    // table and a missing row both give an empty label.
    if (!TableManager::ContainsTable("#shop#tag")) return {};
    const auto* row = CSSettingsV3::Shop()->Tag()->Item(tag);
    return row ? row->Msg() : std::string();
}

// The amount of the product's first reward: the figure the cell shows.
int64_t CreditOf(const ProductSingleData& data) {
    const Json& value = data.ItemValue;
    // Needs a list of rewards, each an array with its amount at position 2: [[1, 7, 500]] gives
    // 500. Any other shape gives 0.
    if (!value.IsArray() || value.Count() == 0 || !value[0].IsArray() || value[0].Count() < 3) return 0;
    return value[0][2].LongValue();
}

}  // namespace

const ProductSingleData* ProductItem::Data() const {
    // The result points into the shared product list, so use it at once and do not keep it. A cell
    // that was never given an index still has -1 and gets null.
    if (index_ < 0 || !GameDatasManager::Contains<Common::Data::ShopData>()) return nullptr;
    const auto& products = GameDatasManager::Get<Common::Data::ShopData>().ProductList;
    return static_cast<size_t>(index_) < products.size() ? &products[static_cast<size_t>(index_)] : nullptr;
}

void ProductItem::SetItemIndex(int32_t index) {
    // Stored before the lookup, so itemIndex() reports the new index even when no product is
    // there. In that case the cell keeps its former texts, and a click does nothing as long as the
    // product is missing.
    index_ = index;
    const ProductSingleData* data = Data();
    if (!data) {
        engine::Log::Warning("ProductItem", "the shop has no product " + std::to_string(index));
        return;
    }
    SetCredit(*data);
    SetBestTag(*data);
    SetExtraTag(*data);
}

void ProductItem::SetCredit(const ProductSingleData& data) {
    // With the sign "$" and a price of 4.99 this reads "$ 4.99".
    if (Price) Price->SetText(data.DollarSign + " " + engine::NetFormat::ToString(data.Price, "G"));
    if (Credit) Credit->SetText(NumberExtension::ExFormatNumberWithComma(CreditOf(data)));
    if (BaseCredit) {
        // A base value of 0 hides the struck-out figure. Its text is still written, but stays
        // hidden with its holder.
        BaseCredit->SetActive(data.BaseValue != 0);
        if (engine::Text* struck = BaseCredit->GetComponentInChildren<engine::Text>(true))
            struck->SetText(StringExtension::ExCombineString("<s>{1}</s>",
                                                             NumberExtension::ExFormatNumberWithComma(data.BaseValue)));
    }
    if (BuyBtnText) BuyBtnText->SetText(LobbyViewSupport::Msg(1309));
    SetSpriteAt(IconCoin.Get(), IconCoinTextures, data.IconType);
}

void ProductItem::SetBestTag(const ProductSingleData& data) {
    if (data.BestTag != 0) {
        if (BestTag) BestTag->gameObject()->SetActive(true);
        SetSpriteAt(ItemBg.Get(), BgTextures, data.BgType);
        // Tags count from 1 and sprites from 0, so tag 3 takes sprite 2. Tag 0 means no tag and
        // never gets here.
        SetSpriteAt(BestTag.Get(), BestTagTextures, data.BestTag - 1);
        if (BestTagText) BestTagText->SetText(TagText(data.BestTag));
        return;
    }
    // The cell may have shown a tagged product before, so everything the branch above sets is put
    // back. An untagged product gets the first background whatever its BgType says.
    SetSpriteAt(ItemBg.Get(), BgTextures, 0);
    if (BestTag) BestTag->gameObject()->SetActive(false);
    if (BestTagText) BestTagText->SetText("");
}

void ProductItem::SetExtraTag(const ProductSingleData& data) {
    if (ExtraTag) ExtraTag->SetActive(data.ExtraValue != 0);
    if (data.ExtraValue != 0 && ExtraValueText)
        ExtraValueText->SetText(StringExtension::ExCombineString(LobbyViewSupport::Msg(1303), data.ExtraValue));
}

void ProductItem::OnClickBuyBtn() {
    const ProductSingleData* data = Data();
    if (!data) return;
    // The buying type is set on a copy, which leaves the shared shop data as it was.
    BaseProductSingleData item = *data;
    item.BuyingType = ::BuyingType::Shop;
    BingoIAPManager::Instance()->OnBuyProduct(item);
}

ENGINE_TYPE(ProductItem, "ProductItem") {
    type.Base<engine::Behaviour>()
        .Field("ItemBg", &ProductItem::ItemBg)
        .Field("BgTextures", &ProductItem::BgTextures)
        .Field("BestTag", &ProductItem::BestTag)
        .Field("BestTagText", &ProductItem::BestTagText)
        .Field("BestTagTextures", &ProductItem::BestTagTextures)
        .Field("IconCoin", &ProductItem::IconCoin)
        .Field("IconCoinTextures", &ProductItem::IconCoinTextures)
        .Field("Credit", &ProductItem::Credit)
        .Field("BaseCredit", &ProductItem::BaseCredit)
        .Field("ExtraValueText", &ProductItem::ExtraValueText)
        .Field("ExtraTag", &ProductItem::ExtraTag)
        .Field("Price", &ProductItem::Price)
        .Field("BuyBtnText", &ProductItem::BuyBtnText)
        .Method("OnClickBuyBtn", &ProductItem::OnClickBuyBtn);
}
