/*
 * Wipes the whole preference store on a button press and otherwise only removes its own object.
 */
#include "app/PlayerPrefsCleaner.h"

#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/reflect/TypeBuilder.h"

void PlayerPrefsCleaner::Start() { engine::Object::Destroy(gameObject()); }

void PlayerPrefsCleaner::OnClickClear() { engine::PlayerPrefs::DeleteAll(); }

void PlayerPrefsCleaner::Delete() { engine::Object::DestroyImmediate(gameObject()); }

ENGINE_TYPE(PlayerPrefsCleaner, "PlayerPrefsCleaner") {
    // The button's handler is the one method reflection can find by name.
    type.Base<engine::Behaviour>().Method("OnClickClear", &PlayerPrefsCleaner::OnClickClear);
}
