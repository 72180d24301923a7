#pragma once

#include "engine/core/task.h"
#include "engine/math/color.h"
#include "engine/render/graphics.h"

#include <memory>
#include <string>
#include <typeindex>

/// Blurs the camera's picture into one texture per screen class, during a single frame, and publishes that texture
/// to the shaders. Each pass averages four diagonal samples that lie further apart than those of the last.
class KawaseBlur : public Engine::Object {
public:
    struct KawaseBlurSettings {
        std::string ProfilerTagName = "KawaseBlur"; ///< The pass's name.
        Engine::RenderPassEvent renderPassEvent = Engine::RenderPassEvent::AfterRendering;
        Engine::Ref<Engine::Material> blurMaterial;
        Engine::Ref<Engine::Material> blurMaterialColor; ///< For the first pass, which also tints.
        Engine::Ref<Engine::Material> UIMaterial;        ///< Shows the published texture.
        int blurPasses = 1;
        int downsample = 1;
        bool copyToFramebuffer = false; ///< The last pass writes the camera's picture instead of the texture.
        std::string targetName = "_blurTexture";

        void Fields(Engine::FieldList& fields);
        void OnAfterDeserialize() const { Validate(); }
        /// Throws `std::invalid_argument` for a value that the pass cannot work with.
        void Validate() const;
    };

    KawaseBlurSettings settings;

    /// The one created last; if there is none, the asset "Rendering/KawaseBlur" is loaded.
    static Engine::Ref<KawaseBlur> Instance();

    void Fields(Engine::FieldList& fields) override;
    void OnAfterDeserialize() override { Create(); }

    /// Makes this the instance, switched off and with the present settings. Textures made so far are kept. Throws
    /// `std::invalid_argument`, and changes nothing, when the settings are not valid.
    void Create();

    /// Renders the target that was set last. Ends in the next frame; without a camera, nothing was rendered.
    Engine::Task<> RenderBlur(Engine::Color color);
    Engine::Ref<Engine::Material> GetUIMaterial() const;

    /// True if that screen class has a texture already.
    bool SetTarget(std::type_index descriptor);
    /// Does nothing for a class without a texture.
    void SetGlobalTexture(std::type_index descriptor);
    /// All backgrounds show the one published texture, so the one published before it takes its place.
    void ReleaseTarget(std::type_index descriptor);

private:
    class CustomRenderPass;

    std::shared_ptr<CustomRenderPass> m_ScriptablePass;
    std::shared_ptr<Engine::Material> m_UIMaterial;
};

/// As the render pipeline does before any screen shows: makes sure that the instance exists, and gets the driver ready
/// for its materials over the next frames.
void CreateKawaseBlur();
