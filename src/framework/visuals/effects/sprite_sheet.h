#pragma once

#include "framework/core/components/update_in_editor_core.h"
#include "framework/visuals/renderers/renderer_wrapper.h"

#include <optional>
#include <vector>

namespace Orvalis::Framework::Visuals {

namespace DynamicMaterial {
class DynamicMaterial;
}

/// Shows a list of sprites, one after the other, on its object's renderer.
class SpriteSheet final : public Core::UpdateInEditorCore {
public:
    void Fields(Engine::FieldList& fields) override;

    void TryInit();
    bool IsSpriteRendererReady() const;

    /// Shows a frame without moving the play position. One that does not exist is ignored.
    void SetExactFrame(int frame);
    /// Plays from the start frame.
    void SetFrame();
    void GotoAndPlay(int frame);
    void GotoAndPlayRandom();

    int _Fps = 30;
    bool _Loop = true;
    bool _EndFrameDisable = false;        ///< Clears the sprite at the end.
    bool _EndFrameSetActiveFalse = false; ///< Deactivates the object at the end.
    int _StartFrame = 0;                  ///< Negative: a random one.
    bool AutoStart = true;                ///< Goes back to the start frame whenever it is switched on or off.

protected:
    void Start() override;
    void OnUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int FrameCount() const { return static_cast<int>(m_Sprites.size()); }

    std::optional<RendererWrapper> m_renderer;
    std::vector<Engine::Ref<Engine::Sprite>> m_Sprites;
    Engine::Ref<DynamicMaterial::DynamicMaterial> m_DynamicMaterial;
    int m_lastIndex = -1;
    float m_CurrentTime = 0; ///< In frames.
    bool m_Completed = false;
};

} // namespace Orvalis::Framework::Visuals
