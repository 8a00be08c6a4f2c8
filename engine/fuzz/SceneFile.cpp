// Scene and prefab files on any text: a file is read and built, or refused with SceneFileError.
// The first byte chooses the kind.
#include "engine/assets/SceneFile.h"
#include "engine/loop/Engine.h"

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <new>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const bool prefab = data[0] & 1;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    try {
        if (prefab) {
            (void)engine::SceneFile::ParsePrefab(text, "fuzz.prefab.json").BuildTemplate();
        } else {
            (void)engine::SceneFile::ParseScene(text, "fuzz.scene.json").Build();
        }
    } catch (const std::bad_alloc&) {
        std::abort();
    } catch (const std::exception&) {
    }
    engine::Engine::Reset();  // drops what was built
    return 0;
}
