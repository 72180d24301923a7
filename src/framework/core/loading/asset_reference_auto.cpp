/*
 * Releases the asset once unloads have matched the counted loads, provided one of those loads
 * started it.
 */
#include "framework/core/loading/asset_reference_auto.h"

namespace Utils {

void AssetReferenceAuto::UnloadAsset() {
    --m_References;
    if (m_References > 0 || !m_Loaded)
        return;
    ReleaseAsset();
    m_Loaded = false;
}

void AssetReferenceAuto::Loaded(bool dataLoad) {
    ++m_References;
    if (dataLoad)
        m_Loaded = true;
}

} // namespace Utils
