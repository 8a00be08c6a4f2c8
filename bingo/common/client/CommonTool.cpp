/*
 * Holds one lazily created console component in a static slot and turns a typed line into a call
 * of the command stored under its first word. The component survives scene changes once Start has
 * run.
 */
#include "bingo/common/client/CommonTool.h"

#include "bingo/base/PBDebug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Bingo::Client {

ENGINE_TYPE(CommonTool, "Korvane.Bingo.Client.CommonTool") { type.Base<engine::Behaviour>(); }
ENGINE_TYPE(CodeTemplate, "Korvane.Bingo.Client.CodeTemplate") { type.Base<engine::Behaviour>(); }

namespace {
engine::Ref<CommonTool>& Slot() {
    static engine::Ref<CommonTool> instance;
    return instance;
}
}  // namespace

CommonTool& CommonTool::Instance() {
    if (!Slot()) Slot() = engine::GameObject::Create("CommonTool")->AddComponent<CommonTool>();
    return *Slot().Get();
}

void CommonTool::Start() { engine::Object::DontDestroyOnLoad(gameObject()); }

void CommonTool::OnDestroy() {
    // Only the registered instance empties the slot; the next Instance() then builds a fresh
    // object.
    if (Slot().Get() == this) Slot() = nullptr;
}

void CommonTool::OnEnterCommon(std::string_view text) {
    PBDebug::Log(text);
    const size_t space = text.find(' ');
    const std::string name(text.substr(0, space));
    std::string word;
    if (space != std::string_view::npos) {
        const std::string_view rest = text.substr(space + 1);
        // A second space right after the name yields an empty word, since the rest then starts
        // with the separator.
        word = std::string(rest.substr(0, rest.find(' ')));
    }
    if (const Command* command = m_CommonList.Find(name); command && *command) (*command)(word);
}

}  // namespace Korvane::Bingo::Client
