#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// Audio metadata that cannot be read: the message names the file and the place in it.
class AudioAssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The numbers may be stored in scene files or sent: do not renumber.
enum class AudioDataLoadState { Unloaded = 0, Loading = 1, Loaded = 2, Failed = 3 };
enum class AudioClipLoadType { DecompressOnLoad = 0, CompressedInMemory = 1, Streaming = 2 };

// A sound held as its facts only: the null backend needs no samples, only how long the clip
// lasts. Clips are shared assets (std::shared_ptr).
class AudioClip {
public:
    // A clip of `lengthSamples` sample frames. Throws std::invalid_argument unless all three
    // counts are above 0: an empty clip has no length to play.
    static std::shared_ptr<AudioClip> Create(std::string name, int32_t lengthSamples, int32_t channels,
                                             int32_t frequency, bool stream = false);
    // From metadata: {"name": "click", "length": 2.5, "frequency": 44100, "channels": 2}
    // ("samples" may stand for "length"; frequency defaults to 44100, channels to 2, the name to
    // `defaultName`, else `fileName` without folders and extension). Throws AudioAssetError.
    static std::shared_ptr<AudioClip> FromJson(std::string_view text, std::string_view fileName,
                                               std::string_view defaultName = {});

    AudioClip(std::string name, int32_t samples, int32_t channels, int32_t frequency);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // Seconds: samples / frequency.
    float length() const { return static_cast<float>(lengthSeconds()); }
    double lengthSeconds() const { return static_cast<double>(samples_) / frequency_; }
    int32_t samples() const { return samples_; }
    int32_t channels() const { return channels_; }
    int32_t frequency() const { return frequency_; }

    AudioDataLoadState loadState() const { return loadState_; }
    AudioClipLoadType loadType() const { return loadType_; }
    void SetLoadType(AudioClipLoadType type) { loadType_ = type; }
    bool preloadAudioData() const { return true; }
    // Metadata is all there is to load; both always succeed.
    bool LoadAudioData() {
        loadState_ = AudioDataLoadState::Loaded;
        return true;
    }
    bool UnloadAudioData() {
        loadState_ = AudioDataLoadState::Unloaded;
        return true;
    }

private:
    std::string name_;
    int32_t samples_ = 0;
    int32_t channels_ = 1;
    int32_t frequency_ = 44100;
    AudioDataLoadState loadState_ = AudioDataLoadState::Loaded;
    AudioClipLoadType loadType_ = AudioClipLoadType::DecompressOnLoad;
};

struct AssetSource;

namespace detail {
// "bundle/entry", or the entry alone for a built-in resource.
std::string AudioAssetFileName(const AssetSource& source);
// "[json.exception.parse_error.101] parse error at line 1, column 2: ..." -> "line 1, column 2: ..."
std::string JsonErrorText(const std::exception& error);
// "assets/sfx/Click.clip.json" -> "Click"
std::string AudioAssetShortName(std::string_view path);
}  // namespace detail

}  // namespace engine
