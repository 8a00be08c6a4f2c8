/*
 * Keeps one UI record per stage and ties records to the application's pause and restore hooks.
 * AppInit subscribes a record and the destructor unsubscribes it.
 */
#include "data/models/UIDatas.h"

#include "core/DebugEx.h"
#include "core/utility/ApplicationEx.h"

BaseUIData::~BaseUIData() {
    // The binding names the same object and method as in AppInit; a subscription left behind would
    // call into a destroyed record.
    ApplicationEx::OnAppPause -= engine::Delegate<void()>::Bind(this, &BaseUIData::WhenAppPasue);
    ApplicationEx::OnAppRestore -= engine::Delegate<void()>::Bind(this, &BaseUIData::WhenAppRestore);
}

void BaseUIData::WhenAppPasue() { DebugEx::Log("Main APP Pasue"); }
void BaseUIData::WhenAppRestore() { DebugEx::Log("Main APP Restore"); }

void BaseUIData::AppInit() {
    ApplicationEx::OnAppPause += engine::Delegate<void()>::Bind(this, &BaseUIData::WhenAppPasue);
    ApplicationEx::OnAppRestore += engine::Delegate<void()>::Bind(this, &BaseUIData::WhenAppRestore);
}

namespace Common::Data {

// LoginController is the only stage given an entry, so UI throws for the others. AppInit is not
// called here, so the record starts unsubscribed.
UIDatas::UIDatas() { datas_.emplace(SID::LoginController, std::make_unique<BaseUIData>()); }

BaseUIData& UIDatas::UI(SID sid) {
    auto it = datas_.find(sid);
    if (it == datas_.end()) throw std::out_of_range("The given key was not present in the dictionary.");
    return *it->second;
}

void UIDatas::ClearAllInUIData() {
    for (auto& [sid, data] : datas_) data->clear();
}

void UIDatas::ResetAllInUIData() {
    for (auto& [sid, data] : datas_) data->reset();
}

}  // namespace Common::Data
