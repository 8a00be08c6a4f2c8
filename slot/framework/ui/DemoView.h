#pragma once

#include "engine/assets/AssetBundle.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot {

class INetwork;
class SlotAgentProxy;

// The offline demo's source of canned server replies, which the test transport answers with.
// It exists only in the offline mode: with any other transport it removes its object at creation.
class DemoView : public engine::Behaviour {
public:
    std::shared_ptr<engine::TextAsset> initResponse;
    std::vector<std::shared_ptr<engine::TextAsset>> spinResponse;    // used in turn
    std::vector<std::shared_ptr<engine::TextAsset>> gambleResponse;  // used in turn
    int32_t curSpinDataIndex = 0;
    int32_t curGambleDataIndex = 0;
    engine::Ref<engine::Text> versionLabel;
    std::shared_ptr<INetwork> networkTestHandler;    // injected
    std::shared_ptr<SlotAgentProxy> slotAgentProxy;  // injected
    bool useSimulationMode = false;                  // replies come after waitTime seconds
    float waitTime = 1;

    std::string GetInitResponse() const;
    // The next reply text, starting again after the last; empty when there is none.
    std::string GetSpinResponse();
    std::string GetGambleResponse();

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace Korvane::Slot
