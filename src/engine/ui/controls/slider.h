#pragma once

#include "engine/scene/component.h"

namespace Engine {

class Image;

/// A value from 0 to 1, shown by the filled image "fill".
class Slider final : public Component {
public:
    void Fields(FieldList& fields) override;

    float Value() const { return m_Value; }
    void SetValue(float value);

protected:
    void OnEnable() override { SetValue(m_Value); }

private:
    Ref<Image> m_Fill;
    float m_Value = 0;
};

} // namespace Engine
