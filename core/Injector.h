#pragma once

#include "core/ILogger.h"
#include "core/IParsable.h"
#include "core/IPlugin.h"
#include "core/InjectMap.h"
#include "core/TypedInstance.h"

#include "engine/reflect/Delegate.h"
#include "engine/reflect/TypeRegistry.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// The dependency-injection container. The first process-wide operation creates it from the map of
// the enabled ZentIoC::InjectSettingContainer; Inject fills an object's tagged fields ("inject":
// the shared object of the field's class and the tag's scope; "inject-as-value": a value or value
// list from the map, or a new object for an object field that holds none). Release drops it.
class Injector {
public:
    std::shared_ptr<ZentIoC::IParsable> parser;
    std::shared_ptr<ZentIoC::ILogger> logger;
    std::vector<std::string> plugins;
    std::vector<std::shared_ptr<ZentIoC::IPlugin>> plugin;
    std::shared_ptr<InjectMap> injectMap;

    Injector() = default;
    Injector(const Injector&) = delete;
    Injector& operator=(const Injector&) = delete;

    // The current container, created first when there is none.
    static Injector& instance();

    // Fills the tagged fields of `target`. Failures inside the walk are logged as errors and end
    // the walk; a null target raises.
    static void Inject(engine::TypedObject target);
    template <class T>
    static void Inject(T* target) {
        Inject(engine::TypedObjectOf(target));
    }

    // The shared object of a class for a scope, made (through the map's bindings, injected and set
    // up) on first request. A class that cannot be made raises, and nothing is cached for it.
    static ZentIoC::TypedInstance Get(const engine::TypeInfo& type, std::string_view scope = {});
    // A new object through the map's bindings, injected and set up; raises when none can be made.
    static ZentIoC::TypedInstance New(const engine::TypeInfo& type, std::string_view scope = {});

    // The shared object of T for the empty scope; when missing, a bare T (no binding, injection or
    // set-up) that then stays the shared one.
    template <class T>
    static std::shared_ptr<T> Get() {
        return GetDirect(Registered<T>()).template As<T>();
    }
    // A bare new T: no binding, injection or set-up, not cached.
    template <class T>
    static std::shared_ptr<T> New() {
        const engine::TypeInfo& type = Registered<T>();
        return ZentIoC::TypedInstance{type.Create(), &type}.template As<T>();
    }

    // The map value of `fieldName` of class `type`, converted to T (bool, char, the integer kinds,
    // float, double, engine::Decimal, std::string). Raises PrimitiveMapNotDeclareException when the map has none.
    template <class T>
    static T Get(const engine::TypeInfo& type, std::string_view fieldName);

    // Applies an override text (parsed by `parser`) to the map: bindings, values and value lists the
    // map already has take the text's contents; nothing is added or removed.
    static void Read(std::string_view settings);

    // Drops the current container (created first when there is none) and every cached object.
    static void Release();

    // Called each time a container has been created and has read its map.
    static engine::MulticastDelegate<void()>& onInjectSettingReady();

    void Dispose();
    void Log(std::string_view msg);
    void LogWarning(std::string_view msg);
    void LogError(std::string_view msg);

private:
    struct TypePlan;
    struct FieldStep;

    template <class T>
    static const engine::TypeInfo& Registered() {
        const engine::TypeInfo* type = engine::TypeRegistry::Of<T>();
        if (!type) ThrowUnregistered(typeid(T).name());
        return *type;
    }
    [[noreturn]] static void ThrowUnregistered(const char* name);
    static ZentIoC::TypedInstance GetDirect(const engine::TypeInfo& type);
    static const std::string& ValueText(const engine::TypeInfo& type, std::string_view fieldName);

    void ReadMap();
    void InjectObject(engine::TypedObject target);
    ZentIoC::TypedInstance GetShared(const engine::TypeInfo& type, std::string_view scope);
    ZentIoC::TypedInstance NewObject(const engine::TypeInfo& type, std::string_view scope);
    void StoreObject(const FieldStep& step, void* holder, engine::TypedObject host,
                     const ZentIoC::TypedInstance& client);
    void InjectPrimitive(const FieldStep& step, void* holder);
    void InjectPrimitiveArray(const FieldStep& step, void* holder);
    void BuildPlugins();
    void ApplyOverride(const InjectMap& parsed);
    const InjectMap& Map() const;
    bool LogsPlain() const { return logger && logger->Writes(1); }

    static const TypePlan& PlanFor(const engine::TypeInfo& type);

    using ScopeTable = std::vector<std::pair<std::string, ZentIoC::TypedInstance>>;
    std::unordered_map<const engine::TypeInfo*, ScopeTable> singletonInstances;
    int depth_ = 0;
};
