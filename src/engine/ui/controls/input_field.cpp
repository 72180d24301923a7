/*
 * Edits a line of text held as UTF-32 with a caret index into it. A press gives focus; while
 * focused, each Update applies the frame's keys and typed text, decides whether focus ends, and
 * redraws through Show. Typed text and SetText both go through Insert, which enforces the limit.
 * The caret index must stay between 0 and the length of m_Characters, and every edit keeps it
 * there.
 */
#include "engine/ui/controls/input_field.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/runtime/encoding/utf.h"
#include "engine/scene/game_object.h"
#include "engine/serialization/codecs.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"

#include <cmath>

namespace Engine {
namespace {

constexpr double kBlinkPeriod = 1;

} // namespace

void InputField::Fields(FieldList& fields) {
    fields.Add("label", m_Label);
    fields.Add("placeholder", m_Placeholder);
    fields.Add("caret", m_Caret);
    fields.Add("characterLimit", m_CharacterLimit);
}

std::string InputField::GetText() const {
    return ToUtf8(m_Characters);
}

void InputField::SetText(std::string_view text) {
    m_Characters.clear();
    m_CaretIndex = 0;
    Insert(text);
    Show();
}

void InputField::OnPointerDown(const PointerEvent&) {
    m_Focused = true;
    m_CaretIndex = m_Characters.size();
}

void InputField::Update() {
    if (!m_Focused)
        return;
    // Editing comes before the check for Return, so characters typed in the same frame are part of
    // what is submitted.
    Edit();
    const bool submitted = Input::KeyDown(Key::Return);
    if (submitted || (Input::PointerDown() && !Ui::Contains(RectTransformOf(*this), Input::PointerPosition())))
        m_Focused = false;
    // Showing after the focus is settled hides the caret in this same frame. The event comes last,
    // so a listener that calls SetText is not overwritten.
    Show();
    if (submitted)
        OnSubmit.Raise(GetText());
}

void InputField::Edit() {
    if (Input::KeyTyped(Key::Backspace) && m_CaretIndex > 0)
        m_Characters.erase(--m_CaretIndex, 1);
    // With the caret at the end this erases nothing, since erasing at a position equal to the
    // length is allowed.
    if (Input::KeyTyped(Key::Delete))
        m_Characters.erase(m_CaretIndex, 1);
    if (Input::KeyTyped(Key::LeftArrow) && m_CaretIndex > 0)
        --m_CaretIndex;
    if (Input::KeyTyped(Key::RightArrow) && m_CaretIndex < m_Characters.size())
        ++m_CaretIndex;
    if (Input::KeyTyped(Key::Home))
        m_CaretIndex = 0;
    if (Input::KeyTyped(Key::End))
        m_CaretIndex = m_Characters.size();
    Insert(Input::TypedText());
}

void InputField::Insert(std::string_view text) {
    // One element is one code point, so neither the caret nor an erase can split a UTF-8 sequence.
    for (const char32_t character : ToUtf32(text)) {
        // Code points below the space, such as line breaks and tabs, are dropped to keep the text
        // on one line. Once the limit is reached the rest of the text is ignored.
        if (character >= U' ' && std::ssize(m_Characters) < m_CharacterLimit)
            m_Characters.insert(m_CaretIndex++, 1, character);
    }
}

void InputField::Show() {
    m_Label->SetText(GetText());
    if (m_Placeholder)
        m_Placeholder->SetActive(m_Characters.empty() && !m_Focused);
    if (!m_Caret)
        return;
    // The caret shows in the first half of each period: at 3.2 seconds it is on, at 3.7 off.
    m_Caret->GetGameObject()->SetActive(m_Focused && std::fmod(Time::UnscaledNow(), kBlinkPeriod) < kBlinkPeriod / 2);
    // The label must already hold the new text, as the caret's place is read from its typeset
    // form.
    if (m_Focused)
        m_Caret->SetLocalPosition(Vector3(m_Label->Typeset().Caret(m_CaretIndex).Center(), 0));
}

} // namespace Engine
