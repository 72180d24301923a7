#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "framework/screens/core/screen_interfaces.h"

#include <typeindex>

namespace Engine {
class Image;
}

namespace Orvalis::Core::Gui {

/// Stands a screen on a blurred picture of the game, taken when a screen of its class is first shown.
class KawaseBackgroundBlur : public Engine::Component, public Framework::Screens::Core::IScreenBackground {
public:
    Engine::Color Color = Engine::kWhite; ///< Multiplies the picture.

    void Fields(Engine::FieldList& fields) override;

    void Init() override;
    void CleanUp(std::type_index descriptor) override;
    Engine::Task<> RenderBackground(std::type_index descriptor) override { return RenderImage(descriptor); }
    void RenderBackgroundInstant(std::type_index descriptor) override;

private:
    void CreateTemplate();
    Engine::Task<> RenderImage(std::type_index descriptor);

    Engine::Ref<Engine::Image> m_ImageBg;
};

void RegisterBlurTypes();

} // namespace Orvalis::Core::Gui
