#pragma once

#include "bingo/base/INotification.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/TextMesh.h"

#include <memory>
#include <string>
#include <vector>

namespace Korvane::Bingo::Client {

// The number of cards in play, with a sound for each count. Where the scene names a button panel
// and an all-cards button on it, the button is dimmed while the title's whole set of cards plays
// and undimmed at any other count.
class CardCountIndicator : public engine::Behaviour, public INotification {
public:
    std::vector<std::shared_ptr<engine::AudioClip>> countSounds;  // one per card count, 1 first
    std::string buttonPanel;                                      // the panel's scene path; "" for none
    std::string allCardButton;                                    // the all-cards button's path under the panel

    void OnNotify(const Notification& notify) override;
    engine::TextMesh* m_tmNumber() const { return number_.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::TextMesh> number_;
};

}  // namespace Korvane::Bingo::Client
