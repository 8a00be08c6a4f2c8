/*
 * Fills a reward icon's background, picture and count label from one item, and registers the
 * component's fields for reflection.
 */
#include "data/models/CommonItemIcon.h"

#include "core/extensions/ImageExtension.h"
#include "data/models/CountableResourceItem.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void CommonItemIcon::InitialUIInfo(const CountableResourceItem& item) {
    // ResourceBg is 1-based, so 2 picks BgSet[1]. A 0 becomes -1 and wraps to a huge size_t, so
    // the single bounds test below rejects it too and null is passed.
    const size_t bg = static_cast<size_t>(item.ResourceBg() - 1);
    ImageExtension::ExSetSprite(UIBgImage.Get(), bg < BgSet.size() ? BgSet[bg] : nullptr, false);
    ImageExtension::ExSetSprite(UIImage.Get(), item.ResourceIcon(), true);
    if (engine::Text* label = UINumberTxt.Get()) label->SetText("x" + std::to_string(item.Count()));
}

ENGINE_TYPE(CommonItemIcon, "CommonItemIcon") {
    type.Base<engine::Behaviour>();
    type.Field("BgSet", &CommonItemIcon::BgSet);
    type.Field("UIBgImage", &CommonItemIcon::UIBgImage);
    type.Field("UIImage", &CommonItemIcon::UIImage);
    type.Field("UINumberTxt", &CommonItemIcon::UINumberTxt);
}
