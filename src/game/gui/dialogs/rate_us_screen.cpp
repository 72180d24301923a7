/*
 * Lets the player pick one to five stars and reports the result on closing. Each set-up clears the
 * stars and hides the rate button, which comes back once a star is picked. CloseWith publishes
 * whether the player rated, along with the star count.
 */
#include "game/gui/dialogs/rate_us_screen.h"

#include "engine/render/textures/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/serialization/codecs.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "framework/core/extensions/ui_extensions.h"
#include "game/channel_id.h"

using namespace Engine;
using namespace Framework::Core;

namespace Orvalis::Game::Gui {

void RateUsScreen::Fields(FieldList& fields) {
    Screen::Fields(fields);
    fields.Add("RateButton", m_RateButton);
    fields.Add("LaterButton", m_LaterButton);
    fields.Add("Star1Button", m_StarButtons[0]);
    fields.Add("Star2Button", m_StarButtons[1]);
    fields.Add("Star3Button", m_StarButtons[2]);
    fields.Add("Star4Button", m_StarButtons[3]);
    fields.Add("Star5Button", m_StarButtons[4]);
    fields.Add("StarImages", m_StarImages);
    fields.Add("EnabledStar", m_EnabledStar);
    fields.Add("DisabledStar", m_DisabledStar);
}

void RateUsScreen::Initialize(Ref<IContext>) {
    UIExtensions::AddListener(m_RateButton, {this, &RateUsScreen::RateButtonClick});
    UIExtensions::AddListener(m_LaterButton, {this, &RateUsScreen::LaterButtonClick});
    // The capture's starId++ runs once as each listener is made, so every button keeps its own
    // number, 1 to 5.
    for (int starId = 1; const Ref<Button>& button : m_StarButtons)
        UIExtensions::AddListener(button, {this, [this, stars = starId++] { SetStar(stars); }});
}

void RateUsScreen::SetStar(int starId) {
    m_Stars = starId;
    // Images with an index below starId are lit: 3 lights the first three, 0 none.
    for (int index = 0; const Ref<Image>& image : m_StarImages)
        image->SetSprite(index++ < starId ? m_EnabledStar : m_DisabledStar);
    if (starId > 0)
        m_RateButton->GetGameObject()->SetActive(true);
}

Task<> RateUsScreen::OnSetupBeforeShow() {
    m_RateButton->GetGameObject()->SetActive(false);
    SetStar(0);
    // Replaces the last showing's result, so a close that bypasses CloseWith reads as later.
    LastCloseState = CloseState::RateUsLater;
    return {};
}

void RateUsScreen::CloseWith(CloseState state) {
    // Stored before closing, so that code run by the close already sees the new state.
    LastCloseState = state;
    CloseScreen();
    Messages::Publish(ChannelId::Analytics::ON_RATE_US_CLOSED, state == CloseState::RateUsClicked, m_Stars);
}

} // namespace Orvalis::Game::Gui
