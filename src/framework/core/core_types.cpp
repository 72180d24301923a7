#include "framework/core/core_types.h"

#include "engine/serialization/type_registry.h"
#include "framework/core/canvas_scaler/canvas_scaler_custom.h"
#include "framework/core/canvas_scaler/canvas_scaler_settings.h"
#include "framework/core/canvas_scaler/element_scalers.h"
#include "framework/core/components/animation_event_trigger.h"
#include "framework/core/components/fast_update.h"
#include "framework/core/components/lifecycle_dispatcher.h"
#include "framework/core/components/pointer_event_listener.h"
#include "framework/core/pooling/game_object_pool.h"
#include "framework/core/time/time_scaler.h"

namespace Orvalis::Framework::Core {

void RegisterCoreTypes() {
    Engine::RegisterTypes<AnimationEventTrigger, FastUpdateMono, LifecycleDispatcher, Utils::PointerEventListener,
                          ObjectPooling::GameObjectPool, ObjectPooling::PoolableGameObject, TimeScaler>();

    using namespace CanvasScaler;
    Engine::RegisterTypes<CanvasScalerSettings, CanvasScalerCustom, CanvasScalerAdvanced, CanvasScalerShiftY,
                          ScaleConstantRatio, ScaleCustomByCanvas, ScaleImageFullscreen>();
}

} // namespace Orvalis::Framework::Core
