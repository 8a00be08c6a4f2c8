#include "bingo/common/client/Model1.h"

#include "engine/reflect/TypeRegistry.h"

namespace Korvane::Bingo::Client {

Model1& Model1::Instance() {
    static Model1 instance;
    return instance;
}

void Model1::Save(const engine::Object& controller) {
    const std::type_index type = typeid(controller);
    auto& saved = dictionary[type];
    const engine::TypeInfo* info = engine::TypeRegistry::Of(type);
    if (!info) return;
    const void* self = dynamic_cast<const void*>(&controller);
    for (const engine::FieldInfo& field : info->AllFields())
        if (field.name.starts_with('_')) saved.Set(field.name, field.Get(self));
}

void Model1::Load(engine::Object& controller) const {
    const std::type_index type = typeid(controller);
    const auto found = dictionary.find(type);
    const engine::TypeInfo* info = engine::TypeRegistry::Of(type);
    if (found == dictionary.end() || !info) return;
    void* self = dynamic_cast<void*>(&controller);
    for (const auto& [name, value] : found->second)
        if (const engine::FieldInfo* field = info->FindField(name)) field->Set(self, value);
}

}  // namespace Korvane::Bingo::Client
