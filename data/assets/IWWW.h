#pragma once

#include "data/assets/IDownload.h"
#include "engine/assets/AssetBundle.h"
#include "engine/audio/AudioClip.h"
#include "engine/loop/Coroutine.h"
#include "engine/render/Texture2D.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A download's results, read from its current transfer; defaults when there is none.
class IWWW : public IDownload, public engine::IEnumerator {
public:
    virtual std::shared_ptr<engine::AssetBundle> assetBundle() const = 0;
    // The body as a clip (clip metadata, as the audio backend keeps clips); null when it is none.
    virtual std::shared_ptr<engine::AudioClip> audioClip() const = 0;
    virtual std::vector<uint8_t> bytes() const = 0;
    virtual int32_t bytesDownloaded() const = 0;
    virtual std::map<std::string, std::string> responseHeaders() const = 0;
    virtual int32_t size() const = 0;
    virtual std::string text() const = 0;
    // The body as a texture (a PNG or JPEG image); null when it is none. A texture keeps its image
    // as it came, so the two differ only in the name: neither holds a pixel copy.
    virtual std::shared_ptr<engine::Texture2D> texture() const = 0;
    virtual std::shared_ptr<engine::Texture2D> textureNonReadable() const = 0;
    // Each holder calls it once when it no longer needs the download.
    virtual void Dispose() = 0;
};
