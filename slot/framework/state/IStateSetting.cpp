/*
 * Passes each step of a state's life to its commands in list order, skipping empty slots.
 */
#include "slot/framework/state/IStateSetting.h"

#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot {

// A list with no commands is done at once, so such a state can be left without waiting.
bool IStateSetting::isDone() {
    bool done = true;
    for (const auto& command : commands)
        if (command && !command->isJobComplete()) done = false;
    return done;
}

void IStateSetting::Init() {
    for (const auto& command : commands)
        if (command) command->Setup();
}

// Does not wait between commands: a long job is still running when the next one starts.
void IStateSetting::Execute(engine::Behaviour* host) {
    for (const auto& command : commands)
        if (command) command->Execute(host);
}

void IStateSetting::Reset() {
    for (const auto& command : commands)
        if (command) command->DoReset();
}

void IStateSetting::Sleep() {
    for (const auto& command : commands)
        if (command) command->Sleep();
}

void IStateSetting::Skip() {
    for (const auto& command : commands)
        if (command) command->Skip();
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::IStateSetting, "Korvane.Slot.IStateSetting") {
    type.Field("commands", &Korvane::Slot::IStateSetting::commands);
}
