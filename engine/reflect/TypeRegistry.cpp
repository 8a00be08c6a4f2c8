#include "engine/reflect/TypeRegistry.h"

#include "engine/reflect/RegisteredTypeNames.h"

#include "engine/runtime/Log.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <unordered_map>

namespace engine {

namespace {

struct Tables {
    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName;
    std::unordered_map<std::type_index, TypeInfo*> byType;
    std::map<std::string, std::unique_ptr<EnumInfo>, std::less<>> enumsByName;
    std::unordered_map<std::type_index, EnumInfo*> enumsByType;
    std::unordered_map<std::type_index, EnumInfo*> enumsByListType;
};

Tables& TheTables() {
    static Tables tables;
    return tables;
}

const Tag* FindIn(const std::vector<Tag>& tags, std::string_view name) {
    for (const Tag& tag : tags)
        if (tag.name == name) return &tag;
    return nullptr;
}

}  // namespace

const Tag* FieldInfo::FindTag(std::string_view tag) const { return FindIn(tags, tag); }
const Tag* MethodInfo::FindTag(std::string_view tag) const { return FindIn(tags, tag); }

bool MethodInfo::Accepts(const Any* argument) const {
    if (!argumentType) return argument == nullptr || !argument->HasValue();
    if (*argumentType == typeid(Any)) return true;
    return argument && std::type_index(argument->Type()) == *argumentType;
}

const TypeInfo* TypeInfo::Base() const { return primaryBase_ ? TypeRegistry::Of(*primaryBase_) : nullptr; }

bool TypeInfo::IsA(const TypeInfo& other) const {
    if (&other == this) return true;
    for (const BaseLink& link : bases_) {
        const TypeInfo* base = TypeRegistry::Of(link.type);
        if (base && base->IsA(other)) return true;
    }
    return false;
}

void* TypeInfo::Upcast(void* object, const TypeInfo& to) const {
    if (!object) return nullptr;
    if (&to == this) return object;
    for (const BaseLink& link : bases_) {
        const TypeInfo* base = TypeRegistry::Of(link.type);
        if (!base) continue;
        if (void* found = base->Upcast(link.upcast(object), to)) return found;
    }
    return nullptr;
}

void TypeInfo::Resolve() const {
    std::call_once(resolved_, [this] {
        // Inherited members are re-bound so that they take a pointer to this type.
        for (const BaseLink& link : bases_) {
            const TypeInfo* base = TypeRegistry::Of(link.type);
            if (!base) continue;
            auto upcast = link.upcast;
            for (const FieldInfo& inherited : base->AllFields()) {
                FieldInfo field = inherited;
                field.getter = [upcast, get = inherited.getter](const void* o) {
                    return get(upcast(const_cast<void*>(o)));
                };
                field.setter = [upcast, set = inherited.setter](void* o, const Any& v) { set(upcast(o), v); };
                if (inherited.refVisitor) {
                    field.refVisitor = [upcast, visit = inherited.refVisitor](
                                           void* o, const std::function<void(RefBase&)>& f) { visit(upcast(o), f); };
                }
                if (inherited.moveIn) {
                    field.moveIn = [upcast, move = inherited.moveIn](void* o, void* v) { move(upcast(o), v); };
                }
                if (inherited.pointee) {
                    field.pointeeGet = [upcast, get = inherited.pointeeGet](const void* o) {
                        return get(upcast(const_cast<void*>(o)));
                    };
                    field.pointeeSet = [upcast, set = inherited.pointeeSet](void* o, const std::shared_ptr<void>& owner,
                                                                            void* p) { set(upcast(o), owner, p); };
                }
                if (inherited.refAssign) {
                    field.refAssign = [upcast, assign = inherited.refAssign](
                                          void* o, const std::vector<Object*>& targets) { assign(upcast(o), targets); };
                }
                allFields_.push_back(std::move(field));
            }
        }
        allFields_.insert(allFields_.end(), fields_.begin(), fields_.end());

        allMethods_ = methods_;
        for (const BaseLink& link : bases_) {
            const TypeInfo* base = TypeRegistry::Of(link.type);
            if (!base) continue;
            auto upcast = link.upcast;
            for (const MethodInfo& inherited : base->AllMethods()) {
                MethodInfo method = inherited;
                method.invoker = [upcast, call = inherited.invoker](void* o, const Any* a) {
                    return call(upcast(o), a);
                };
                if (inherited.bindAction) {
                    method.bindAction = [upcast, bind = inherited.bindAction](void* o) { return bind(upcast(o)); };
                }
                allMethods_.push_back(std::move(method));
            }
        }

        for (const MethodInfo& method : allMethods_) {
            auto group = std::lower_bound(methodIndex_.begin(), methodIndex_.end(), method.name,
                                          [](const MethodGroup& g, std::string_view name) { return g.name < name; });
            if (group == methodIndex_.end() || group->name != method.name)
                group = methodIndex_.insert(group, MethodGroup{method.name, {}});
            group->methods.push_back(&method);
        }
    });
}

const std::vector<FieldInfo>& TypeInfo::AllFields() const {
    Resolve();
    return allFields_;
}

const std::vector<MethodInfo>& TypeInfo::AllMethods() const {
    Resolve();
    return allMethods_;
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    const std::vector<FieldInfo>& all = AllFields();
    // The most derived declaration wins.
    for (size_t i = all.size(); i-- > 0;)
        if (all[i].name == name) return &all[i];
    return nullptr;
}

const std::vector<const MethodInfo*>& TypeInfo::FindMethods(std::string_view name) const {
    static const std::vector<const MethodInfo*> none;
    Resolve();
    const auto group = std::lower_bound(methodIndex_.begin(), methodIndex_.end(), name,
                                        [](const MethodGroup& g, std::string_view n) { return g.name < n; });
    return group != methodIndex_.end() && group->name == name ? group->methods : none;
}

std::optional<std::string> EnumInfo::Name(int64_t value) const {
    for (const auto& [v, n] : values_)
        if (v == value) return n;
    return std::nullopt;
}

std::optional<std::string> EnumInfo::Description(int64_t value) const {
    for (const auto& [v, text] : descriptions_)
        if (v == value) return text;
    return std::nullopt;
}

std::optional<int64_t> EnumInfo::Value(std::string_view name) const {
    for (const auto& [v, n] : values_)
        if (n == name) return v;
    return std::nullopt;
}

const TypeInfo* TypeRegistry::Find(std::string_view fullName) {
    Tables& t = TheTables();
    auto it = t.byName.find(fullName);
    return it == t.byName.end() ? nullptr : it->second.get();
}

std::vector<std::string> RegisteredTypeNames() {
    std::vector<std::string> names;
    for (const auto& [name, type] : TheTables().byName) names.push_back(name);
    return names;
}

const TypeInfo* TypeRegistry::Of(std::type_index type) {
    Tables& t = TheTables();
    auto it = t.byType.find(type);
    return it == t.byType.end() ? nullptr : it->second;
}

std::shared_ptr<void> TypeRegistry::Create(std::string_view fullName) {
    const TypeInfo* type = Find(fullName);
    return type ? type->Create() : nullptr;
}

const EnumInfo* TypeRegistry::FindEnum(std::string_view fullName) {
    Tables& t = TheTables();
    auto it = t.enumsByName.find(fullName);
    return it == t.enumsByName.end() ? nullptr : it->second.get();
}

const EnumInfo* TypeRegistry::EnumOf(std::type_index type) {
    Tables& t = TheTables();
    auto it = t.enumsByType.find(type);
    return it == t.enumsByType.end() ? nullptr : it->second;
}

const EnumInfo* TypeRegistry::EnumOfList(std::type_index listType) {
    Tables& t = TheTables();
    auto it = t.enumsByListType.find(listType);
    return it == t.enumsByListType.end() ? nullptr : it->second;
}

TypeInfo& TypeRegistry::Add(std::string fullName, std::type_index type) {
    Tables& t = TheTables();
    if (t.byName.count(fullName) || t.byType.count(type)) {
        Log::Error("TypeRegistry", "type registered twice: " + fullName);
        std::abort();
    }
    auto info = std::make_unique<TypeInfo>(fullName, type);
    TypeInfo* raw = info.get();
    t.byName.emplace(std::move(fullName), std::move(info));
    t.byType.emplace(type, raw);
    return *raw;
}

void TypeRegistry::AddEnum(std::string fullName, std::type_index type,
                           std::vector<std::pair<int64_t, std::string>> values, EnumBoxing boxing) {
    Tables& t = TheTables();
    const std::type_index listType = boxing.listType;
    auto info = std::make_unique<EnumInfo>(fullName, std::move(values), std::move(boxing));
    t.enumsByType[type] = info.get();
    if (listType != typeid(void)) t.enumsByListType[listType] = info.get();
    t.enumsByName[std::move(fullName)] = std::move(info);
}

void TypeRegistry::DescribeEnum(std::type_index type, std::vector<std::pair<int64_t, std::string>> descriptions) {
    auto found = TheTables().enumsByType.find(type);
    if (found == TheTables().enumsByType.end())
        throw std::logic_error(
            "descriptions for an enum that is not registered (ENGINE_ENUM_DESCRIPTIONS before ENGINE_ENUM?)");
    found->second->descriptions_ = std::move(descriptions);
}

}  // namespace engine
