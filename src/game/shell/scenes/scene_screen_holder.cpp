/*
 * Equips the framework's screen holder with a bundle loader, an input blocker and a loading
 * overlay, and makes the exit dialog the answer to closing the last screen.
 */
#include "game/shell/scenes/scene_screen_holder.h"

#include "engine/scene/instantiate.h"
#include "engine/serialization/codecs.h"
#include "framework/screens/holder/input_blocker.h"
#include "framework/screens/holder/screen_loader.h"
#include "framework/screens/holder/screen_loading_overlay.h"
#include "game/gui/dialogs/exit_screen.h"

#include <memory>

using namespace Engine;

namespace Orvalis::Game {

void SceneScreenHolder::Fields(FieldList& fields) {
    ScreenHolder::Fields(fields);
    fields.Add("m_InputBlocker", m_InputBlocker);
    fields.Add("m_ScreenLoadingOverlay", m_ScreenLoadingOverlay);
}

void SceneScreenHolder::Initialize(Ref<Framework::Core::IContext> context) {
    ScreenHolder::Initialize(context, std::make_shared<Framework::Screens::ScreenLoaderAssetBundles>(), m_InputBlocker);
    // The holder gets a copy placed under the screen root, so the template itself is left alone.
    SetLoadingOverlay(Instantiate(m_ScreenLoadingOverlay, GetScreenRoot()));
}

void SceneScreenHolder::OnCloseLastScreen() {
    // Added on top like any other screen; nothing waits for it here.
    Show(Gui::ExitScreen::ID, /*addOnTop=*/true);
}

} // namespace Orvalis::Game
