/*
 * Lends the scene's progress bar to the shared loading info while the scene is active. Activate
 * hands it over once the base activation has finished, and DeActivate withdraws it before the base
 * class deactivates.
 */
#include "game/shell/scenes/loading_scene.h"

#include "engine/serialization/codecs.h"
#include "framework/gameloop/scene_loading_info.h"
#include "game/gui/widgets/progress_bar_widget.h"

using namespace Engine;
using Orvalis::GameLoop::ISceneLoadingInfo;

namespace Orvalis::Game {

void LoadingScene::Fields(FieldList& fields) {
    fields.Add("m_ProgressBar", m_ProgressBar);
}

Task<> LoadingScene::Activate(std::shared_ptr<Framework::Core::RuntimeDataDelivery> dataDelivery) {
    co_await BaseScene::Activate(dataDelivery);
    m_Context->Locator()->Get<ISceneLoadingInfo>()->SetProgressInfo(m_ProgressBar);
}

void LoadingScene::DeActivate() {
    // Otherwise the loading info would be left with the bar of an inactive scene.
    m_Context->Locator()->Get<ISceneLoadingInfo>()->SetProgressInfo(nullptr);
    BaseScene::DeActivate();
}

} // namespace Orvalis::Game
