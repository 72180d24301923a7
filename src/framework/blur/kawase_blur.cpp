#include "framework/blur/kawase_blur.h"

#include "engine/assets/assets.h"
#include "engine/core/globals.h"
#include "engine/core/waits.h"
#include "engine/render/materials/material.h"
#include "engine/serialization/bounds.h"
#include "engine/serialization/codecs.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

using namespace Engine;

namespace {

constexpr std::string_view kOffsetProperty = "_offsetKawaseBlur";
constexpr std::string_view kColorProperty = "_Color";
constexpr float kFirstOffset = 1.5f;
/// Some ten times the shipped 3.
constexpr int kMostBlurPasses = 32;

void BlurOnce(const Texture& source, RenderTexture& target, const Material& material, float offset) {
    Graphics::Globals().SetFloat(kOffsetProperty, offset);
    Graphics::Blit(source, target, material);
}

/// Half a pixel makes the texture filter average four pixels for each sample.
float OffsetOf(int pass) {
    return static_cast<float>(pass) + 0.5f;
}

} // namespace

class KawaseBlur::CustomRenderPass : public RenderPass {
public:
    void UpdateSettings(const KawaseBlurSettings& settings) {
        SetName(settings.ProfilerTagName);
        m_Settings = settings;
        m_BlurMaterialColor = settings.blurMaterialColor->Clone();
    }

    void SetColor(const Color& color) { m_BlurMaterialColor->SetColor(kColorProperty, color); }
    int Executions() const { return m_Executions; }

    bool SetTarget(std::type_index descriptor) {
        m_CurrentDescriptor = descriptor;
        return m_RenderTextures.contains(descriptor);
    }

    void SetGlobalTexture(std::type_index descriptor) {
        const auto found = m_RenderTextures.find(descriptor);
        if (found == m_RenderTextures.end())
            return;
        Graphics::Globals().SetTexture(m_Settings.targetName, found->second);
        std::erase(m_Published, descriptor);
        m_Published.push_back(descriptor);
    }

    void ReleaseTarget(std::type_index descriptor) {
        m_RenderTextures.erase(descriptor);
        std::erase(m_Published, descriptor);
        if (!m_Published.empty())
            SetGlobalTexture(m_Published.back());
    }

    RenderPassEvent When() const override { return m_Settings.renderPassEvent; }

    void Execute(RenderTexture& picture) override {
        ++m_Executions;
        const int width = std::max(picture.Width() / m_Settings.downsample, 1);
        const int height = std::max(picture.Height() / m_Settings.downsample, 1);
        const auto temporary = std::make_shared<RenderTexture>(width, height);
        std::shared_ptr<RenderTexture>& texture = m_RenderTextures[m_CurrentDescriptor];
        if (!texture)
            texture = std::make_shared<RenderTexture>(width, height);

        // The two targets take turns; the first is chosen so that the last to be written is the screen's texture.
        const int middlePasses = std::max(m_Settings.blurPasses - 2, 0);
        RenderTexture* latest = temporary.get();
        RenderTexture* spare = texture.get();
        if ((middlePasses % 2 != 0) != m_Settings.copyToFramebuffer)
            std::swap(latest, spare);

        BlurOnce(picture, *latest, *m_BlurMaterialColor, kFirstOffset);
        for (int pass = 1; pass <= middlePasses; ++pass) {
            BlurOnce(*latest, *spare, *m_Settings.blurMaterial, OffsetOf(pass));
            std::swap(latest, spare);
        }
        BlurOnce(*latest, m_Settings.copyToFramebuffer ? picture : *spare, *m_Settings.blurMaterial,
                 OffsetOf(m_Settings.blurPasses - 1));
    }

private:
    KawaseBlurSettings m_Settings;
    std::shared_ptr<Material> m_BlurMaterialColor;
    std::type_index m_CurrentDescriptor = typeid(void);
    std::unordered_map<std::type_index, std::shared_ptr<RenderTexture>> m_RenderTextures;
    /// The classes whose textures have been published, the present one last.
    std::vector<std::type_index> m_Published;
    int m_Executions = 0;
};

void KawaseBlur::KawaseBlurSettings::Fields(FieldList& fields) {
    fields.Add("ProfilerTagName", ProfilerTagName);
    fields.Add("renderPassEvent", renderPassEvent);
    fields.Add("blurMaterial", blurMaterial);
    fields.Add("blurMaterialColor", blurMaterialColor);
    fields.Add("UIMaterial", UIMaterial);
    fields.Add("blurPasses", blurPasses);
    fields.Add("downsample", downsample);
    fields.Add("copyToFramebuffer", copyToFramebuffer);
    fields.Add("targetName", targetName);
}

void KawaseBlur::KawaseBlurSettings::Validate() const {
    if (downsample < 1)
        throw std::invalid_argument("downsample must be 1 or more");
    // Each pass draws the whole picture once more, in the frame that opens a dialog.
    RequireWithin("blurPasses", blurPasses, 1, kMostBlurPasses);
    if (!blurMaterial || !blurMaterialColor || !UIMaterial)
        throw std::invalid_argument("the blur needs its three materials");
}

Ref<KawaseBlur> KawaseBlur::Instance() {
    Ref<KawaseBlur>& instance = Global<Ref<KawaseBlur>>();
    if (!instance)
        instance = Assets::Load<KawaseBlur>("Rendering/KawaseBlur");
    return instance;
}

void KawaseBlur::Fields(FieldList& fields) {
    fields.Add("settings", settings);
}

void KawaseBlur::Create() {
    // The settings are public, so a change made at run time is checked here, where the pass takes it over.
    settings.Validate();
    Global<Ref<KawaseBlur>>() = this;
    if (!m_ScriptablePass)
        m_ScriptablePass = std::make_shared<CustomRenderPass>();
    Graphics::RemovePass(m_ScriptablePass);
    m_ScriptablePass->UpdateSettings(settings);
    if (!m_UIMaterial)
        m_UIMaterial = settings.UIMaterial->Clone();
}

void CreateKawaseBlur() {
    const Ref<KawaseBlur> blur = KawaseBlur::Instance();
    // Otherwise the first dialog waits for the driver to get ready for these. The passes read the picture and each
    // other's targets; the background reads the published texture.
    Graphics::Prepare(blur->settings.blurMaterialColor, {"_MainTex"});
    Graphics::Prepare(blur->settings.blurMaterial, {"_MainTex"});
    Graphics::Prepare(blur->GetUIMaterial(), {blur->settings.targetName});
}

Task<> KawaseBlur::RenderBlur(Color color) {
    m_ScriptablePass->SetColor(color);
    Graphics::AddPass(m_ScriptablePass);
    const int executions = m_ScriptablePass->Executions();
    co_await NextFrame();
    // A call that came after its own frame's drawing gets the next frame's.
    if (m_ScriptablePass->Executions() == executions)
        co_await NextFrame();
    Graphics::RemovePass(m_ScriptablePass);
}

Ref<Material> KawaseBlur::GetUIMaterial() const {
    return m_UIMaterial;
}

bool KawaseBlur::SetTarget(std::type_index descriptor) {
    return m_ScriptablePass->SetTarget(descriptor);
}

void KawaseBlur::SetGlobalTexture(std::type_index descriptor) {
    m_ScriptablePass->SetGlobalTexture(descriptor);
}

void KawaseBlur::ReleaseTarget(std::type_index descriptor) {
    m_ScriptablePass->ReleaseTarget(descriptor);
}
