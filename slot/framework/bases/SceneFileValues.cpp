// How a game scene's file gives its state machine the commands of each state: a collection
// written inline, each command as {"type": "<registered class>", "fields": {...}}. Every load of
// the file makes new commands, since a command keeps its run state. The reels' and the win
// bar's settings, the mixer's clip sets, a game's sound settings, its near-win rules and its landing
// rules are written inline too, each load making its own.
#include "engine/assets/ValueConverters.h"
#include "engine/reflect/TypeRegistry.h"
#include "slot/framework/bases/ICommand.h"
#include "slot/framework/bases/SharedSettingValue.h"
#include "slot/framework/reels/IExtraStripProgram.h"
#include "slot/framework/reels/ReelSetting.h"
#include "slot/framework/reels/SymbolSettingCollection.h"
#include "slot/framework/services/sound/SoundSetting.h"
#include "slot/framework/state/StateSettingCollection.h"
#include "slot/framework/win/LuckyWinSettingCollection.h"
#include "slot/framework/win/SymbolHitSettingCollection.h"
#include "slot/framework/winmodel/WinScrollingSetting.h"

#include <memory>
#include <vector>

namespace {

using engine::FieldValue;
using engine::ValueReader;
using Korvane::ICommand;
using Korvane::Slot::StateSetting;
using Korvane::Slot::StateSettingCollection;

// An object of a class derived from Base, written inline by its registered class name.
template <class Base>
FieldValue ReadInline(const ValueReader& reader, const char* what) {
    reader.AllowKeys({"type", "fields"});
    const ValueReader typeName = reader.Member("type");
    const engine::TypeInfo* type = engine::TypeRegistry::Find(typeName.String());
    const engine::TypeInfo* base = engine::TypeRegistry::Of<Base>();
    if (!type) typeName.Fail("unknown type \"" + typeName.String() + "\"");
    if (!type->IsA(*base) || !type->CanCreate())
        typeName.Fail("\"" + type->FullName() + "\" is no " + what + " that can be made");
    std::vector<engine::FieldRead> fields;
    if (reader.Has("fields")) fields = engine::ReadFields(reader.Member("fields"), *type);
    return FieldValue::Late([type, base, fields = std::move(fields)](const engine::BuiltObjects& objects) {
        std::shared_ptr<void> made = type->Create();
        for (const engine::FieldRead& field : fields) field.Apply(made.get(), &objects);
        auto* upcast = static_cast<Base*>(type->Upcast(made.get(), *base));
        return engine::Any(std::shared_ptr<Base>(made, upcast));
    });
}

FieldValue ReadCommand(const ValueReader& reader) { return ReadInline<ICommand>(reader, "command"); }

template <class T>
void RegisterShared() {
    Korvane::Slot::RegisterSharedSettingValue<T>();
}

[[maybe_unused]] const bool kRegistered = [] {
    engine::ValueConverters::Register<std::shared_ptr<ICommand>>(ReadCommand);
    engine::ValueConverters::Register<std::shared_ptr<Korvane::Slot::IExtraStripProgram>>(
        [](const ValueReader& reader) {
            return ReadInline<Korvane::Slot::IExtraStripProgram>(reader, "strip program");
        });
    engine::ValueConverters::RegisterRecord<StateSetting>();
    RegisterShared<StateSettingCollection>();
    engine::ValueConverters::RegisterRecord<Korvane::Slot::SymbolSetting>();
    RegisterShared<Korvane::Slot::SymbolSettingCollection>();
    RegisterShared<Korvane::Slot::ReelSetting>();
    RegisterShared<Korvane::Slot::WinScrollingSetting>();
    RegisterShared<Korvane::SoundSetting>();
    engine::ValueConverters::RegisterRecord<Korvane::Slot::LuckyWinSetting>();
    RegisterShared<Korvane::Slot::LuckyWinSettingCollection>();
    engine::ValueConverters::RegisterRecord<Korvane::Slot::HitPlayIDs>();
    engine::ValueConverters::RegisterRecord<Korvane::Slot::SymbolHitSetting>();
    RegisterShared<Korvane::Slot::SymbolHitSettingCollection>();
    return true;
}();

}  // namespace
