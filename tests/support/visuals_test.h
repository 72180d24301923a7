#pragma once

#include "engine/scene/game_object.h"
#include "framework/visuals/visual_types.h"
#include "support/drawing_test.h"

#include <fmt/format.h>

#include <string_view>

namespace Testing {

/// Makes images that fill the screen, each on a canvas of its own above the earlier ones.
template <class Base>
class VisualsTest : public Base {
protected:
    template <class... Arguments>
    explicit VisualsTest(const Arguments&... arguments) : Base(arguments...) {
        Orvalis::Framework::Visuals::RegisterVisualTypes();
    }

    /// `components` follow the image; it and `image` are the members of a JSON object.
    Engine::Ref<Engine::GameObject> Show(std::string_view components, std::string_view image = "") {
        const auto canvas = this->Spawn(fmt::format(
            R"({{"rect": {{}}, "components": {{"Canvas": {{"sortOrder": {}}}}}, "children": {{"Image": {{
                "rect": {{"stretch": [0, 0, 0, 0]}}, "components": {{"Image": {{{}}}{}{}}}}}}}}})",
            ++m_Shown, image, components.empty() ? "" : ",", components));
        return canvas->GetTransform()->Child(0)->GetGameObject();
    }

private:
    int m_Shown = 0;
};

} // namespace Testing
