/*
 * Runs one full-screen test ad from Open to Close. Open copies the template and installs
 * OnCoveredFrame as the application's cover, which then advances a video by real time and watches
 * for Escape. The close button and that frame call both end in Close, which passes the result to
 * the opener.
 */
#include "outside/ads/test_ad_panel.h"

#include "engine/application.h"
#include "engine/assets/assets.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"
#include "engine/serialization/codecs.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <cmath>
#include <utility>

using namespace Engine;

namespace Outside {

Ref<TestAdPanel> TestAdPanel::Open(const std::string& templatePath, Delegate<bool> onClosed) {
    TestAdPanel* panel = Instantiate(Assets::Load<TestAdPanel>(templatePath)).Get();
    Scenes::KeepAcrossScenes(panel->GetGameObject());
    panel->m_OnClosed = std::move(onClosed);
    panel->m_OpenedAt = Time::Realtime();
    panel->m_CloseButton->OnClick.Add({panel, [panel] { panel->Close(false); }});
    panel->ShowProgress(0);
    Application::SetCover({panel, &TestAdPanel::OnCoveredFrame});
    return panel;
}

void TestAdPanel::Fields(FieldList& fields) {
    fields.Add("closeButton", m_CloseButton);
    fields.Add("videoSeconds", m_VideoSeconds);
    fields.Add("progress", m_Progress);
    fields.Add("secondsLeft", m_SecondsLeft);
}

void TestAdPanel::OnCoveredFrame() {
    const double secondsPlayed = Time::Realtime() - m_OpenedAt;
    // The end of the video is tested before Escape, so a key pressed in the last frame still
    // counts as watched.
    if (IsVideo() && secondsPlayed >= m_VideoSeconds)
        Close(true);
    else if (Input::KeyDown(Key::Escape))
        Close(false);
    else
        ShowProgress(secondsPlayed);
}

void TestAdPanel::ShowProgress(double secondsPlayed) {
    // A still ad has a length of 0, by which the fill below would divide.
    if (!IsVideo())
        return;
    m_Progress->SetFillAmount(static_cast<float>(secondsPlayed / m_VideoSeconds));
    // Rounded up, so 29.5 seconds left read as 30, and 1 stays until the end.
    m_SecondsLeft->SetText(std::to_string(static_cast<int>(std::ceil(m_VideoSeconds - secondsPlayed))));
}

void TestAdPanel::Close(bool watched) {
    // The cover comes off before the callback, which may open another panel; clearing it
    // afterwards would remove that panel's cover.
    Application::SetCover(nullptr);
    DestroyImmediate(GetGameObject());
    m_OnClosed(watched);
}

} // namespace Outside
