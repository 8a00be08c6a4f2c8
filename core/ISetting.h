#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

// The base of settings assets. Assets are held by shared_ptr; a subclass is registered with
// Base<ISetting>() so that copies can be made through the type registry.
class ISetting : public std::enable_shared_from_this<ISetting> {
public:
    virtual ~ISetting() = default;

    // With isSingleton the asset itself, else a new copy of it; an asset that is not a T is an error.
    template <class T>
    std::shared_ptr<T> GetInstance(bool isSingleton) {
        std::shared_ptr<ISetting> object = isSingleton ? Itself() : Copy();
        auto typed = std::dynamic_pointer_cast<T>(object);
        if (!typed)
            throw std::runtime_error(std::string("ISetting.GetInstance: the asset is not a ") + typeid(T).name());
        return typed;
    }

    // Set by the first GetInstance(true); not owning, since it is the asset itself.
    std::weak_ptr<ISetting> instance;

protected:
    ISetting() = default;
    // A copy is a new asset: it is its own instance.
    ISetting(const ISetting&) : std::enable_shared_from_this<ISetting>() {}
    ISetting& operator=(const ISetting&) { return *this; }

private:
    std::shared_ptr<ISetting> Itself();
    std::shared_ptr<ISetting> Copy() const;
};
