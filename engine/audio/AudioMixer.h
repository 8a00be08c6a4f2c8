#pragma once

#include "engine/audio/AudioMixerGroup.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioMixer;

// A mixer asset: a tree of groups and the parameters exposed to code by name.
//   {"name": "GameMixer",
//    "groups": [{"name": "Master"}, {"name": "BGM", "parent": "Master", "volume": 0}],
//    "exposed": [{"name": "BGM", "group": "BGM", "default": 0}]}
// A group's parent must be listed before it; a group without one is a root. An exposed parameter
// drives its group's volume; one without a group only holds its value.
class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
    struct GroupSpec {
        std::string name;
        std::string parent;  // empty: a root
        float volume = 0;
    };
    struct ExposedSpec {
        std::string name;
        std::string group;                  // empty: drives nothing
        std::optional<float> defaultValue;  // none: the group's own volume, else 0
    };

    // Throws std::invalid_argument naming the entry at fault ("groups[2].parent: ...").
    static std::shared_ptr<AudioMixer> Create(std::string name, const std::vector<GroupSpec>& groups,
                                              const std::vector<ExposedSpec>& exposed = {});
    // Throws AudioAssetError naming `fileName` and the place. The name defaults to `defaultName`,
    // else `fileName` without folders and extension.
    static std::shared_ptr<AudioMixer> FromJson(std::string_view text, std::string_view fileName,
                                                std::string_view defaultName = {});

    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // Where this mixer's output goes (another mixer's group), if anywhere.
    const std::shared_ptr<AudioMixerGroup>& outputAudioMixerGroup() const { return output_; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) { output_ = std::move(group); }

    // Every group whose path contains `subPath`, depth first from the roots ("" gives all).
    std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(std::string_view subPath) const;
    std::vector<std::shared_ptr<AudioMixerGroup>> groups() const { return FindMatchingGroups({}); }

    // Exposed parameters by name, in decibels for volumes. A volume is kept within -80..20 dB.
    // False (and nothing changes) for a name that is not exposed or a value that is not a number.
    bool SetFloat(std::string_view name, float value);
    bool GetFloat(std::string_view name, float& value) const;
    // Back to the parameter's default.
    bool ClearFloat(std::string_view name);
    std::vector<std::string> exposedParameterNames() const;

private:
    struct Token {};
    struct Parameter {
        std::string name;
        AudioMixerGroup* group;
        float defaultValue;
        float value;
    };

public:
    AudioMixer(Token, std::string name) : name_(std::move(name)) {}

private:
    const Parameter* FindParameter(std::string_view name) const;
    std::shared_ptr<AudioMixerGroup> Share(const AudioMixerGroup* group) const;
    void CollectDepthFirst(const AudioMixerGroup* parent, std::string_view subPath,
                           std::vector<std::shared_ptr<AudioMixerGroup>>& out) const;

    std::string name_;
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;  // in listed order
    std::vector<Parameter> parameters_;
    std::shared_ptr<AudioMixerGroup> output_;
};

namespace detail {
// 10^(dB/20); 0 at -80 dB and below.
float DecibelsToGain(float decibels);
}  // namespace detail

}  // namespace engine
