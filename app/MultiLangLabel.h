#pragma once

#include "core/BaseEvent.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>

namespace Pellarine::Lobby {

// Which string source a label reads. Stored in scene files: never renumber.
enum class TableType : int32_t { CSSettingsV3 = 0, SystemString = 1 };

// The text of `id` in the current language: a row of the downloaded string book or a built-in
// system string; empty for any other source and for an id the source does not have.
std::string LanguageText(TableType table, int32_t id);

// A label that shows string `id` and shows it again whenever the lobby's language changes.
// It listens only while enabled and refreshes on every enable.
template <class T>
class MultiLangLabel : public engine::Behaviour {
public:
    engine::Ref<T> label;
    int32_t id = 0;
    Pellarine::Lobby::TableType TableType = Pellarine::Lobby::TableType::CSSettingsV3;

    std::string GetText() const { return LanguageText(TableType, id); }
    virtual void OnLanguageChange(const Common::Event::EventParam& obj) = 0;

    MultiLangLabel() = default;
    MultiLangLabel(const MultiLangLabel&) = default;

protected:
    void Awake() override { label = gameObject()->template GetComponent<T>(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    Common::Event::EventCallback Handler() {
        return Common::Event::EventCallback::Bind(this, &MultiLangLabel::OnLanguageChange);
    }
};

}  // namespace Pellarine::Lobby
