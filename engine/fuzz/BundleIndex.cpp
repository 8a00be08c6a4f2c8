// A bundle whose index.json is any text, beside a few real entries: the bundle opens and every
// asset it names loads or is null, or opening is refused with AssetBundleError.
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleWriter.h"
#include "engine/loop/Engine.h"

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <new>
#include <string>
#include <vector>

namespace {

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> archive;
    try {
        archive = engine::BundleWriter("fuzz")
                      .SetIndex(std::string(reinterpret_cast<const char*>(data), size))
                      .AddEntry("a.txt", Bytes("text"))
                      .AddEntry("p.prefab.json", Bytes(R"({"root":{"name":"P","children":[]}})"))
                      .AddEntry("s.scene.json", Bytes(R"({"objects":[]})"))
                      .Build();
    } catch (const std::runtime_error&) {
        return 0;
    }
    try {
        auto bundle = engine::AssetBundle::LoadFromMemory(std::move(archive), "fuzz");
        for (const std::string& name : bundle->GetAllAssetNames()) {
            (void)bundle->LoadAsset<engine::TextAsset>(name);
        }
        for (const std::string& path : bundle->GetAllScenePaths()) (void)bundle->ReadScene(path);
        bundle->Unload(true);
    } catch (const engine::AssetBundleError&) {
    } catch (const std::bad_alloc&) {
        std::abort();
    }
    engine::Engine::Reset();
    return 0;
}
