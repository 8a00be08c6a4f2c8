/*
 * Has the skin service injected into a component when it is created; nothing further is done with
 * it here.
 */
#include "slot/framework/services/skin/UISkin_Text_Updater.h"

#include "core/Injector.h"
#include "engine/reflect/TypeBuilder.h"

namespace Korvane {

void UISkin_Text_Updater::Awake() { Injector::Inject(this); }

}  // namespace Korvane

ENGINE_TYPE(Korvane::UISkin_Text_Updater, "Korvane.UISkin_Text_Updater") {
    type.Base<engine::Behaviour>().Field("uiSkinService", &Korvane::UISkin_Text_Updater::uiSkinService, {{"inject"}});
}
