/*
 * Draws a text with a pool of cloned images, one character to an image. Awake builds the pool and
 * the dictionary, and SetNumber then checks the text, hides every image and turns on as many as
 * the text has characters. No position is set in this variant.
 */
#include "slot/framework/ui/CustomizedNumberSystem_UI.h"

#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot {

namespace {
constexpr const char* kOwner = "CustomizedNumberSystem_UI";
}

void CustomizedNumberSystem_UI::Awake() {
    if (baseItem) {
        for (int32_t i = 0; i < maxItemCount; ++i) {
            engine::GameObject* item = engine::Object::Instantiate(*baseItem, transform());
            item->SetName("number_" + std::to_string(i));
            item->SetActive(false);
            numberItems.emplace_back(item->GetComponent<engine::Image>());
        }
        baseItem->SetActive(false);
    }
    InitSetting();
}

void CustomizedNumberSystem_UI::InitSetting() {
    FillNumberSettingDic(numberSettingObj.get(), numberSettingDic, kOwner);
}

// Does not prepare on demand as the scene variant does: until Awake has filled the pool there is
// no room for any character, so the text is refused.
void CustomizedNumberSystem_UI::SetNumber(const std::string& number) {
    if (number.empty()) return;
    if (!CanShowNumber(numberSettingDic, number, numberItems.size(), kOwner)) return;
    // Clears the tail of a longer number: after "1250", showing "99" turns on two images and the
    // other two stay hidden.
    for (const auto& item : numberItems)
        if (item) item->gameObject()->SetActive(false);
    size_t index = 0;
    // NextNumberKey moves pos on inside the body, so the loop header only steps the image index.
    for (size_t pos = 0; pos < number.size() && index < numberItems.size(); ++index) {
        const auto found = numberSettingDic.find(NextNumberKey(number, pos));
        engine::Image* item = numberItems[index];
        if (found == numberSettingDic.end() || !item) return;
        item->SetSprite(found->second.numSprite);
        item->gameObject()->SetActive(true);
    }
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::CustomizedNumberSystem_UI, "Korvane.Slot.CustomizedNumberSystem_UI") {
    using Korvane::Slot::CustomizedNumberSystem_UI;
    type.Base<engine::Behaviour>()
        .Field("numberSettingObj", &CustomizedNumberSystem_UI::numberSettingObj)
        .Field("baseItem", &CustomizedNumberSystem_UI::baseItem)
        .Field("maxItemCount", &CustomizedNumberSystem_UI::maxItemCount)
        .Field("testNumber", &CustomizedNumberSystem_UI::testNumber)
        .Method("SetNumber", &CustomizedNumberSystem_UI::SetTestNumber);
}
