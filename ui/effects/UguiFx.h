#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/render/Material.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

enum class UguiFxName { None = 0, Gray = 1, Dizzy = 2, Poison = 3 };

// The effects UguiFx can put on images: per name an extra component, a material and an animator
// controller, read from the built-in resource "UguiFxSettings" each time.
struct UguiFxSettings {
    struct FxObject {
        std::string name;
        std::string script;
        std::shared_ptr<engine::Material> material;
        std::shared_ptr<engine::RuntimeAnimatorController> animator;
    };
    std::vector<FxObject> FxList;

    //   {"FxList": [{"name": "Gray", "script": "", "material": "materials/UIGray", "animator": null}]}
    // material and animator name built-in resources. Missing or unreadable: no entries (logged).
    static UguiFxSettings Load();
    const FxObject* Find(UguiFxName fx) const;
};

// Puts one named effect on every image and raw image under its object, taking the previous off.
class UguiFx : public engine::Behaviour {
public:
    UguiFx() = default;
    UguiFx(const UguiFx& other) : Behaviour(other), _fx(other._fx) {}

    UguiFxName Fx() const { return _fx; }
    void SetFx(UguiFxName value);

protected:
    void OnDestroy() override { StopAllCoroutines(); }

private:
    engine::Coroutine ChangeFx(UguiFxName newFx, UguiFxName oldFx);
    UguiFxName _fx = UguiFxName::None;
};
