/*
 * Links a toggle to the mute setting of one kind of sound, with on meaning not muted.
 */
#include "game/gui/options/audio_toggle_widgets.h"

using namespace Engine;
using namespace Framework::Core;

namespace Orvalis::Game::Gui {

void AudioToggleWidget::Initialize(Ref<IContext> context) {
    VelmorToggleWidget::Initialize(context);
    m_AudioService = context->Locator()->Get<Services::AudioService>();
    // The qualified call bypasses the override below, so showing the stored state does not mute or
    // save again.
    VelmorToggleWidget::SetState(!IsMuted(), /*animate=*/false);
}

void AudioToggleWidget::SetState(bool state, bool animate) {
    VelmorToggleWidget::SetState(state, animate);
    Mute(!state, /*saveUser=*/true);
}

} // namespace Orvalis::Game::Gui
