#include "framework/screens/holder/screen_locator.h"

#include <cstddef>

using namespace Engine;

namespace Orvalis::Framework::Screens {

void ScreenLocator::Register(std::shared_ptr<IScreenItem> dependency) {
    DependencyLocator::Register(std::dynamic_pointer_cast<Object>(dependency));
    m_Updateable.emplace_back(dependency);
}

void ScreenLocator::OnUpdate(float time) {
    // By index, since an update may show a screen for the first time.
    for (std::size_t i = 0; i < m_Updateable.size(); ++i)
        m_Updateable[i]->OnUpdate(time);
}

Ref<IScreenItem> ScreenLocator::FindItem(std::type_index screenType) const {
    for (const Ref<IScreenItem>& item : GetAll<IScreenItem>()) {
        if (item->GetScreenType() == screenType)
            return item;
    }
    return nullptr;
}

} // namespace Orvalis::Framework::Screens
