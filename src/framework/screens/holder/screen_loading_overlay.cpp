/*
 * Shows and hides the loading overlay, where Hide can run while Show is suspended. Both share
 * m_Visible: Show sets it, awaits the background and checks it again before activating the object.
 * Init comes first, since it finds the optional background renderer.
 */
#include "framework/screens/holder/screen_loading_overlay.h"

#include "engine/scene/game_object.h"
#include "engine/serialization/codecs.h"
#include "engine/ui/canvas_group.h"
#include "framework/core/extensions/ui_extensions.h"

using namespace Engine;

namespace Orvalis::Framework::Screens {

void ScreenLoadingOverlay::Fields(FieldList& fields) {
    fields.Add("m_CanvasGroup", m_CanvasGroup);
    fields.Add("m_FadeInTime", m_FadeInTime);
    fields.Add("m_FadeIn", m_FadeIn);
}

void ScreenLoadingOverlay::Init() {
    GetGameObject()->SetActive(false);
    m_Visible = false;
    m_CanvasGroup->SetAlpha(0);
    m_ScreenBackground = GetComponent<Core::IScreenBackground>();
    if (m_ScreenBackground)
        m_ScreenBackground->Init();
}

Task<> ScreenLoadingOverlay::Show(std::type_index descriptor, Ref<IScreenItem> screenItem) {
    GetTransform()->SetAsLastSibling();
    m_Visible = true;
    if (m_ScreenBackground) {
        m_Type = descriptor;
        co_await m_ScreenBackground->RenderBackground(descriptor);
    }

    // Hide may have run during the await above; the object then has to stay inactive.
    if (m_Visible) {
        GetGameObject()->SetActive(true);
        if (m_FadeIn)
            co_await UIExtensions::FadeInAlpha_Task(m_CanvasGroup, m_FadeInTime, 0, 1);
        else
            m_CanvasGroup->SetAlpha(1);
    }

    // A Hide during either await is already over, so a background finished after it is released
    // here.
    if (!m_Visible && m_ScreenBackground && !screenItem->HasOwnBackground())
        m_ScreenBackground->CleanUp(descriptor);
}

void ScreenLoadingOverlay::Hide(bool hasOwnBackground) {
    m_Visible = false;
    // m_Type is empty until a Show has used the renderer, so an earlier Hide releases nothing.
    if (m_ScreenBackground && m_Type && !hasOwnBackground)
        m_ScreenBackground->CleanUp(*m_Type);
    m_CanvasGroup->SetAlpha(0);
    GetGameObject()->SetActive(false);
}

} // namespace Orvalis::Framework::Screens
