#pragma once

#include "bingo/base/INotification.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/TextMesh.h"

#include <memory>
#include <vector>

namespace Korvane::Bingo::Client {

// The number of cards in play, with a sound for each count.
class CardCountIndicator : public engine::Behaviour, public INotification {
public:
    std::vector<std::shared_ptr<engine::AudioClip>> countSounds;  // one per card count, 1 first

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
