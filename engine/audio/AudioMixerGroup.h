#pragma once

#include <memory>
#include <string>

namespace engine {

class AudioMixer;

// A bus of a mixer: sources routed to it are attenuated by its volume and by every ancestor's.
// Groups live as long as their mixer; a shared_ptr to a group keeps the whole mixer alive.
class AudioMixerGroup {
public:
    AudioMixerGroup(const AudioMixerGroup&) = delete;
    AudioMixerGroup& operator=(const AudioMixerGroup&) = delete;

    const std::string& name() const { return name_; }
    std::shared_ptr<AudioMixer> audioMixer() const;
    const AudioMixerGroup* parent() const { return parent_; }
    // From the root group: "Master/SFX/UI".
    std::string path() const;
    // Decibels: the value of the exposed parameter that drives it, else its own.
    float volume() const { return volume_; }
    // The linear gain of this group and its ancestors: the product of 10^(dB/20), where -80 dB
    // and below is silence.
    float gain() const;

private:
    friend class AudioMixer;
    AudioMixerGroup(AudioMixer* mixer, const AudioMixerGroup* parent, std::string name, float volume)
        : mixer_(mixer), parent_(parent), name_(std::move(name)), volume_(volume) {}

    AudioMixer* mixer_;
    const AudioMixerGroup* parent_;
    std::string name_;
    float volume_;
};

}  // namespace engine
