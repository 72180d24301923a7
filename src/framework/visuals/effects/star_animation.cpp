/*
 * Lights up a row of star sprites one by one, lets each flash fade, and then makes the stars swell
 * in a staggered, repeating pulse. Show rewinds the counters and Reset builds a pulse record for
 * each star. Once the start delay has run out, each Update may reveal one star, moves the flashes
 * towards normal and advances the pulses. Glow is the alpha of a material that each star owns.
 */
#include "framework/visuals/effects/star_animation.h"

#include "engine/core/time.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/scene/transform.h"
#include "engine/serialization/codecs.h"

#include <cmath>
#include <iterator>
#include <string_view>

using namespace Engine;

namespace Orvalis::Framework::Visuals {
namespace {

constexpr std::string_view kColor = "_Color";
constexpr float kFlashAlpha = 2.5f;
constexpr float kFlashDecay = 0.5f;
constexpr float kHalfTurn = 3.14f;
constexpr int kFramesBetweenPulses = 100;
constexpr int kFramesBeforeFirstPulse = 30;
constexpr int kFramesBetweenNeighbours = 10;
constexpr int kFramesOfPulse = 20;

} // namespace

void StarAnimation::Fields(FieldList& fields) {
    fields.Add("speed", speed);
    fields.Add("sprites", sprites);
    fields.Add("_StartDelay", _StartDelay);
    fields.Add("_DefaultScale", _DefaultScale);
    fields.Add("_OffsetScale", _OffsetScale);
}

void StarAnimation::Show() {
    m_show = true;
    m_currentSpeed = 0;
    m_currentIndex = 0;
    m_CurrentDelay = _StartDelay;
    Reset();
}

void StarAnimation::Hide() {
    m_show = false;
    Reset();
}

void StarAnimation::Reset() {
    spritesToAnimate.clear();
    delayTimes.clear();
    int firstPulse = kFramesBeforeFirstPulse;
    for (const Ref<SpriteRenderer>& star : sprites) {
        if (star)
            star->SetEnabled(false);
        // The first star waits 30 frames, the second 40 and the third 50, and each then rests for
        // 100 frames between pulses.
        delayTimes.push_back({kFramesBetweenPulses, firstPulse, kFramesOfPulse, 0, star});
        firstPulse += kFramesBetweenNeighbours;
    }
}

void StarAnimation::Update() {
    m_CurrentDelay -= Time::Delta();
    if (m_CurrentDelay >= 0 || !m_show)
        return;

    if (m_currentIndex < std::ssize(sprites))
        RevealNextStar();
    // A star revealed just above fades in the same update, so its alpha goes from 2.5 to 1.75 and
    // then 1.375. Pulses come after this loop because their alpha has to replace the faded one.
    for (const Ref<SpriteRenderer>& star : spritesToAnimate) {
        if (star)
            SetGlow(star, Lerp(OwnMaterial(star).GetColor(kColor).A, 1.0f, kFlashDecay));
    }
    for (DelayTime& pulse : delayTimes) {
        if (pulse.currentDelay >= 1)
            --pulse.currentDelay;
        else if (pulse.spriteRenderer)
            Pulse(pulse);
    }
}

void StarAnimation::RevealNextStar() {
    // The counter is compared before it grows: at a speed of 5, five updates pass and the sixth
    // reveals a star.
    if (m_currentSpeed++ != speed)
        return;
    m_currentSpeed = 0;
    // The index moves on even for an empty entry, which therefore uses up its turn.
    if (const Ref<SpriteRenderer>& star = sprites[m_currentIndex++]) {
        star->SetEnabled(true);
        SetGlow(star, kFlashAlpha);
        spritesToAnimate.push_back(star);
    }
}

void StarAnimation::Pulse(DelayTime& pulse) {
    // The sine covers half a turn over 20 frames: 0 at the start, about 1 at frame 10 and nearly 0
    // at frame 20, where the star is back at its default scale. It is taken before the rewind
    // below so that this last frame is still shown.
    const float swell = std::sin(static_cast<float>(pulse.currentTime) / static_cast<float>(pulse.time) * kHalfTurn);
    if (pulse.currentTime == pulse.time) {
        pulse.currentTime = 0;
        pulse.currentDelay = pulse.delay;
    }
    ++pulse.currentTime;

    const float scale = _DefaultScale + swell * _OffsetScale;
    pulse.spriteRenderer->GetTransform()->SetLocalScale({scale, scale, 0});
    SetGlow(pulse.spriteRenderer, swell + 1);
}

void StarAnimation::SetGlow(const Ref<SpriteRenderer>& star, float alpha) {
    OwnMaterial(star).SetColor(kColor, kWhite.WithAlpha(alpha));
}

Material& StarAnimation::OwnMaterial(const Ref<SpriteRenderer>& star) {
    std::shared_ptr<Material>& material = m_Materials[star];
    if (!material) {
        // The clone keeps a star's alpha from changing other renderers that use the same material.
        // It is kept across Reset and reused.
        material =
            (star->SharedMaterial() ? star->SharedMaterial() : Material::BuiltIn(BuiltInMaterial::Sprite))->Clone();
        star->SetSharedMaterial(material);
    }
    return *material;
}

} // namespace Orvalis::Framework::Visuals
