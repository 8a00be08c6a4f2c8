#pragma once

#include "app/lobby/AdvPanelContent.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/Ref.h"
#include "ui/core/PanelBase.h"

#include <cstdint>
#include <memory>
#include <vector>

class GameObjectAssetBundleRequest;

namespace Molvek::Timer::Core {
class ITimer;
}

// A full-screen advert: its content comes from the advert's bundle for the current language;
// its buttons open lobby systems (image adverts) or buy shop packages (package adverts). A game
// running underneath stays suspended while the panel is open.
class AdvPanel : public PanelBase {
public:
    enum class ContentType : int32_t { ImgAdv = 0, PackageAdv = 1 };
    static constexpr const char* SuspendKey = "AdvPanel";

    AdvPanel() = default;
    AdvPanel(const AdvPanel& other)
        : PanelBase(other), Container(other.Container), OnLoadingPanel(other.OnLoadingPanel) {}

    engine::Ref<engine::GameObject> Container;
    engine::Ref<engine::GameObject> OnLoadingPanel;
    engine::Ref<AdvPanelContent> Content;

    PanelType Type() const override { return PanelType::AdvPanel; }
    // objs[0] is the advert row id.
    engine::Coroutine Init(::PopType popType, engine::ObjectArray objs) override;
    // Closes once, however many ways ask for it.
    void OnClose() override;
    void OnLoadClose();
    void OnClickButton(int32_t idx);
    void OnCountDown();
    void OnCountDownComplete(float t);
    void OnAdvCountDown(float time);
    void StopTimer();

    int32_t advIndex() const { return _advIndex; }
    int32_t expiryTimes() const { return expiryTimes_; }
    const std::vector<int32_t>& clickIdList() const { return _clickIdList; }

private:
    engine::Coroutine OnLoadAdvImage();
    void sendEvent() const;

    std::vector<int32_t> _clickIdList;
    int32_t _advIndex = 0;
    ContentType _contentType = ContentType::ImgAdv;
    engine::CoroutineHandle LoadAdvImageCoroutine;
    std::shared_ptr<GameObjectAssetBundleRequest> request;
    int32_t expiryTimes_ = 0;
    std::shared_ptr<Molvek::Timer::Core::ITimer> _timer;
    bool closed_ = false;
};
