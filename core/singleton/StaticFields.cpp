/*
 * Holds, for each owner class, the clearing functions declared for it, and runs them in the order
 * they were declared.
 */
#include "core/singleton/StaticFields.h"

#include <unordered_map>
#include <vector>

namespace {

std::unordered_map<std::type_index, std::vector<std::function<void()>>>& Table() {
    static auto* table = new std::unordered_map<std::type_index, std::vector<std::function<void()>>>();
    return *table;
}

}  // namespace

bool StaticFields::Add(std::type_index owner, std::function<void()> clear) {
    auto& list = Table()[owner];
    // An empty function means the field keeps its value; calling one would throw
    // std::bad_function_call.
    if (clear) list.push_back(std::move(clear));
    return true;
}

void StaticFields::ResetData(std::type_index owner) {
    auto found = Table().find(owner);
    if (found == Table().end()) return;
    for (const auto& clear : found->second) clear();
}
