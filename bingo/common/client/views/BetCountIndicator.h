#pragma once

#include "bingo/base/INotification.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/TextMesh.h"

#include <memory>
#include <vector>

namespace Korvane::Bingo::Client {

// A bet label that keeps the text its scene gives it: it listens to no notification.
class BetCountIndicator : public engine::Behaviour, public INotification {
public:
    std::vector<std::shared_ptr<engine::AudioClip>> countSounds;

    void OnNotify(const Notification&) override {}
    engine::TextMesh* m_tmNumber() const { return number_.Get(); }

protected:
    void Awake() override;

private:
    engine::Ref<engine::TextMesh> number_;
};

}  // namespace Korvane::Bingo::Client
