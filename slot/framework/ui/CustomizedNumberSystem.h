#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Vector.h"
#include "slot/framework/ui/CustomizedNumberSetting.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot {

// A number drawn in the game's own digit artwork as a row of scene sprites, centred on where the
// component stood when it prepared its digits. It prepares on the first number it is given.
class CustomizedNumberSystem : public engine::Behaviour {
public:
    std::shared_ptr<CustomizedNumberSetting> numberSettingObj;
    engine::Ref<engine::GameObject> baseItem;  // one digit with a sprite renderer
    int32_t maxItemCount = 0;                  // the longest number that can be shown
    bool useLayerSetting = false;
    std::string layerSetting = "Game6";
    int32_t orderLayer = 6;
    float scaleNumber = 0;  // the component's horizontal scale, taken at preparation
    std::vector<engine::Ref<engine::SpriteRenderer>> numberItems;
    NumberSettingDic numberSettingDic;
    engine::Vector3 startPos;
    bool initComplete = false;
    std::string testNumber;

    CustomizedNumberSystem() = default;
    CustomizedNumberSystem(const CustomizedNumberSystem&) = default;

    // Empty text is ignored. A character without a setting or a number longer than the row is
    // reported and leaves the number shown before.
    void SetNumber(const std::string& number);
    void Init();
    void InitSetting();
    void ResetNumberItemState();
    void SetNumberItemsAndPos(const std::string& number);
    void SetTestNumber() { SetNumber(testNumber); }
    // testNumber with group separators.
    void SetCreditNumber();
};

}  // namespace Korvane::Slot
