#pragma once

#include "core/singleton/IResettable.h"
#include "core/singleton/ResettableContainer.h"
#include "core/singleton/SingletonBase.h"
#include "core/singleton/StaticFields.h"

#include <memory>

// A plain object of which one instance is used, registered as resettable; Reset forgets it and the
// next access makes a new one. Main thread only.
template <class T>
class ISingleton : public IResettable {
public:
    static std::shared_ptr<T> GetInstance() {
        if (!instance) {
            instance = std::make_shared<T>();
            ResettableContainer::Add(instance.get());
            detail_singleton::WarnOnLateCreation<T>("ISingleton");
        }
        return instance;
    }
    static std::shared_ptr<T> Instance() { return GetInstance(); }

    void Reset() override {
        ResetData();
        std::shared_ptr<T> keep = instance;  // this object may be the instance
        if (instance) ResettableContainer::Remove(instance.get());
        instance.reset();
    }
    void ResetData() { StaticFields::ResetData(typeid(T)); }

protected:
    ISingleton() = default;

private:
    static inline std::shared_ptr<T> instance;
};
