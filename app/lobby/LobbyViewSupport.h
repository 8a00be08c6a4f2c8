#pragma once

#include "core/BaseEvent.h"
#include "core/extensions/ObjectExtension.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Text;
}

// Small helpers the lobby's bars and panels share.
namespace LobbyViewSupport {

// The string book's text of row `id` in the current language; empty before the book loads or
// for a row it lacks.
std::string Msg(int32_t id);

// The string book's row for a table its game server cannot deal at its return setting.
inline constexpr int32_t kCannotOpenAtSettingRow = 410;

// The channel's AddCallbackOnce, for a channel that may not exist yet.
template <class Channel, class Type>
void AddOnce(Channel* channel, Type type, const Common::Event::EventCallback& callback) {
    if (channel) channel->AddCallbackOnce(type, callback);
}
template <class Channel, class Type>
void Remove(Channel* channel, Type type, const Common::Event::EventCallback& callback) {
    if (channel) channel->RemoveCallback(type, callback);
}

// The current language's name in capitals ("ENG" ... "TCH"); "ENG" before one is chosen.
std::string LanguageName();
// The same in lower case, as bundle paths spell it.
std::string LanguagePath();

// The canvas the lobby opens its panels under (tagged "MainCanvas"), or null.
engine::GameObject* NowCanvas();

inline void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (!ObjectExtension::ExIsNull(object)) object->SetActive(active);
}

// Sets the label's text; nothing for a label the template lacks.
void SetText(const engine::Ref<engine::Text>& label, const std::string& text);

// Shows the list's object `index` and hides the others (all of them for an index out of range).
void ShowOnly(const std::vector<engine::Ref<engine::GameObject>>& list, int32_t index);

// The payload's element `index` as T, or none when it is missing or of another type.
template <class T>
const T* Arg(const Common::Event::EventParam& param, size_t index) {
    return param && index < param->size() ? (*param)[index].TryAs<T>() : nullptr;
}

}  // namespace LobbyViewSupport
