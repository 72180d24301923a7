#pragma once

#include "engine/scene/component.h"
#include "framework/core/namespaces.h"

namespace Orvalis::Framework::Core {

enum class UpdateExecutionOrder { OnBeforeUpdate, OnUpdate, OnAfterUpdate };

/// The base of components that FastUpdate calls while they are enabled. An override of a lifecycle hook calls this
/// class's too.
class UpdateInEditorCore : public Engine::Component {
public:
    void Fields(Engine::FieldList& fields) override;

    bool UseUnscaledTime = false;

protected:
    /// Which of the three calls the component wants, and on which chain it wants OnUpdate. Asked on every enable.
    virtual bool RegisterOnBeforeUpdate() const { return false; }
    virtual bool RegisterOnUpdate() const { return true; }
    virtual bool RegisterOnAfterUpdate() const { return false; }
    virtual UpdateExecutionOrder OnUpdateExecutionOrder() const { return UpdateExecutionOrder::OnUpdate; }

    virtual void OnBeforeUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnAfterUpdate() {}

    void OnEnable() override;
    void OnDestroy() override { Unregister(); }
    void OnDisable() override { Unregister(); }

    /// Game time, whatever UseUnscaledTime says.
    virtual float GetTime() const;
    virtual float GetDeltaTime() const;

private:
    void Unregister();
};

} // namespace Orvalis::Framework::Core
