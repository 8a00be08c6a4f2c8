/*
 * Builds a mixer as a tree of volume groups plus named parameters, some of which drive a group's
 * volume, and turns decibels into gain. The JSON path checks shapes and collects specs, then hands
 * them to Create, which checks names and links, so mixers made in code obey the same rules. Groups
 * point to their parent and mixer with raw pointers, so a shared handle to a group holds the whole
 * mixer. Errors start as std::invalid_argument with a place; the JSON path adds the file name and
 * rethrows them as AudioAssetError.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/assets/AssetBundle.h"
#include "engine/audio/AudioClip.h"
#include "engine/reflect/TypeBuilder.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

// Group volumes are clamped to this range, and its lower end counts as silence.
constexpr float kMinimumDecibels = -80.0f;
constexpr float kMaximumDecibels = 20.0f;

// Place("groups", 2, "parent") gives "groups[2].parent"; a null member gives "groups[2]".
std::string Place(const char* list, size_t index, const char* member) {
    return std::string(list) + "[" + std::to_string(index) + "]" + (member ? std::string(".") + member : "");
}

[[noreturn]] void Invalid(const std::string& place, const std::string& problem) {
    throw std::invalid_argument(place + ": " + problem);
}

// Null counts as absent. An empty text passes even when required; Create is what refuses empty
// names.
std::string ReadText(const nlohmann::json& object, const char* key, const std::string& place, bool required) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) {
        if (required) Invalid(place + "." + key, "missing");
        return {};
    }
    if (!it->is_string()) Invalid(place + "." + key, "expected a text");
    return it->get<std::string>();
}

// Returns nullopt rather than 0 for an absent or null member, so that an exposed parameter can
// tell "no default" from a default of 0 dB.
std::optional<float> ReadDecibels(const nlohmann::json& object, const char* key, const std::string& place) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return std::nullopt;
    if (!it->is_number()) Invalid(place + "." + key, "expected a number of decibels");
    const double value = it->get<double>();
    if (!std::isfinite(value)) Invalid(place + "." + key, "expected a finite number");
    return static_cast<float>(value);
}

}  // namespace

namespace detail {

float DecibelsToGain(float decibels) {
    // Written as a negated comparison so that NaN also gives silence. 0 dB gives 1, 20 dB gives
    // 10, -20 dB gives 0.1, and -80 dB gives exactly 0 instead of 0.0001.
    if (!(decibels > kMinimumDecibels)) return 0.0f;
    return static_cast<float>(std::pow(10.0, static_cast<double>(decibels) / 20.0));
}

}  // namespace detail

// Works because Create makes the mixer with make_shared; shared_from_this needs an existing shared
// owner.
std::shared_ptr<AudioMixer> AudioMixerGroup::audioMixer() const { return mixer_->shared_from_this(); }

std::string AudioMixerGroup::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

// Multiplies the gains from this group up to its top group: -20 dB under a parent at -20 dB gives
// 0.1 * 0.1 = 0.01, and one silent ancestor silences everything below it. Nothing is cached, so a
// changed volume counts at the next call.
float AudioMixerGroup::gain() const {
    float gain = 1.0f;
    for (const AudioMixerGroup* at = this; at; at = at->parent_) gain *= detail::DecibelsToGain(at->volume_);
    return gain;
}

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name, const std::vector<GroupSpec>& groups,
                                               const std::vector<ExposedSpec>& exposed) {
    auto mixer = std::make_shared<AudioMixer>(Token{}, std::move(name));
    // Sees only the groups added so far. A parent must therefore be listed before its children,
    // which also rules out cycles, so the walks up and down the tree end.
    auto findGroup = [&](std::string_view groupName) -> AudioMixerGroup* {
        for (const auto& group : mixer->groups_)
            if (group->name_ == groupName) return group.get();
        return nullptr;
    };
    for (size_t i = 0; i < groups.size(); ++i) {
        const GroupSpec& spec = groups[i];
        if (spec.name.empty()) Invalid(Place("groups", i, "name"), "missing");
        if (findGroup(spec.name))
            Invalid(Place("groups", i, "name"), "a group named \"" + spec.name + "\" is listed already");
        if (!std::isfinite(spec.volume)) Invalid(Place("groups", i, "volume"), "expected a finite number");
        const AudioMixerGroup* parent = nullptr;
        if (!spec.parent.empty()) {
            parent = findGroup(spec.parent);
            if (!parent)
                Invalid(Place("groups", i, "parent"), "no group named \"" + spec.parent + "\" is listed before it");
        }
        const float volume = std::clamp(spec.volume, kMinimumDecibels, kMaximumDecibels);
        mixer->groups_.push_back(
            std::unique_ptr<AudioMixerGroup>(new AudioMixerGroup(mixer.get(), parent, spec.name, volume)));
    }
    // Runs after all groups exist, so a parameter may name any of them.
    for (size_t i = 0; i < exposed.size(); ++i) {
        const ExposedSpec& spec = exposed[i];
        if (spec.name.empty()) Invalid(Place("exposed", i, "name"), "missing");
        if (mixer->FindParameter(spec.name))
            Invalid(Place("exposed", i, "name"), "a parameter named \"" + spec.name + "\" is exposed already");
        AudioMixerGroup* group = nullptr;
        if (!spec.group.empty()) {
            group = findGroup(spec.group);
            if (!group) Invalid(Place("exposed", i, "group"), "no group named \"" + spec.group + "\"");
            // One parameter per group: with two, setting one would change the volume while the
            // other still reported its old value.
            for (const Parameter& other : mixer->parameters_)
                if (other.group == group)
                    Invalid(Place("exposed", i, "group"),
                            "the group's volume is exposed already as \"" + other.name + "\"");
        }
        // An explicit default wins, then the group's own volume, then 0. With a group the result
        // is clamped and written back, so a default of 30 makes both the parameter and the group
        // 20 dB, whatever volume the group was listed with. Without a group, 30 stays 30.
        float value = spec.defaultValue.value_or(group ? group->volume_ : 0.0f);
        if (!std::isfinite(value)) Invalid(Place("exposed", i, "default"), "expected a finite number");
        if (group) {
            value = std::clamp(value, kMinimumDecibels, kMaximumDecibels);
            group->volume_ = value;
        }
        // The current value and the default start out equal; ClearFloat returns to the latter.
        mixer->parameters_.push_back(Parameter{spec.name, group, value, value});
    }
    return mixer;
}

std::shared_ptr<AudioMixer> AudioMixer::FromJson(std::string_view text, std::string_view fileName,
                                                 std::string_view defaultName) {
    const std::string file(fileName);
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw AudioAssetError(file + ": " + detail::JsonErrorText(e));
    }
    // Covers the shape checks and the call to Create alike, so errors from either gain the file
    // name below.
    try {
        if (!root.is_object()) Invalid("top level", "expected an object");
        std::string name = ReadText(root, "name", "top level", false);
        // A missing, null or empty name falls back to the default name, then to the short file
        // name.
        if (name.empty()) name = defaultName.empty() ? detail::AudioAssetShortName(fileName) : std::string(defaultName);

        std::vector<GroupSpec> groups;
        if (auto it = root.find("groups"); it != root.end()) {
            if (!it->is_array()) Invalid("groups", "expected a list");
            for (size_t i = 0; i < it->size(); ++i) {
                const nlohmann::json& entry = (*it)[i];
                const std::string place = Place("groups", i, nullptr);
                if (!entry.is_object()) Invalid(place, "expected an object");
                groups.push_back({ReadText(entry, "name", place, true), ReadText(entry, "parent", place, false),
                                  ReadDecibels(entry, "volume", place).value_or(0.0f)});
            }
        }
        // A missing or empty list still yields one group at 0 dB for sources and parameters to
        // name.
        if (groups.empty()) groups.push_back({"Master", "", 0.0f});

        std::vector<ExposedSpec> exposed;
        if (auto it = root.find("exposed"); it != root.end()) {
            if (!it->is_array()) Invalid("exposed", "expected a list");
            for (size_t i = 0; i < it->size(); ++i) {
                const nlohmann::json& entry = (*it)[i];
                const std::string place = Place("exposed", i, nullptr);
                if (!entry.is_object()) Invalid(place, "expected an object");
                exposed.push_back({ReadText(entry, "name", place, true), ReadText(entry, "group", place, false),
                                   ReadDecibels(entry, "default", place)});
            }
        }
        return Create(std::move(name), groups, exposed);
    } catch (const std::invalid_argument& e) {
        throw AudioAssetError(file + ": " + e.what());
    }
}

// The const casts let a const mixer hand out groups that callers can modify.
std::shared_ptr<AudioMixerGroup> AudioMixer::Share(const AudioMixerGroup* group) const {
    // Aliasing: the group is owned by the mixer, so holding it holds the mixer.
    return std::shared_ptr<AudioMixerGroup>(std::const_pointer_cast<AudioMixer>(shared_from_this()),
                                            const_cast<AudioMixerGroup*>(group));
}

// Scans the whole list for the direct children of `parent` (null for top groups), so siblings keep
// their listed order and a parent comes before its children. The full path is matched: "Music"
// finds "Master/Music" and also "Master/Music/Drums". Children are searched even when their parent
// does not match, and an empty `subPath` matches every group.
void AudioMixer::CollectDepthFirst(const AudioMixerGroup* parent, std::string_view subPath,
                                   std::vector<std::shared_ptr<AudioMixerGroup>>& out) const {
    for (const auto& group : groups_) {
        if (group->parent_ != parent) continue;
        if (group->path().find(subPath) != std::string::npos) out.push_back(Share(group.get()));
        CollectDepthFirst(group.get(), subPath, out);
    }
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
    std::vector<std::shared_ptr<AudioMixerGroup>> found;
    CollectDepthFirst(nullptr, subPath, found);
    return found;
}

// The result points into the vector, so it must not be kept while parameters are being added.
const AudioMixer::Parameter* AudioMixer::FindParameter(std::string_view name) const {
    for (const Parameter& parameter : parameters_)
        if (parameter.name == name) return &parameter;
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
    auto* parameter = const_cast<Parameter*>(FindParameter(name));
    if (!parameter || std::isnan(value)) return false;
    // The clamped value is what gets stored, so setting 50 on a group's parameter reads back as
    // 20. A parameter without a group takes any value except NaN, infinities included.
    if (parameter->group) {
        value = std::clamp(value, kMinimumDecibels, kMaximumDecibels);
        parameter->group->volume_ = value;
    }
    parameter->value = value;
    return true;
}

// `value` is left untouched when the name is unknown.
bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    const Parameter* parameter = FindParameter(name);
    if (!parameter) return false;
    value = parameter->value;
    return true;
}

bool AudioMixer::ClearFloat(std::string_view name) {
    const Parameter* parameter = FindParameter(name);
    // The default was checked and clamped in Create, so SetFloat stores it unchanged; false means
    // the name is unknown.
    return parameter && SetFloat(name, parameter->defaultValue);
}

std::vector<std::string> AudioMixer::exposedParameterNames() const {
    std::vector<std::string> names;
    for (const Parameter& parameter : parameters_) names.push_back(parameter.name);
    return names;
}

namespace {

// Registered during static initialization, like the clip loader. The asset's short name serves as
// the mixer's name when the JSON gives none.
const bool kMixerLoader = [] {
    AssetLoaders::Register<AudioMixer>("AudioMixer", [](const AssetSource& source) {
        const std::string text(source.bytes.begin(), source.bytes.end());
        return AudioMixer::FromJson(text, detail::AudioAssetFileName(source),
                                    detail::AudioAssetShortName(source.assetName));
    });
    return true;
}();

}  // namespace

}  // namespace engine

// Named so that asset references in scene files can name the types.
ENGINE_TYPE(engine::AudioMixer, "engine.AudioMixer") {}
ENGINE_TYPE(engine::AudioMixerGroup, "engine.AudioMixerGroup") {}
