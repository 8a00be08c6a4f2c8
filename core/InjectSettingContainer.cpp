/*
 * Turns text assets into binding maps and hands the container one merged map. A converter
 * registered during static initialisation parses each asset named in the component's reflected
 * list. FindActive picks the component, and GetContent folds its maps in list order, so a later
 * map wins over an earlier one on the same key.
 */
#include "core/InjectSettingContainer.h"

#include "core/XMLParser.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/ValueConverters.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

#include <algorithm>
#include <exception>

ENGINE_TYPE(ZentIoC::InjectSettingContainer, "ZentIoC.InjectSettingContainer") {
    type.Field("setting", &ZentIoC::InjectSettingContainer::setting);
}

namespace {

// A scene file names each binding map as a text asset of its XML ({"asset": "SlotScene_Map"}).
std::shared_ptr<InjectMap> ReadMap(const engine::ValueReader& reader) {
    std::shared_ptr<void> asset = reader.ReadAsset(typeid(engine::TextAsset));
    if (!asset) return nullptr;
    const auto* text = static_cast<const engine::TextAsset*>(asset.get());
    try {
        return XMLParser().ParseMap(text->text());
    } catch (const std::exception& e) {
        reader.Fail("the binding map " + text->name() + " cannot be read: " + e.what());
    }
}

[[maybe_unused]] const bool kMapsReadable = [] {
    engine::ValueConverters::Register<std::shared_ptr<InjectMap>>(ReadMap);
    return true;
}();

}  // namespace

namespace ZentIoC {

InjectSettingContainer* InjectSettingContainer::FindActive() {
    for (InjectSettingContainer* holder : engine::Object::FindObjectsOfType<InjectSettingContainer>())
        if (holder->isActiveAndEnabled()) return holder;
    return nullptr;
}

std::shared_ptr<InjectMap> InjectSettingContainer::GetContent() const {
    auto first = std::find_if(setting.begin(), setting.end(), [](const auto& map) { return map != nullptr; });
    if (first == setting.end()) return nullptr;
    auto merged = (*first)->GetInstance<InjectMap>(false);
    // Starts at the first map itself, not the one after it, so repeated keys inside that map also
    // settle on the last: values 1 then 2 for one path read as 2.
    for (auto it = first; it != setting.end(); ++it)
        if (*it) merged->MergeFrom(**it);
    return merged;
}

}  // namespace ZentIoC
