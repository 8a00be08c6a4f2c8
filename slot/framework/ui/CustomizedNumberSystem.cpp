/*
 * Draws a text as a row of sprites by cloning one template into a pool and giving each clone the
 * picture of one character. SetNumber is the way in: it prepares the pool on first use, checks the
 * whole text, hides the row and lays it out again. Each digit is placed from the one before it,
 * and the component itself is then moved so that the row stays centred.
 */
#include "slot/framework/ui/CustomizedNumberSystem.h"

#include "core/extensions/CustomStringExtension.h"
#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot {

namespace {
constexpr const char* kOwner = "CustomizedNumberSystem";
}

void CustomizedNumberSystem::InitSetting() { FillNumberSettingDic(numberSettingObj.get(), numberSettingDic, kOwner); }

void CustomizedNumberSystem::Init() {
    InitSetting();
    if (baseItem) {
        for (int32_t i = 0; i < maxItemCount; ++i) {
            engine::GameObject* item = engine::Object::Instantiate(*baseItem, transform());
            item->SetName("number_" + std::to_string(i));
            auto* renderer = item->GetComponent<engine::SpriteRenderer>();
            if (renderer && useLayerSetting) {
                renderer->SetSortingLayerName(layerSetting);
                renderer->SetSortingOrder(orderLayer);
            }
            item->SetActive(false);
            // A clone without a renderer still takes a slot, as an empty entry, which the later
            // loops test for.
            numberItems.emplace_back(renderer);
        }
        baseItem->SetActive(false);
    }
    scaleNumber = transform()->localScale().x;
    // Has to be read before the first row is laid out, since every layout moves the component away
    // from this point.
    startPos = transform()->localPosition();
    initComplete = true;
}

void CustomizedNumberSystem::SetNumber(const std::string& number) {
    if (number.empty()) return;
    if (!initComplete) Init();
    // Checked before anything is hidden, so a refused text does not blank the row.
    if (!CanShowNumber(numberSettingDic, number, numberItems.size(), kOwner)) return;
    ResetNumberItemState();
    SetNumberItemsAndPos(number);
}

void CustomizedNumberSystem::ResetNumberItemState() {
    for (const auto& item : numberItems)
        if (item) item->gameObject()->SetActive(false);
}

// Neighbours sit half of each width apart, and the first sprite keeps the position it was cloned
// with. With that at x = 0 and widths 20, 10 and 20, the second goes to 0 + 10 + 5 = 15 and the
// third to 15 + 5 + 10 = 30.
void CustomizedNumberSystem::SetNumberItemsAndPos(const std::string& number) {
    const NumberSetting* previous = nullptr;
    engine::SpriteRenderer* last = nullptr;
    size_t index = 0;
    for (size_t pos = 0; pos < number.size() && index < numberItems.size(); ++index) {
        const auto found = numberSettingDic.find(NextNumberKey(number, pos));
        engine::SpriteRenderer* item = numberItems[index];
        if (found == numberSettingDic.end() || !item) return;
        const NumberSetting& setting = found->second;
        item->SetSprite(setting.numSprite);
        item->gameObject()->SetActive(true);
        if (previous && last) {
            const float x =
                last->transform()->localPosition().x + 0.5f * previous->customSize + 0.5f * setting.customSize;
            item->transform()->SetLocalPosition({x, 0, 0});
        }
        previous = &setting;
        last = item;
    }
    if (last) {
        // Moves back by half the last digit's x, -15 in that example at scale 1. The digits'
        // positions are in the component's own space and its position is in its parent's, hence
        // the scale. Adding to startPos keeps repeated calls from drifting.
        const float shift = -0.5f * last->transform()->localPosition().x * scaleNumber;
        transform()->SetLocalPosition(startPos + engine::Vector3{shift, 0, 0});
    }
}

void CustomizedNumberSystem::SetCreditNumber() { SetNumber(CustomStringExtension::ToCredit(testNumber)); }

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::CustomizedNumberSystem, "Korvane.Slot.CustomizedNumberSystem") {
    using Korvane::Slot::CustomizedNumberSystem;
    // The exposed name SetNumber is bound to SetTestNumber, which takes no argument and draws
    // testNumber.
    type.Base<engine::Behaviour>()
        .Field("numberSettingObj", &CustomizedNumberSystem::numberSettingObj)
        .Field("baseItem", &CustomizedNumberSystem::baseItem)
        .Field("maxItemCount", &CustomizedNumberSystem::maxItemCount)
        .Field("useLayerSetting", &CustomizedNumberSystem::useLayerSetting)
        .Field("layerSetting", &CustomizedNumberSystem::layerSetting)
        .Field("orderLayer", &CustomizedNumberSystem::orderLayer)
        .Field("testNumber", &CustomizedNumberSystem::testNumber)
        .Method("SetNumber", &CustomizedNumberSystem::SetTestNumber)
        .Method("SetCredit", &CustomizedNumberSystem::SetCreditNumber);
}
