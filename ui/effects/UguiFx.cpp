/*
 * Swaps a named visual effect on the images under an object, using settings read from a built-in
 * JSON resource. SetFx starts a coroutine that strips the old effect's component, animator and
 * material, waits a frame, then adds the new effect's parts. The settings are loaded once for each
 * half of the swap.
 */
#include "ui/effects/UguiFx.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

#include <nlohmann/json.hpp>

#include <exception>

using namespace engine;

ENGINE_ENUM(UguiFxName, "UguiFxName", {{0, "None"}, {1, "Gray"}, {2, "Dizzy"}, {3, "Poison"}});
ENGINE_TYPE(UguiFx, "UguiFx") { type.Base<Behaviour>().Property("Fx", &UguiFx::Fx, &UguiFx::SetFx); }

namespace {

// Gives the name that a settings entry must carry to match this effect; the comparison in Find is
// case-sensitive.
const char* NameOf(UguiFxName fx) {
    switch (fx) {
        case UguiFxName::None: return "None";
        case UguiFxName::Gray: return "Gray";
        case UguiFxName::Dizzy: return "Dizzy";
        case UguiFxName::Poison: return "Poison";
    }
    return "";
}

// Follows a resource path stored under the key. A missing key or a non-string such as null means
// the effect has no such part and is not logged; a path that cannot be loaded is logged.
template <class T, class F>
std::shared_ptr<T> LoadResource(const nlohmann::json& entry, const char* key, F parse) {
    if (!entry.contains(key) || !entry[key].is_string()) return nullptr;
    const std::string path = entry[key].get<std::string>();
    std::optional<std::string> text = Resources::LoadText(path);
    if (!text) {
        Log::Error("UguiFxSettings", "no built-in resource \"" + path + "\"");
        return nullptr;
    }
    return parse(*text, path);
}

}  // namespace

UguiFxSettings UguiFxSettings::Load() {
    UguiFxSettings settings;
    std::optional<std::string> text = Resources::LoadText("UguiFxSettings");
    if (!text) return settings;
    // One failure drops the whole list: malformed JSON, a name that is not a string, or an
    // exception from a parser lands in the catch, which also clears entries already read.
    try {
        nlohmann::json json = nlohmann::json::parse(*text);
        for (const nlohmann::json& entry : json.value("FxList", nlohmann::json::array())) {
            FxObject fx;
            fx.name = entry.value("name", std::string());
            fx.script = entry.value("script", std::string());
            fx.material = LoadResource<Material>(entry, "material", Material::FromJson);
            fx.animator =
                LoadResource<RuntimeAnimatorController>(entry, "animator", RuntimeAnimatorController::FromJson);
            settings.FxList.push_back(std::move(fx));
        }
    } catch (const std::exception& e) {
        Log::Error("UguiFxSettings", e.what());
        settings.FxList.clear();
    }
    return settings;
}

// Returns the first entry with the name, or null. The pointer leads into FxList, so the settings
// object must outlive it.
const UguiFxSettings::FxObject* UguiFxSettings::Find(UguiFxName fx) const {
    for (const FxObject& entry : FxList)
        if (entry.name == NameOf(fx)) return &entry;
    return nullptr;
}

void UguiFx::SetFx(UguiFxName value) {
    if (value == _fx) return;
    // The current effect is passed by value before _fx is overwritten, so the routine still knows
    // what to remove.
    StartCoroutine(ChangeFx(value, _fx));
    _fx = value;
}

// Graphics are held as Refs because some may be destroyed while the routine waits; both halves
// test them again.
Coroutine UguiFx::ChangeFx(UguiFxName newFx, UguiFxName oldFx) {
    std::vector<Ref<Graphic>> graphics;
    for (Image* image : gameObject()->GetComponentsInChildren<Image>(true)) graphics.emplace_back(image);
    for (RawImage* image : gameObject()->GetComponentsInChildren<RawImage>(true)) graphics.emplace_back(image);
    {
        // Scoped so that the loaded settings are released before the wait.
        const UguiFxSettings settings = UguiFxSettings::Load();
        const UguiFxSettings::FxObject* old = settings.Find(oldFx);
        for (Ref<Graphic>& ref : graphics) {
            Graphic* graphic = ref.Get();
            if (!graphic) continue;
            if (old) {
                if (!old->script.empty())
                    for (Component* component : graphic->GetComponents<Component>())
                        if (const TypeInfo* type = TypeRegistry::Of(typeid(*component));
                            type && type->FullName() == old->script) {
                            // One component is removed per graphic, matching the single one that
                            // is added with an effect.
                            Object::Destroy(component);
                            break;
                        }
                // Controllers are compared by name because this one was just loaded and need not
                // be the same object as the one on the animator. Animators with other controllers
                // stay.
                for (Animator* animator : graphic->GetComponents<Animator>())
                    if (old->animator && animator->runtimeAnimatorController() &&
                        animator->runtimeAnimatorController()->name == old->animator->name)
                        Object::Destroy(animator);
            }
            // Done even when the old effect has no entry, so a material set by other code is
            // cleared too.
            graphic->SetMaterial(nullptr);
        }
    }
    co_yield nullptr;
    const UguiFxSettings settings = UguiFxSettings::Load();
    const UguiFxSettings::FxObject* entry = settings.Find(newFx);
    // With no entry for the new name, the change ends here with the old effect removed.
    if (!entry) co_return;
    for (Ref<Graphic>& ref : graphics) {
        Graphic* graphic = ref.Get();
        if (!graphic) continue;
        // A script name that is not registered is skipped, while the material and animator are
        // still applied.
        if (!entry->script.empty() && TypeRegistry::Find(entry->script))
            graphic->gameObject()->AddComponent(entry->script);
        if (entry->material) graphic->SetMaterial(entry->material);
        if (entry->animator)
            graphic->gameObject()->AddComponent<Animator>()->SetRuntimeAnimatorController(entry->animator);
    }
}
