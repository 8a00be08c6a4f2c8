/*
 * Shows help pages by swapping the main texture of one plane's material. Enabling the object
 * subscribes it to the close codes; any of them unsubscribes it, posts HelpClosed and hides the
 * object. Next and Back both go through Turn, which wraps the index before ShowPage draws.
 */
#include "bingo/common/client/views/SymbolHelpController.h"

#include "bingo/base/BingoNotice.h"
#include "bingo/base/PBDebug.h"
#include "bingo/base/PBNotificationCenter.h"
#include "bingo/common/PatternBingoModel.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

using namespace engine;

ENGINE_TYPE(Korvane::Bingo::Client::SymbolHelpController, "Korvane.Bingo.Client.SymbolHelpController") {
    using C = Korvane::Bingo::Client::SymbolHelpController;
    type.Base<Behaviour>()
        .Field("m_HelpPic", &C::m_HelpPic)
        .Field("m_HelpPicByMsJackpot", &C::m_HelpPicByMsJackpot)
        .Field("m_HelpPlane", &C::m_HelpPlane)
        .Method("Next", &C::Next)
        .Method("Back", &C::Back);
}

namespace Korvane::Bingo::Client {

// Attaching and detaching both walk this one list, so a code added here is handled on both sides.
const std::vector<int32_t>& SymbolHelpController::CloseCodes() {
    static const std::vector<int32_t> codes{
        BingoNotice::CreditChanged,  BingoNotice::UI_Lock,      BingoNotice::ErrorCode,  BingoNotice::ShiftChange,
        BingoNotice::SystemShutDown, BingoNotice::SystemReboot, BingoNotice::HelpClosed, BingoNotice::ServerMessage};
    return codes;
}

void SymbolHelpController::Start() {
    GameObject* plane = m_HelpPlane.Get();
    Renderer* renderer = plane ? plane->GetComponent<Renderer>() : nullptr;
    if (!plane)
        PBDebug::LogError("SymbolHelpController: m_HelpPlane is missing");
    else if (!renderer)
        PBDebug::LogError("SymbolHelpController: m_HelpPlane has no renderer");
    else if (!renderer->sharedMaterial())
        PBDebug::LogError("SymbolHelpController: m_HelpPlane's renderer has no material");
    // Stays null when the plane, its renderer or the material is missing; ShowPage then does
    // nothing.
    m_SelfRender = renderer ? renderer->sharedMaterial() : nullptr;
    ShowPage();
}

void SymbolHelpController::OnEnable() {
    for (int32_t code : CloseCodes()) PBNotificationCenter::Instance().Attach(this, code);
    attached_ = true;
}

void SymbolHelpController::OnDestroy() {
    // A help already closed by a notice has attached_ false, so destroying it does not post
    // HelpClosed again.
    if (attached_) DetachAndReport();
}

// The list is chosen afresh on each call, and without a current model it is m_HelpPic. As the two
// lists may differ in length, ShowPage checks the index again.
const std::vector<std::shared_ptr<Texture2D>>& SymbolHelpController::Pages() const {
    const bool zorbane =
        !RIZori::PatternBingoModel::Current() || RIZori::PatternBingoModel::Current()->bIsUseZorbaneJackpot();
    return zorbane ? m_HelpPic : m_HelpPicByMsJackpot;
}

void SymbolHelpController::ShowPage() {
    const auto& pages = Pages();
    if (!m_SelfRender || m_Index < 0 || static_cast<size_t>(m_Index) >= pages.size()) return;
    m_SelfRender->SetMainTexture(pages[static_cast<size_t>(m_Index)]);
}

// With 5 pages, Back from 0 gives -1 and wraps to 4, and Next from 4 gives 5 and wraps to 0. With
// no pages Back leaves -1, which ShowPage rejects.
void SymbolHelpController::Turn(int32_t step) {
    const auto count = static_cast<int32_t>(Pages().size());
    m_Index += step;
    if (m_Index < 0) m_Index = count - 1;
    if (m_Index >= count) m_Index = 0;
    ShowPage();
}

void SymbolHelpController::OnNotify(const Notification&) {
    DetachAndReport();
    gameObject()->SetActive(false);
}

// Detached before posting, so its own 20025 does not close it a second time.
void SymbolHelpController::DetachAndReport() {
    for (int32_t code : CloseCodes()) PBNotificationCenter::Instance().Detach(this, code);
    attached_ = false;
    PBNotificationCenter::Instance().PostNotification(this, BingoNotice::HelpClosed);
}

}  // namespace Korvane::Bingo::Client
