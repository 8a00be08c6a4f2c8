#pragma once

#include "app/GameCommonManager.h"
#include "core/BaseEvent.h"
#include "data/models/GameModuleManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

#include <optional>
#include <string>
#include <utility>

// What the reward panels and lobby icons share: switching their scene objects and labels, which
// may be missing from a template, reading their modules and countdown payloads, and holding a
// running game suspended while a panel is open.
namespace RewardViews {

inline void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* live = object.Get()) live->SetActive(active);
}

inline void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* live = label.Get()) live->SetText(text);
}

// The feature's module, or none while the registry lacks it.
template <class T>
T* Module() {
    return GameModuleManager::Contains<T>() ? &GameModuleManager::Get<T>() : nullptr;
}

// A countdown event's [time text, less than a day]; none for another payload.
inline std::optional<std::pair<std::string, bool>> CountDown(const Common::Event::EventParam& obj) {
    const auto* text = obj && obj->size() >= 2 ? (*obj)[0].TryAs<std::string>() : nullptr;
    const auto* lessADay = obj && obj->size() >= 2 ? (*obj)[1].TryAs<bool>() : nullptr;
    if (!text || !lessADay) return std::nullopt;
    return std::pair{*text, *lessADay};
}

// Holds a running game suspended under a panel's key; released once, at the latest when the
// holder goes.
class SuspendHold {
public:
    explicit SuspendHold(const char* key) : key_(key) {}
    SuspendHold(const SuspendHold& other) : key_(other.key_) {}
    SuspendHold& operator=(const SuspendHold&) = delete;
    ~SuspendHold() { Release(); }

    void Hold() {
        if (held_) return;
        GameCommonManager::Instance()->OnLobbySuspend(key_);
        held_ = true;
    }
    void Release() {
        if (!held_) return;
        held_ = false;
        GameCommonManager::Instance()->OnLobbyUnSuspend(key_);
    }

private:
    const char* key_;
    bool held_ = false;
};

}  // namespace RewardViews
