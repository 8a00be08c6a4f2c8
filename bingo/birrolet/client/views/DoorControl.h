#pragma once

#include "bingo/common/client/views/ISceneDoor.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Vector.h"

#include <memory>

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace engine

namespace Korvane::Bingo::Birrolet {

// The two-panel door that closes over the screen, waits closed while the flow swaps the scene
// behind it and opens again. Each half lasts its clip's length less a margin and ends only once
// the panels have arrived and the clip has ended.
class DoorControl : public engine::Behaviour, public Client::ISceneDoor {
public:
    // The panels' closed x: the left one at 0, the right one at 700.
    static constexpr float kClosedLeftX = 0.0f;
    static constexpr float kClosedRightX = 700.0f;
    static constexpr float kCloseMargin = 1.8f;
    static constexpr float kOpenMargin = 1.0f;
    static constexpr float kArrival = 0.1f;

    // Scene values.
    engine::Ref<engine::GameObject> m_DoorL, m_DoorR;
    std::shared_ptr<engine::AudioClip> m_DoorCloseClip, m_DoorOpenClip;

    void EnableDoor() override;
    void DisableDoor() override;
    bool IsDoorMoving() const override { return m_bUpdate; }
    bool IsSkipping() const override { return m_bSkipping; }
    void FinishSkipping() override;
    void SwitchShowExtraBall(bool type) override;

    bool CheckArrival() const;
    void CheckOpen();
    bool CheckFinish();
    bool IsOpening() const { return m_bOpen; }
    float fCloseTime() const { return m_fCloseTime; }
    float fOpenTime() const { return m_fOpenTime; }

protected:
    void Awake() override;
    void Update() override;

private:
    engine::AudioSource* Audio() const;
    bool SoundEnded() const;
    void RecordStart();
    void Show(bool shown);

    engine::Vector3 m_OriLocalPositionL{}, m_OriLocalPositionR{};
    engine::Vector3 m_DestLocalPositionL{}, m_DestLocalPositionR{};
    engine::Vector3 m_StartPositionL{}, m_StartPositionR{};
    float m_fCloseTime = 0, m_fOpenTime = 0, m_fStartTime = 0;
    bool m_bUpdate = false, m_bOpen = false, m_bSkipping = false, m_CanPlayAudio = true;
};

}  // namespace Korvane::Bingo::Birrolet
