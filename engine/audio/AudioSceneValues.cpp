#include "engine/assets/ValueConverters.h"
#include "engine/audio/AudioMixer.h"

// Scene and prefab files route a source to a mixer group as
//   "outputAudioMixerGroup": {"mixer": {"asset": "bundle:GameMixer"}, "group": "BGM"}
// where "group" is matched as FindMatchingGroups does and the first match is taken.
namespace engine {
namespace {

const bool kMixerGroupValues = [] {
    ValueConverters::Register<std::shared_ptr<AudioMixerGroup>>(
        [](const ValueReader& reader) -> std::shared_ptr<AudioMixerGroup> {
            if (reader.json().is_null()) return nullptr;
            reader.ExpectObject();
            reader.AllowKeys({"mixer", "group"});
            const ValueReader mixerValue = reader.Member("mixer");
            auto mixer = std::static_pointer_cast<AudioMixer>(mixerValue.ReadAsset(typeid(AudioMixer)));
            if (!mixer) mixerValue.Fail("expected a mixer asset");
            const ValueReader groupValue = reader.Member("group");
            const std::string& path = groupValue.String();
            auto groups = mixer->FindMatchingGroups(path);
            if (groups.empty())
                groupValue.Fail("mixer \"" + mixer->name() + "\" has no group matching \"" + path + "\"");
            return groups.front();
        });
    return true;
}();

}  // namespace
}  // namespace engine
