/*
 * Drives a renderer's colour, blend mode and colour corrections from a set of fields, through a
 * shader core that owns the material and a wrapper that reaches the renderer. OnUpdate builds both
 * on first need, then looks for changes made to the fields or to the renderer's colour and passes
 * them on. Setters take a shorter way and write to the core at once while the component is
 * enabled. The same fields can be saved to and read from a text code, and the group variant only
 * swaps the wrapper for one that covers several renderers.
 */
#include "framework/visuals/materials/dynamic_material.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/serialization/codecs.h"
#include "engine/tween/tweens.h"
#include "framework/visuals/materials/dynamic_shader_core.h"
#include "framework/visuals/renderers/renderer_wrapper.h"
#include "framework/visuals/renderers/renderer_wrapper_group.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstddef>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <utility>

using namespace Engine;

namespace Orvalis::Framework::Visuals::DynamicMaterial {
namespace {

constexpr float kColorCheckInterval = 1;
constexpr float kColorAlertTime = 1;
// Blend switch, mode, saturation, colour, hue, the two brightness values, contrast and mask.
constexpr std::size_t kColorCodeParts = 9;

// Empty parts are kept, so the count is one more than the number of bars: "a||b" gives three
// parts, and an empty code gives one.
std::vector<std::string> SplitColorCode(const std::string& code) {
    std::vector<std::string> parts(1);
    for (const char letter : code) {
        if (letter == '|')
            parts.emplace_back();
        else
            parts.back() += letter;
    }
    return parts;
}

template <class Mode>
Mode ReadMode(std::string_view name) {
    // std::tolower is undefined for negative values, hence the unsigned parameter.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (const Enumerator& each : Enumerators<Mode>()) {
        if (std::ranges::equal(each.Name, name, {}, lower, lower))
            return static_cast<Mode>(each.Value);
    }
    throw std::invalid_argument(fmt::format("'{}' is no blend mode", name));
}

float ReadNumber(std::string_view text) {
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must fill the whole text, so "1.5x" and an empty part are both refused.
    if (error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument(fmt::format("'{}' is no number", text));
    return number;
}

const char* OnOff(bool on) {
    return on ? "On" : "Off";
}

} // namespace

DynamicMaterial::DynamicMaterial() = default;
DynamicMaterial::~DynamicMaterial() = default;

void DynamicMaterial::Fields(FieldList& fields) {
    UpdateInEditorCore::Fields(fields);
    fields.Add("FastBlendModes", FastBlendModes);
    fields.Add("BlendMode", BlendMode);
    fields.Add("_BlendMode", _BlendMode);
    fields.Add("Saturation", Saturation);
    fields.Add("Color", Color);
    fields.Add("Hue", Hue);
    fields.Add("BrightnessAddictive", BrightnessAddictive);
    fields.Add("BrightnessMultiply", BrightnessMultiply);
    fields.Add("Contrast", Contrast);
    fields.Add("MaskEnabled", MaskEnabled);
    fields.Add("ColorCode", ColorCode);
}

// The offset is stored apart from the base value, and the shader gets their sum: a saturation of 1
// with an offset of 0.2 is sent as 1.2. The base value, which goes into the colour code, is not
// touched by an offset. The four setters below work in the same way.
void DynamicMaterial::SetSaturation(float value, bool offset) {
    (offset ? m_OffsetSaturation : Saturation) = value;
    if (MaterialCore::DynamicShaderCore* core = EnabledCore())
        core->SetSaturation(Saturation + m_OffsetSaturation);
}

void DynamicMaterial::SetHue(float value, bool offset) {
    (offset ? m_OffsetHue : Hue) = value;
    if (MaterialCore::DynamicShaderCore* core = EnabledCore())
        core->SetHue(Hue + m_OffsetHue);
}

void DynamicMaterial::SetBrightnessAddictive(float value, bool offset) {
    (offset ? m_OffsetBrightnessAddictive : BrightnessAddictive) = value;
    if (MaterialCore::DynamicShaderCore* core = EnabledCore())
        core->SetBrightnessAdd(BrightnessAddictive + m_OffsetBrightnessAddictive);
}

void DynamicMaterial::SetBrightnessMultiply(float value, bool offset) {
    (offset ? m_OffsetBrightnessMultiply : BrightnessMultiply) = value;
    if (MaterialCore::DynamicShaderCore* core = EnabledCore())
        core->SetBrightnessMultiply(BrightnessMultiply + m_OffsetBrightnessMultiply);
}

void DynamicMaterial::SetContrast(float value, bool offset) {
    (offset ? m_OffsetContrast : Contrast) = value;
    if (MaterialCore::DynamicShaderCore* core = EnabledCore())
        core->SetContrast(Contrast + m_OffsetContrast);
}

void DynamicMaterial::SetColor(const Engine::Color& color) {
    Color = color;
    MaterialCore::DynamicShaderCore* core = EnabledCore();
    if (!core)
        return;
    core->SetColor(Color);
    ColorRenderer();
}

void DynamicMaterial::SetMaskGui(bool enabled) {
    MaskEnabled = enabled;
    if (MaterialCore::DynamicShaderCore* core = EnabledCore())
        core->SetMask(enabled);
}

void DynamicMaterial::SetShiny(bool enabled) {
    if (MaterialCore::DynamicShaderCore* core = EnabledCore())
        core->SetShiny(enabled);
}

void DynamicMaterial::SetBlendMode(BlendModeFast::BlendMode mode) {
    BlendMode = mode;
    // Both kinds of mode are remembered, and this flag decides which one SetAllValues and the
    // colour code use.
    FastBlendModes = true;
    if (MaterialCore::DynamicShaderCore* core = EnabledCore())
        core->SetBlendMode(mode);
}

void DynamicMaterial::SetBlendMode(BlendModeFast::_BlendMode mode) {
    _BlendMode = mode;
    FastBlendModes = false;
    if (MaterialCore::DynamicShaderCore* core = EnabledCore())
        core->SetBlendMode(mode);
}

// Does not ask whether the component is enabled. The wrapper must exist whenever the core does,
// because ColorRenderer uses it unchecked.
void DynamicMaterial::SetAllValues() {
    if (!m_DynamicShaderCore)
        return;
    MaterialCore::DynamicShaderCore& core = *m_DynamicShaderCore;
    if (FastBlendModes)
        core.SetBlendMode(BlendMode);
    else
        core.SetBlendMode(_BlendMode);
    core.SetSaturation(Saturation + m_OffsetSaturation);
    core.SetHue(Hue + m_OffsetHue);
    core.SetColor(Color);
    core.SetBrightnessAdd(BrightnessAddictive + m_OffsetBrightnessAddictive);
    core.SetBrightnessMultiply(BrightnessMultiply + m_OffsetBrightnessMultiply);
    core.SetContrast(Contrast + m_OffsetContrast);
    core.SetMask(MaskEnabled);
    ColorRenderer();
}

Tween DynamicMaterial::DoColor(const Engine::Color& target, float duration, float delay) {
    // Two colour tweens would write to the same field in turn. This also clears the progress flag,
    // so it has to come before the flag is set.
    KillColorTween();
    m_TweenerInProgress = true;
    return Tweens::Property(Ref(this), &DynamicMaterial::GetterColorHelper, &DynamicMaterial::SetColor, target,
                            duration)
        .SetDelay(delay)
        .OnComplete([this] { m_TweenerInProgress = false; });
}

Tween DynamicMaterial::DoAlpha(float alpha, float duration, float delay) {
    return DoColor(Color.WithAlpha(alpha), duration, delay);
}

// The code is taken by value because ColorCodeValidate passes the ColorCode field itself, which is
// overwritten while the code is being applied.
void DynamicMaterial::SetColorCode(std::string code) {
    if (TryColorCode(code))
        return;
    // The fields' own code reads back unless a field holds a value that has no name, such as a blend mode set by a
    // cast. That is reported in the same way, and the fields stay as they are.
    code = GetColorCode();
    ColorCode = code;
    TryColorCode(code);
}

bool DynamicMaterial::TryColorCode(const std::string& code) {
    const std::vector<std::string> parts = SplitColorCode(code);
    // A wrong count is refused before any field has been changed.
    if (parts.size() != kColorCodeParts) {
        LogWarning("DYNAMIC MATERIAL INVALID COLOR CODE{}", ColorCode);
        return false;
    }
    try {
        ApplyColorCode(code, parts);
        return true;
    } catch (const std::invalid_argument& failure) {
        LogWarning("DYNAMIC MATERIAL INVALID COLOR CODE: {} {}", ColorCode, failure.what());
        return false;
    }
}

// The order of the parts must match the indices in ApplyColorCode. The colour is written without
// its "#", which is put back for parsing.
std::string DynamicMaterial::GetColorCode() const {
    return fmt::format("{}|{}|{}|{}|{}|{}|{}|{}|{}", OnOff(FastBlendModes),
                       FastBlendModes ? EnumName(BlendMode) : EnumName(_BlendMode), Saturation, ToHtmlDigits(Color),
                       Hue, BrightnessAddictive, BrightnessMultiply, Contrast, OnOff(MaskEnabled));
}

void DynamicMaterial::ColorCodeValidate() {
    if (!m_RendererWrapper || !IsActiveAndEnabled())
        return;
    // Fields that changed since the last applied code win and produce a new code. Only if they
    // still match is an edited ColorCode text read into them.
    if (m_LastColorCode != GetColorCode())
        SetColorCode(GetColorCode());
    else if (m_LastColorCode != ColorCode)
        SetColorCode(ColorCode);
}

// A cheap number for noticing changed fields without building the text code. The weights differ so
// that equal and opposite changes in two fields seldom cancel out. Swapping red and green does
// leave the sum alone, but CheckColorDiff compares the colour itself. Offsets are not included, so
// a change to one of them does not trigger SetAllValues.
float DynamicMaterial::GetColorCodeFast() const {
    // Without the 0.01, fast Multiply (3, plus 1 for the fast flag) would equal the layer mode
    // DarkerColor, which is 4.
    const float mode = FastBlendModes ? static_cast<float>(BlendMode) + 0.01f : static_cast<float>(_BlendMode);
    return 13 * Contrast + 11 * BrightnessMultiply + 7 * BrightnessAddictive + 5 * Hue + mode +
           static_cast<float>(MaskEnabled) + static_cast<float>(FastBlendModes) + 2 * Saturation +
           3 * (Color.R + Color.G + Color.B + Color.A);
}

void DynamicMaterial::CheckColorDiff() {
    m_CheckColorDiftTime -= GetDeltaTime();
    m_CheckImidialtyTime -= GetDeltaTime();
    // Normally the colours are compared once a second. For one second after enabling or after a
    // change, they are compared on every update, so that a running colour animation is followed
    // smoothly.
    if (!m_RendererWrapper || (m_CheckImidialtyTime <= 0 && m_CheckColorDiftTime > 0))
        return;

    m_CheckColorDiftTime = kColorCheckInterval;
    const Engine::Color shown = m_RendererWrapper->GetColor();
    if (shown == m_LastColor && Color == m_LastColor)
        return;
    m_CheckImidialtyTime = kColorAlertTime;
    // If both the renderer's colour and the field have changed, the renderer's wins.
    SetColor(shown != m_LastColor ? shown : Color);
    // SetColor returns before recording the colour when the component is disabled, so it is
    // recorded here as well.
    m_LastColor = Color;
}

MaterialCore::IRendererWrapper& DynamicMaterial::GetRendererWrapper() {
    // Lets callers ask before the first update has run. OnUpdate either fills the pointer or
    // throws.
    if (!m_RendererWrapper)
        OnUpdate();
    return *m_RendererWrapper;
}

Ref<Engine::Material> DynamicMaterial::GetMaterial() {
    if (!m_DynamicShaderCore)
        OnUpdate();
    return m_DynamicShaderCore->GetMaterial();
}

void DynamicMaterial::OnUpdate() {
    if (!m_RendererWrapper) {
        // Both or neither: the shared materials that they start from may fail to load.
        auto core = std::make_unique<MaterialCore::DynamicShaderCore>();
        auto wrapper = CreateRendererWrapper();
        wrapper->SetGameObject(GetGameObject());
        m_DynamicShaderCore = std::move(core);
        m_RendererWrapper = std::move(wrapper);
        SetAllValues();
    }
    // Runs before the hash is taken, so that a colour picked up from the renderer is already part
    // of it.
    CheckColorDiff();
    // Catches fields that were written directly instead of through a setter.
    if (const float hash = GetColorCodeFast(); std::exchange(m_FastHash, hash) != hash)
        SetAllValues();
    // Redraw stands first so that it runs on every update. The comparison puts the material back
    // after OnDisable or other code has replaced it on the renderer.
    if (m_DynamicShaderCore->Redraw() || m_DynamicShaderCore->GetMaterial() != m_RendererWrapper->GetMaterial())
        m_RendererWrapper->SetMaterial(m_DynamicShaderCore->GetMaterial());
}

void DynamicMaterial::OnEnable() {
    m_CheckImidialtyTime = kColorAlertTime;
    // Must be set before OnUpdate, since EnabledCore yields nothing until then and a colour change
    // would not reach the shader.
    m_Enabled = true;
    UpdateInEditorCore::OnEnable();
    OnUpdate();
}

void DynamicMaterial::OnDestroy() {
    UpdateInEditorCore::OnDestroy();
    if (!m_RendererWrapper)
        return;
    // The renderer can only be reached through the wrapper, so its default material goes back
    // before the wrapper is dropped.
    m_RendererWrapper->SetMaterialDefault();
    m_RendererWrapper.reset();
    m_DynamicShaderCore.reset();
    KillColorTween();
}

void DynamicMaterial::OnDisable() {
    // The core and the wrapper are kept, and enabling the component again reuses them.
    m_Enabled = false;
    UpdateInEditorCore::OnDisable();
    if (m_RendererWrapper)
        m_RendererWrapper->SetMaterialDefault();
}

std::unique_ptr<MaterialCore::IRendererWrapper> DynamicMaterial::CreateRendererWrapper() const {
    return std::make_unique<RendererWrapper>();
}

void DynamicMaterial::ApplyColorCode(const std::string& code, std::span<const std::string> parts) {
    // Only the exact text "On" counts as on, while mode names are matched without regard to case.
    FastBlendModes = parts[0] == OnOff(true);
    if (FastBlendModes)
        BlendMode = ReadMode<BlendModeFast::BlendMode>(parts[1]);
    else
        _BlendMode = ReadMode<BlendModeFast::_BlendMode>(parts[1]);
    Saturation = ReadNumber(parts[2]);
    // A colour that cannot be parsed keeps the current one and does not make the code invalid,
    // unlike a bad number or mode.
    Color = Engine::Color::Parse("#" + parts[3]).value_or(Color);
    Hue = ReadNumber(parts[4]);
    BrightnessAddictive = ReadNumber(parts[5]);
    BrightnessMultiply = ReadNumber(parts[6]);
    Contrast = ReadNumber(parts[7]);
    MaskEnabled = parts[8] == OnOff(true);
    // Recorded only after every part has been read. The fields above are written one at a time, so
    // a bad hue, for example, throws when the mode, saturation and colour are already replaced.
    ColorCode = m_LastColorCode = code;
    if (m_Enabled)
        SetAllValues();
}

// Null while the component is disabled and also before the first OnUpdate has built the core.
// Setters then just store their value.
MaterialCore::DynamicShaderCore* DynamicMaterial::EnabledCore() const {
    return m_Enabled ? m_DynamicShaderCore.get() : nullptr;
}

void DynamicMaterial::ColorRenderer() {
    m_RendererWrapper->SetColor(Color);
    // Marks the colour as the component's own, so that CheckColorDiff does not take it for a
    // change from outside.
    m_LastColor = Color;
}

void DynamicMaterial::KillColorTween() {
    // KillTweens is skipped unless a colour tween is pending, and clearing the flag in the same
    // step keeps a second call from repeating it.
    if (std::exchange(m_TweenerInProgress, false))
        KillTweens(this);
}

void DynamicMaterialGroup::Fields(FieldList& fields) {
    DynamicMaterial::Fields(fields);
    fields.Add("IgnoreGameObjects", IgnoreGameObjects);
}

void DynamicMaterialGroup::OnEnable() {
    // Disabling gave the renderers their own colours back, which must not pass for a change from outside.
    if (m_RendererWrapper)
        m_RendererWrapper->SetColor(Color);
    // The base class runs OnUpdate at once, and its colour check reads the renderers, so their
    // colour has to be in place by now.
    DynamicMaterial::OnEnable();
}

std::unique_ptr<MaterialCore::IRendererWrapper> DynamicMaterialGroup::CreateRendererWrapper() const {
    return std::make_unique<MaterialCore::RendererWrapperGroup>(IgnoreGameObjects);
}

} // namespace Orvalis::Framework::Visuals::DynamicMaterial
