#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/object/GameObject.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A set of templates, each the main asset of its own bundle Path + "/" + name.
class LoadGameObjBaseSetting {
public:
    virtual ~LoadGameObjBaseSetting() = default;

    std::vector<std::shared_ptr<engine::GameObject>> SourceObj;
    std::function<void()> LoadFailCallBack;

    virtual std::vector<std::string> BundleNameList() const;
    virtual std::string Path() const;
    virtual std::string RemotePath() const;
    virtual engine::Coroutine LoadBundle();

    std::shared_ptr<engine::GameObject> GetGameObject(size_t index) const {
        return index < SourceObj.size() ? SourceObj[index] : nullptr;
    }

protected:
    engine::Coroutine LoadOne(size_t index, std::string name);
};
