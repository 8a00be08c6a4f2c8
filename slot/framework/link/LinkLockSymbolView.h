#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/runtime/Color.h"
#include "slot/framework/reels/ReelSetting.h"
#include "slot/framework/reels/SymbolSettingCollection.h"
#include "slot/framework/reels/SymbolView.h"
#include "slot/framework/state/GameState.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot {

// One cell of the hold-and-spin lock grid, drawn over the reels: the locked symbol with its value
// label or jackpot decoration, and the look it has in the base, free and Link scenes.
class LinkLockSymbolView : public SymbolView {
public:
    std::shared_ptr<ReelSetting> reelSetting;
    engine::Ref<engine::SpriteRenderer> linkGameSymbol;
    engine::Ref<engine::SpriteRenderer> normalGameBG;
    engine::Ref<engine::SpriteRenderer> symbol_JP;
    std::shared_ptr<engine::Sprite> baseGameBG;
    std::shared_ptr<engine::Sprite> freeGameBG;
    std::vector<engine::Ref<engine::GameObject>> jackpotsGroup;  // by jackpot code - 10000
    std::vector<std::shared_ptr<engine::Sprite>> jackpotResultSprites;
    engine::Ref<engine::SpriteRenderer> jackpotResultSprite;
    engine::Ref<engine::TextMesh> linkNum;
    bool isShowing = false;
    engine::Color openColor{1, 1, 1, 1};
    engine::Color closeColor{1, 1, 1, 0};
    std::shared_ptr<SymbolSettingCollection> baseSymbolSetting;
    std::shared_ptr<SymbolSettingCollection> linkSymbolSetting;
    engine::Ref<engine::GameObject> c2GetGrandParticle;
    engine::Ref<engine::GameObject> c3GetGrandParticle;
    std::shared_ptr<engine::Material> c2NumberMaterial;
    std::shared_ptr<engine::Material> c2ResultNumberMaterial;
    std::shared_ptr<engine::Material> c3NumberMaterial;
    std::shared_ptr<engine::Material> c3ResultNumberMaterial;
    std::shared_ptr<engine::Material> linkNumMaterial;  // the material the value label draws with

    LinkLockSymbolView() = default;
    LinkLockSymbolView(const LinkLockSymbolView&) = default;

    int64_t currentNumber() const { return currentNumber_; }
    void SetcurrentNumber(int64_t value) { currentNumber_ = value; }

    void Hide() override;
    // A value of 0 or more shows as its short form; -1 hides the label.
    virtual void SetLinkNum(int64_t value);
    // Fades to the scene's look over a second; a second later a plain symbol hides, then `callback`.
    virtual void SwitchSymbolState(GameScene scene, int32_t id, std::function<void()> callback);
    void SetNumberActive(bool on);
    void HideNumber() { SetNumberActive(false); }
    void ShowNumber() { SetNumberActive(true); }
    void SetLinkSpriteById(int32_t id);
    void SetJackpotSprite(int32_t code);
    void SetJPResultSprite(int32_t code);
    void SetBackGroundSprite(GameScene scene);
    void SetTextMaterial(int32_t id);
    void SetTextResultMaterial(int32_t id);
    using SymbolView::PlayAnimation;
    void PlayAnimation(const std::string& stateName, int32_t layer, float normalizedTime);
    void ShowMiEffect();
    void HideMiEffect();
    void SetlinkGameSymbolSortingOrder(int32_t order);
    void SetlinkGameSymbolLayer(const std::string& layerName);
    void ParseSymbolSetting(std::shared_ptr<SymbolSettingCollection> base,
                            std::shared_ptr<SymbolSettingCollection> link);
    // The setting of `id` in a collection, or none past its end.
    static const SymbolSetting* SettingOf(const std::shared_ptr<SymbolSettingCollection>& settings, int32_t id);

protected:
    void OnDestroy() override;

private:
    int64_t currentNumber_ = 0;
};

}  // namespace Korvane::Slot
