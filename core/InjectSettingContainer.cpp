#include "core/InjectSettingContainer.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

#include <algorithm>

ENGINE_TYPE(ZentIoC::InjectSettingContainer, "ZentIoC.InjectSettingContainer") {
    type.Field("setting", &ZentIoC::InjectSettingContainer::setting);
}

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
    for (auto it = first; it != setting.end(); ++it)
        if (*it) merged->MergeFrom(**it);
    return merged;
}

}  // namespace ZentIoC
