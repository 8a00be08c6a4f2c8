#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "slot/framework/ui/CustomizedNumberSetting.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot {

// A number drawn in the game's digit artwork as screen-overlay images; the scene's layout places
// them. It prepares its images when it is created.
class CustomizedNumberSystem_UI : public engine::Behaviour {
public:
    std::shared_ptr<CustomizedNumberSetting> numberSettingObj;
    engine::Ref<engine::GameObject> baseItem;  // one digit with an image
    int32_t maxItemCount = 0;
    std::vector<engine::Ref<engine::Image>> numberItems;
    NumberSettingDic numberSettingDic;
    std::string testNumber;

    CustomizedNumberSystem_UI() = default;
    CustomizedNumberSystem_UI(const CustomizedNumberSystem_UI&) = default;

    // As the scene variant: empty text is ignored, a number it cannot draw leaves the last one.
    void SetNumber(const std::string& number);
    void InitSetting();
    void SetTestNumber() { SetNumber(testNumber); }

protected:
    void Awake() override;
};

}  // namespace Korvane::Slot
