#pragma once

#include "bingo/base/INotification.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Korvane::Bingo::Client {

// The in-game help pictures: pages forward and back, wrapping, and closes itself (posting 20025)
// as soon as the game moves on.
class SymbolHelpController : public engine::Behaviour, public INotification {
public:
    // The codes that close the help.
    static const std::vector<int32_t>& CloseCodes();

    std::vector<std::shared_ptr<engine::Texture2D>> m_HelpPic, m_HelpPicByMsJackpot;
    engine::Ref<engine::GameObject> m_HelpPlane;
    std::shared_ptr<engine::Material> m_SelfRender;
    int32_t m_Index = 0;

    SymbolHelpController() = default;
    SymbolHelpController(const SymbolHelpController& other) = default;

    int32_t pageCount() const { return static_cast<int32_t>(Pages().size()); }
    void Next() { Turn(1); }
    void Back() { Turn(-1); }
    void OnNotify(const Notification& notify) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    const std::vector<std::shared_ptr<engine::Texture2D>>& Pages() const;
    void ShowPage();
    void Turn(int32_t step);
    void DetachAndReport();

    bool attached_ = false;
};

}  // namespace Korvane::Bingo::Client
