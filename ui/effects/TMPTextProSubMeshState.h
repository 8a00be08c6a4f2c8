#pragma once

#include "engine/object/Behaviour.h"

#include <string>

// Keeps the extra meshes under a world-space label (its glyph and sprite sub-meshes) shown or
// hidden with the label: at once when the label's visibility changes, one frame after a change of
// its text.
class TMPTextProSubMeshState : public engine::Behaviour {
public:
    bool currentMeshRenderer = false;
    bool _isMeshRenderer = false;
    std::string CurrentTMPString;
    std::string _TMPString;

    TMPTextProSubMeshState() = default;
    TMPTextProSubMeshState(const TMPTextProSubMeshState& other) = default;

protected:
    void Awake() override;
    void Update() override;

private:
    bool labelShown() const;
    void switchMeshes(bool shown);
};
