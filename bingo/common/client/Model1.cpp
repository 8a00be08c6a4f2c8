/*
 * Copies underscore fields between live components and an in-memory store keyed by title and exact
 * type. Load notes the component's title under its address; Save uses and erases that note, and
 * searches the parents only when there is none. Both find the fields through the type registry, so
 * an unregistered type transfers nothing.
 */
#include "bingo/common/client/Model1.h"

#include "bingo/common/client/PBController.h"
#include "engine/object/Component.h"
#include "engine/reflect/TypeRegistry.h"

namespace Korvane::Bingo::Client {

Model1& Model1::Instance() {
    static Model1 instance;
    return instance;
}

int32_t Model1::TitleAbove(const engine::Object& controller) {
    const auto* component = dynamic_cast<const engine::Component*>(&controller);
    const PBController* game = component ? component->GetComponentInParent<PBController>(true) : nullptr;
    return game ? game->Title : -1;
}

void Model1::Save(const engine::Object& controller) {
    int32_t title = -1;
    if (const auto it = titleOf_.find(&controller); it != titleOf_.end()) {
        title = it->second;
        titleOf_.erase(it);
    } else {
        title = TitleAbove(controller);
    }
    const std::type_index type = typeid(controller);
    auto& saved = dictionary[{title, type}];
    const engine::TypeInfo* info = engine::TypeRegistry::Of(type);
    if (!info) return;
    // Casting to void pointer gives the start of the complete object, wherever its Object base
    // lies.
    const void* self = dynamic_cast<const void*>(&controller);
    for (const engine::FieldInfo& field : info->AllFields())
        if (field.name.starts_with('_')) saved.Set(field.name, field.Get(self));
}

void Model1::Load(engine::Object& controller) {
    const int32_t title = TitleAbove(controller);
    // Noted before the early return below, so a first load with nothing saved still gives Save its
    // title.
    titleOf_[&controller] = title;
    const std::type_index type = typeid(controller);
    const auto found = dictionary.find({title, type});
    const engine::TypeInfo* info = engine::TypeRegistry::Of(type);
    if (found == dictionary.end() || !info) return;
    void* self = dynamic_cast<void*>(&controller);
    for (const auto& [name, value] : found->second)
        if (const engine::FieldInfo* field = info->FindField(name)) field->Set(self, value);
}

}  // namespace Korvane::Bingo::Client
