#include "data/bundles/Loader_Test2.h"

#include "engine/object/SceneManager.h"
#include "engine/reflect/TypeBuilder.h"

void Loader_Test2::Back() { engine::SceneManager::LoadScene("Loader_Test"); }

ENGINE_TYPE(Loader_Test2, "Loader_Test2") { type.Base<engine::Behaviour>(); }
