#pragma once

#include "engine/assets/ValueConverters.h"

#include <memory>

namespace Korvane::Slot {

// Lets a scene file write a shared setting of class T inline, as the record of its fields, each
// load making its own; or name a settings asset ({"asset": "bundle:name"}), which every field
// naming it shares for as long as its bundle is loaded.
template <class T>
void RegisterSharedSettingValue() {
    engine::ValueConverters::RegisterRecord<T>();
    engine::ValueConverters::Register<std::shared_ptr<T>>([](const engine::ValueReader& reader) {
        if (reader.json().is_object() && (reader.Has("asset") || reader.Has("resource")))
            return engine::FieldValue(engine::Any(std::static_pointer_cast<T>(reader.ReadAsset(typeid(T)))));
        engine::FieldValue value = (*engine::ValueConverters::Find(typeid(T)))(reader);
        return engine::FieldValue::Late([value = std::move(value)](const engine::BuiltObjects& objects) {
            return engine::Any(std::make_shared<T>(value.Finish(objects).template As<T>()));
        });
    });
}

}  // namespace Korvane::Slot
