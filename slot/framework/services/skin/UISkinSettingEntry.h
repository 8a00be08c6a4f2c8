#pragma once

#include "core/Injector.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace Korvane {

// Injects `self`; without a skin service it turns off, else it takes the component it drives and
// applies its entry when the skin has one.
template <class Self, class T, class Find>
void TakeSkinEntry(Self& self, engine::Ref<T>& driven, Find find) {
    Injector::Inject(&self);
    if (!self.uiSkinService) {
        self.SetEnabled(false);
        return;
    }
    driven = self.gameObject()->template GetComponent<T>();
    if (auto setting = find(*self.uiSkinService, self.id)) self.UpdateSetting(*setting);
}

}  // namespace Korvane
