#include "framework/framework_types.h"

#include "framework/animation/animation_types.h"
#include "framework/audio/audio_types.h"
#include "framework/blur/kawase_background_blur.h"
#include "framework/core/core_types.h"
#include "framework/core/helpers/helper_types.h"
#include "framework/cryptovalues/crypto_core.h"
#include "framework/gameloop/scene_settings.h"
#include "framework/screens/screen_types.h"
#include "framework/tutorials/tutorial_types.h"
#include "framework/visuals/visual_types.h"

namespace Orvalis::Framework {

void RegisterFrameworkTypes() {
    Core::RegisterCoreTypes();
    Orvalis::Core::Gui::RegisterBlurTypes();
    Screens::RegisterScreenTypes();
    Tutorials::RegisterTutorialTypes();
    Settings::GameLoop::RegisterSceneSettingsTypes();
    Core::Helpers::RegisterHelperTypes();
    CryptoValues::Runtime::RegisterCryptoValueTypes();
    Music::RegisterAudioTypes();
    Animation::RegisterAnimationTypes();
    Visuals::RegisterVisualTypes();
}

} // namespace Orvalis::Framework
