#pragma once

#include "data/assets/DataTransfer.h"
#include "engine/reflect/Any.h"

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

// A load described by one file and version: the kind says how the file is fetched and what its
// result is. Made through Create, which builds the load request.
class BaseGetter {
public:
    virtual ~BaseGetter() = default;

    template <class Kind, class... Args>
    static std::shared_ptr<Kind> Create(const std::string& key, int32_t ver, Args&&... args) {
        auto getter = std::make_shared<Kind>(std::forward<Args>(args)...);
        getter->CreateRequest(key, ver);
        return getter;
    }

    std::shared_ptr<DataLoadRequest> Request;
    const std::string& Key() const { return Request->FileName; }
    int32_t Ver() const { return Request->Ver; }

    virtual std::string ResKey() const;
    virtual void CreateRequest(const std::string& key, int32_t ver);
    virtual engine::Any GetData() const;
    virtual std::type_index GetDataType() const;

protected:
    void MakeRequest(bool cacheOrDownload, std::string file, int32_t ver);
    // The file name of the key without its extension.
    static std::string FileStem(const std::string& key);
};

// A plain download read as text.
class TextGetter : public BaseGetter {
public:
    std::string ResKey() const override { return FileStem(Key()); }
    void CreateRequest(const std::string& key, int32_t ver) override { MakeRequest(false, key, ver); }
    engine::Any GetData() const override;
    std::type_index GetDataType() const override { return typeid(std::string); }
};

// A plain download read as a texture.
class TextureGetter : public BaseGetter {
public:
    std::string ResKey() const override { return FileStem(Key()); }
    void CreateRequest(const std::string& key, int32_t ver) override { MakeRequest(false, key, ver); }
    engine::Any GetData() const override;
    std::type_index GetDataType() const override { return typeid(engine::Texture2D); }
};

// A plain download read as an audio clip; transfers carry no clips here, so it finds none.
class AudioGetter : public BaseGetter {
public:
    std::string ResKey() const override { return FileStem(Key()); }
    void CreateRequest(const std::string& key, int32_t ver) override { MakeRequest(false, key, ver); }
    engine::Any GetData() const override;
    std::type_index GetDataType() const override;
};

// A bundle through the versioned bundle cache, with the names of the objects wanted from it.
class BundleGetter : public BaseGetter {
public:
    BundleGetter() = default;
    explicit BundleGetter(std::vector<std::string> objectKeys) : ObjectKeys(std::move(objectKeys)) {}
    std::vector<std::string> ObjectKeys;

    std::string ResKey() const override { return key_; }
    void CreateRequest(const std::string& key, int32_t ver) override;
    engine::Any GetData() const override;
    std::type_index GetDataType() const override { return typeid(engine::AssetBundle); }

private:
    std::string key_;
};
