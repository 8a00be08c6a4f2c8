/*
 * Supplies the two sources behind GetInstance: the asset itself, remembered weakly, or a copy made
 * through the type registry.
 */
#include "core/ISetting.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(ISetting, "ISetting") {}

std::shared_ptr<ISetting> ISetting::Itself() {
    std::shared_ptr<ISetting> self = instance.lock();
    if (!self) {
        // Needs an owning shared_ptr to exist already; otherwise shared_from_this throws
        // bad_weak_ptr.
        self = shared_from_this();
        instance = self;
    }
    return self;
}

std::shared_ptr<ISetting> ISetting::Copy() const {
    const engine::TypeInfo* type = engine::TypeRegistry::Of(typeid(*this));
    const engine::TypeInfo* base = engine::TypeRegistry::Of<ISetting>();
    if (!type || !type->CanCopy())
        throw std::runtime_error(std::string("ISetting.GetInstance: no copy can be made of ") + typeid(*this).name());
    // The cast to void yields the address of the complete object, which is what the registry's
    // type for typeid(*this) describes.
    std::shared_ptr<void> copy = type->Copy(dynamic_cast<const void*>(this));
    void* asSetting = type->Upcast(copy.get(), *base);
    if (!asSetting)
        throw std::runtime_error("ISetting.GetInstance: " + type->FullName() + " is not registered as an ISetting");
    // Shares ownership with copy but points at its ISetting part, whose address may differ.
    return std::shared_ptr<ISetting>(copy, static_cast<ISetting*>(asSetting));
}
