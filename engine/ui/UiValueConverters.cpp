#include "engine/assets/ValueConverters.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Selectable.h"

// The UI kit's value records, readable from scene and prefab files as objects of their fields.
namespace {

[[maybe_unused]] const bool kUiRecords = [] {
    using engine::ValueConverters;
    ValueConverters::RegisterRecord<engine::ColorBlock>();
    ValueConverters::RegisterRecord<engine::SpriteState>();
    ValueConverters::RegisterRecord<engine::AnimationTriggers>();
    ValueConverters::RegisterRecord<engine::Navigation>();
    ValueConverters::RegisterRecord<engine::RectOffset>();
    ValueConverters::RegisterRecord<engine::Dropdown::OptionData>();
    return true;
}();

}  // namespace
