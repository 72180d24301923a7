#pragma once

#include "engine/scene/rect_transform.h"

#include <string>
#include <vector>

namespace Engine {

class Button;
class Text;

/// A choice among texts. "caption" shows the chosen one; "button" opens the inactive object "list", in which a copy of
/// the inactive button "item" is made for each option. A choice, or a click elsewhere, closes the list.
class Dropdown final : public Component {
public:
    void Fields(FieldList& fields) override;

    const std::vector<std::string>& Options() const { return m_Options; }
    void SetOptions(std::vector<std::string> options);

    /// The index of the chosen option, kept within the list.
    int Value() const { return m_Value; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    Event<int> OnValueChanged;

protected:
    void Awake() override;
    void OnEnable() override { Close(); }

private:
    void Update() override;
    void Open();
    void Close();

    Ref<Button> m_Button;
    Ref<Text> m_Caption;
    Ref<GameObject> m_List;
    Ref<Button> m_Item;
    std::vector<std::string> m_Options;
    int m_Value = 0;

    std::vector<Ref<GameObject>> m_Items;
};

} // namespace Engine
