#pragma once

#include "engine/ui/layout/content_size_fitter.h"

namespace UITools {

/// A fitter that can keep its element from becoming smaller than its parent.
class SmartContentSizeFitter final : public Engine::ContentSizeFitter {
public:
    void Fields(Engine::FieldList& fields) override;

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    bool MinSizeAsParent = false;

private:
    void ExpandToParentSize();
};

} // namespace UITools
