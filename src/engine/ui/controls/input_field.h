#pragma once

#include "engine/scene/rect_transform.h"
#include "engine/ui/pointer.h"

#include <string>

namespace Engine {

class Text;

/// One line that the player types into, from a press on it until Return or a press elsewhere. "label" shows the line;
/// "caret", a child of the label, and "placeholder" are optional.
class InputField final : public Component, public IPointerHandler {
public:
    void Fields(FieldList& fields) override;

    std::string GetText() const;
    /// Cut to "characterLimit". The caret goes to the end.
    void SetText(std::string_view text);

    void OnPointerDown(const PointerEvent&) override;

    /// Raised by Return.
    Event<std::string> OnSubmit;

protected:
    void OnEnable() override { Show(); }
    void OnDisable() override { m_Focused = false; }

private:
    void Update() override;
    void Edit();
    void Insert(std::string_view text);
    void Show();

    Ref<Text> m_Label;
    Ref<GameObject> m_Placeholder;
    Ref<RectTransform> m_Caret;
    int m_CharacterLimit = 64;

    std::u32string m_Characters;
    std::size_t m_CaretIndex = 0;
    bool m_Focused = false;
};

} // namespace Engine
