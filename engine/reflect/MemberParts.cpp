/*
 * Builds FieldInfo and MethodInfo entries from the plain function pointers in FieldParts and
 * MethodParts. Each pointer is paired with the member's bytes in an ErasedCall, which a
 * std::function then holds, so callers pass just the object and the arguments.
 */
#include "engine/reflect/MemberParts.h"

#include "engine/reflect/FieldInfo.h"
#include "engine/reflect/TypeInfo.h"

#include <utility>

namespace engine::detail {
namespace {

// An accessor of one member: its function and the member. Small and trivially copied, so
// std::function keeps a field's accessor in place.
template <class Erased, class R, class... Args>
struct ErasedCall {
    R (*call)(const Erased&, Args...);
    Erased member;
    // The cast to the declared type keeps reference arguments as references, so nothing is copied
    // on the way through.
    R operator()(Args... args) const { return call(member, static_cast<Args>(args)...); }
};

template <class R, class... Args>
using MemberCall = ErasedCall<ErasedMember, R, Args...>;
template <class R, class... Args>
using MethodCall = ErasedCall<ErasedMethod, R, Args...>;

}  // namespace

// get and set are wrapped without a test, so parts must supply both.
void AddField(std::vector<FieldInfo>& fields, std::string name, std::initializer_list<Tag> tags,
              const FieldParts& parts) {
    FieldInfo field;
    field.name = std::move(name);
    field.type = parts.type;
    field.tags = tags;
    const ErasedMember member = parts.member;
    field.getter = MemberCall<Any, const void*>{parts.get, member};
    field.setter = MemberCall<void, void*, const Any&>{parts.set, member};
    // A std::function made from an ErasedCall counts as filled even if its call pointer is null.
    // Optional accessors are therefore assigned only when present; FieldInfo::HoldsRefs relies on
    // that.
    if (parts.visitRefs)
        field.refVisitor = MemberCall<void, void*, const std::function<void(RefBase&)>&>{parts.visitRefs, member};
    if (parts.refTarget) {
        field.refTarget = parts.refTarget;
        field.refList = parts.refList;
        field.refAssign = MemberCall<void, void*, const std::vector<Object*>&>{parts.refAssign, member};
    }
    if (parts.moveIn) field.moveIn = MemberCall<void, void*, void*>{parts.moveIn, member};
    // pointee vouches for both accessors: whoever sets it in parts must supply pointeeGet and
    // pointeeSet.
    if (parts.pointee) {
        field.pointee = parts.pointee;
        field.pointeeGet = MemberCall<const void*, const void*>{parts.pointeeGet, member};
        field.pointeeSet = MemberCall<void, void*, const std::shared_ptr<void>&, void*>{parts.pointeeSet, member};
    }
    fields.push_back(std::move(field));
}

void AddMethod(std::vector<MethodInfo>& methods, std::string name, std::initializer_list<Tag> tags,
               const MethodParts& parts) {
    MethodInfo info;
    info.name = std::move(name);
    info.tags = tags;
    info.argumentType = parts.argumentType;
    info.invoker = MethodCall<Any, void*, const Any*>{parts.invoke, parts.method};
    // Stays empty when the method has no such binding, so it can be tested before use.
    if (parts.bindAction) info.bindAction = MethodCall<Delegate<void()>, void*>{parts.bindAction, parts.method};
    methods.push_back(std::move(info));
}

}  // namespace engine::detail
