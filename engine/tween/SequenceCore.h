/*
 * Declares the timeline that a sequence plays: a list of items, each a child tween or a callback,
 * and a playhead that remembers how far the children have been moved.
 */
#pragma once

// Internal to the tween engine: the pooled object behind a sequence.

#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine::detail {

class SequenceCore final : public TweenCore {
public:
    SequenceCore() : TweenCore(true) {}

    struct Item {
        // A raw pointer: clearing the items does not release the tween.
        TweenCore* tween = nullptr;  // null for a callback
        Callback callback;
        double start = 0;
        double end = 0;
    };

    bool Startup() override;
    void ApplyTimeline(double to, GotoMode mode, bool withCallbacks) override;
    void ResetForPool() override;

    void Insert(double at, TweenCore* tween);
    void InsertCallback(double at, Callback callback);
    void Shift(double by);

    std::vector<Item> items;
    // Start of the tween inserted last, delay included; Shift moves it along with the items.
    double lastInsert = 0;

private:
    void MoveChildren(double from, double to, GotoMode mode, bool fire, bool withCallbacks);
    void RewindChildren();
    void ChildrenToEnd();
    double LegTime(int loop, double local) const;
    bool IsBackwardLeg(int loop) const { return loopType == LoopType::Yoyo && loop % 2 == 1; }

    // The loop the children are in now, which trails completedLoops until ApplyTimeline catches
    // up.
    int loop_ = 0;
    // Position on the children's timeline after yoyo and ease, so it can run backward while the
    // sequence's own time goes forward.
    double childTime_ = 0;
    // True until the first forward move of a pass, so that items at the very start are included.
    bool passFresh_ = true;
};

}  // namespace engine::detail
