/*
 * Builds clips from explicit counts or from JSON metadata, and registers the loader that turns an
 * asset's bytes into a clip. Metadata is parsed, checked member by member and reduced to whole
 * sample frames; a failure becomes an AudioAssetError naming the file. Creation from code reports
 * bad counts as std::invalid_argument instead. The detail helpers also serve the mixer's loader,
 * so both word errors and derive names alike.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/AssetBundle.h"
#include "engine/reflect/TypeBuilder.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace engine {

namespace detail {

// Each prefix is removed only when found at the very start, so a message of another shape comes
// back unchanged.
std::string JsonErrorText(const std::exception& error) {
    std::string text = error.what();
    if (text.rfind("[json.exception.", 0) == 0) {
        size_t close = text.find("] ");
        if (close != std::string::npos) text.erase(0, close + 2);
    }
    // 15 is the length of "parse error at ".
    if (text.rfind("parse error at ", 0) == 0) text.erase(0, 15);
    return text;
}

std::string AudioAssetFileName(const AssetSource& source) {
    return source.bundleName.empty() ? source.entry : source.bundleName + "/" + source.entry;
}

// Cuts at the first dot after the last slash: dots in folder names do not count, and
// "sfx/Click.v2.json" also gives "Click".
std::string AudioAssetShortName(std::string_view path) {
    size_t slash = path.find_last_of('/');
    std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
    size_t dot = file.find('.');
    return std::string(dot == std::string_view::npos ? file : file.substr(0, dot));
}

}  // namespace detail

namespace {

[[noreturn]] void Fail(std::string_view fileName, std::string_view place, std::string_view problem) {
    throw AudioAssetError(std::string(fileName) + ": " + std::string(place) + ": " + std::string(problem));
}

// A whole number in [minimum, INT32_MAX], or `fallback` when the member is absent.
int32_t ReadCount(const nlohmann::json& object, const char* key, int32_t fallback, int32_t minimum,
                  std::string_view fileName) {
    // Only an absent member takes the fallback; an explicit null is found and fails as not a
    // number.
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_number()) Fail(fileName, key, "expected a number");
    // Read as a double so that 44100.0 passes and 2.5 fails. A double holds every int32_t exactly,
    // so the range check below is exact too, and it must come before the cast.
    const double value = it->get<double>();
    if (!std::isfinite(value) || value != std::floor(value)) Fail(fileName, key, "expected a whole number");
    if (value < minimum || value > std::numeric_limits<int32_t>::max())
        Fail(fileName, key, "must be at least " + std::to_string(minimum));
    return static_cast<int32_t>(value);
}

}  // namespace

// Clamps instead of throwing. A frequency of at least 1 keeps lengthSeconds() from dividing by
// zero, and 0 samples is allowed here although Create refuses it.
AudioClip::AudioClip(std::string name, int32_t samples, int32_t channels, int32_t frequency)
    : name_(std::move(name)),
      samples_(samples < 0 ? 0 : samples),
      channels_(channels < 1 ? 1 : channels),
      frequency_(frequency < 1 ? 1 : frequency) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int32_t lengthSamples, int32_t channels,
                                             int32_t frequency, bool stream) {
    if (lengthSamples <= 0) throw std::invalid_argument("Length of created clip must be larger than 0");
    if (channels <= 0) throw std::invalid_argument("Number of channels in created clip must be greater than 0");
    if (frequency <= 0) throw std::invalid_argument("Frequency in created clip must be greater than 0");
    auto clip = std::make_shared<AudioClip>(std::move(name), lengthSamples, channels, frequency);
    if (stream) clip->loadType_ = AudioClipLoadType::Streaming;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromJson(std::string_view text, std::string_view fileName,
                                               std::string_view defaultName) {
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw AudioAssetError(std::string(fileName) + ": " + detail::JsonErrorText(e));
    }
    if (!root.is_object()) Fail(fileName, "top level", "expected an object");

    // The fallback name applies only when the file has no "name"; an empty text given there is
    // kept.
    std::string name(defaultName.empty() ? detail::AudioAssetShortName(fileName) : std::string(defaultName));
    if (auto it = root.find("name"); it != root.end()) {
        if (!it->is_string()) Fail(fileName, "name", "expected a text");
        name = it->get<std::string>();
    }
    // Read before the length, which needs the frequency to turn seconds into frames.
    const int32_t frequency = ReadCount(root, "frequency", 44100, 1, fileName);
    const int32_t channels = ReadCount(root, "channels", 2, 1, fileName);

    int32_t samples = 0;
    // "length" wins when both are given, and "samples" is then not even checked.
    if (auto it = root.find("length"); it != root.end()) {
        if (!it->is_number()) Fail(fileName, "length", "expected a number of seconds");
        const double seconds = it->get<double>();
        if (!std::isfinite(seconds) || seconds < 0) Fail(fileName, "length", "must be 0 or more seconds");
        // 2.5 seconds at 44100 Hz give 110250 frames; less than half a frame rounds to 0. A
        // product too large for int32_t, even infinity, fails below before the cast.
        const double count = std::round(seconds * frequency);
        if (count > std::numeric_limits<int32_t>::max()) Fail(fileName, "length", "too long");
        samples = static_cast<int32_t>(count);
    } else if (root.contains("samples")) {
        samples = ReadCount(root, "samples", 0, 0, fileName);
    } else {
        Fail(fileName, "length", "missing");
    }
    // Calls the constructor, not Create, because metadata may describe a clip of length 0.
    return std::make_shared<AudioClip>(std::move(name), samples, channels, frequency);
}

namespace {

// The initializer runs during static initialization, so the loader is registered without an
// explicit call; the bool only gives it something to initialize.
const bool kClipLoader = [] {
    AssetLoaders::Register<AudioClip>("AudioClip", [](const AssetSource& source) {
        const std::string text(source.bytes.begin(), source.bytes.end());
        return AudioClip::FromJson(text, detail::AudioAssetFileName(source),
                                   detail::AudioAssetShortName(source.assetName));
    });
    return true;
}();

}  // namespace

}  // namespace engine

// The numbers must stay equal to the enumerators in the header, since an enum field can be read by
// name or by number.
ENGINE_ENUM(engine::AudioDataLoadState, "engine.AudioDataLoadState",
            {{0, "Unloaded"}, {1, "Loading"}, {2, "Loaded"}, {3, "Failed"}});
ENGINE_ENUM(engine::AudioClipLoadType, "engine.AudioClipLoadType",
            {{0, "DecompressOnLoad"}, {1, "CompressedInMemory"}, {2, "Streaming"}});
// Named so that asset references in scene files can name the type.
ENGINE_TYPE(engine::AudioClip, "engine.AudioClip") {}
