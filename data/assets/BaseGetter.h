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
