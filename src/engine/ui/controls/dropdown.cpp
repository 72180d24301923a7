/*
 * Keeps a chosen index within a list of texts and builds the pop-up list afresh at each opening.
 * Clicking a copied item closes the list and then goes through SetValue, which raises
 * OnValueChanged only if the clamped index differs. Open and Close are paired: Close destroys the
 * copies that Open recorded in m_Items.
 */
#include "engine/ui/controls/dropdown.h"

#include "engine/input/input.h"
#include "engine/scene/instantiate.h"
#include "engine/serialization/codecs.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"

namespace Engine {

void Dropdown::Fields(FieldList& fields) {
    fields.Add("button", m_Button);
    fields.Add("caption", m_Caption);
    fields.Add("list", m_List);
    fields.Add("item", m_Item);
    fields.Add("options", m_Options);
    fields.Add("value", m_Value);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    Close();
    m_Options = std::move(options);
    // The old index is clamped to the new options and the caption refreshed, without raising the
    // event even if the index changes.
    SetValueWithoutNotify(m_Value);
}

void Dropdown::SetValue(int index) {
    const int before = m_Value;
    SetValueWithoutNotify(index);
    if (m_Value != before)
        OnValueChanged.Raise(m_Value);
}

void Dropdown::SetValueWithoutNotify(int index) {
    // The cast comes before the subtraction, so an empty list gives -1 instead of wrapping around,
    // and the outer max turns that into 0.
    m_Value = std::max(0, std::min(index, static_cast<int>(m_Options.size()) - 1));
    m_Caption->SetText(m_Options.empty() ? "" : m_Options[static_cast<std::size_t>(m_Value)]);
}

void Dropdown::Awake() {
    m_Button->OnClick.Add({this, [this] { m_List->IsActiveSelf() ? Close() : Open(); }});
    SetValueWithoutNotify(m_Value);
}

void Dropdown::Update() {
    if (!m_List->IsActiveSelf() || !Input::PointerDown())
        return;
    const Ref<Graphic> hit = Ui::HitTest(Input::PointerPosition());
    // A press inside the dropdown is left to the buttons there. Closing on it would make the click
    // that follows on the opening button open the list again.
    if (!hit || !hit->GetTransform()->IsChildOf(*GetTransform()))
        Close();
}

void Dropdown::Open() {
    for (int index = 0; const std::string& option : m_Options) {
        const Ref<Button> item = Instantiate(m_Item, m_Item->GetTransform()->Parent());
        // The copy is as inactive as its template, so the search has to include inactive objects.
        item->GetComponentInChildren<Text>(Inactive::Include)->SetText(option);
        item->OnClick.Add({this, [this, chosen = index++] {
                               // Closing first lets listeners of OnValueChanged find the list shut
                               // and m_Items empty, even if they replace the options.
                               Close();
                               SetValue(chosen);
                           }});
        item->GetGameObject()->SetActive(true);
        m_Items.push_back(item->GetGameObject());
    }
    m_List->SetActive(true);
}

void Dropdown::Close() {
    m_List->SetActive(false);
    for (const Ref<GameObject>& item : m_Items)
        Destroy(item);
    m_Items.clear();
}

} // namespace Engine
