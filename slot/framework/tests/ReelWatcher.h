#pragma once

#include "engine/loop/Time.h"
#include "slot/framework/reels/ReelProxy.h"

#include <memory>
#include <string>
#include <vector>

namespace ReelFixture {

// Every reel message with the column it names ("damping 2"), and the time of the all-stop.
struct ReelWatcher {
    std::shared_ptr<Korvane::Slot::ReelProxy> reelProxy;
    std::vector<std::string> heard;
    float allStopTime = -1;
    int allStops = 0;

    void Note(const char* what) {
        heard.push_back(std::string(what) + " " + std::to_string(reelProxy->reelRollingInfo.curReelIndex));
    }
    void OnSpin() { Note("spin"); }
    void OnCanStop() { Note("release"); }
    void OnDamping() { Note("damping"); }
    void OnStop() { Note("stop"); }
    void OnAllStop() {
        heard.push_back("all");
        allStopTime = engine::Time::time();
        ++allStops;
    }
    void OnStartRolling() { heard.push_back("rolling"); }
    // The reports of one kind, in the order they came.
    std::vector<std::string> Of(const std::string& kind) const {
        std::vector<std::string> out;
        for (const auto& h : heard)
            if (h.rfind(kind, 0) == 0) out.push_back(h);
        return out;
    }
};

}  // namespace ReelFixture
