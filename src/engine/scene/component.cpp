/*
 * Searches the hierarchy for components, and carries out what a component does to itself:
 * switching on and off, running routines and listing stored fields. The searches share one
 * collector, which starts with the given object and then walks down or up. A change of the enabled
 * flag is handed to Lifecycle, which runs the hooks.
 */
#include "engine/scene/component.h"

#include "engine/scene/game_object.h"
#include "engine/scene/lifecycle.h"
#include "engine/serialization/codecs.h"

#include <utility>

namespace Engine {
namespace {

struct Search {
    Inactive InactiveObjects;
    ObjectFilter Accepts;
    std::size_t Most;
    std::vector<Object*> Found;

    bool Covers(const GameObject& object) const {
        return InactiveObjects == Inactive::Include || object.IsActiveSelf();
    }

    void Visit(const GameObject& object) {
        for (const auto& component : object.Components()) {
            if (Found.size() < Most && Accepts(*component))
                Found.push_back(component.get());
        }
    }

    // A child that is not covered hides its whole subtree, even grandchildren whose own switch is
    // on.
    void VisitDescendants(const GameObject& object) {
        for (const auto& child : object.GetTransform()->ChildObjects()) {
            if (Found.size() < Most && Covers(*child)) {
                Visit(*child);
                VisitDescendants(*child);
            }
        }
    }

    // Unlike on the way down, an ancestor that is switched off is passed over and the walk goes on
    // above it.
    void VisitAncestors(const GameObject& object) {
        for (auto above = object.GetTransform()->Parent(); above; above = above->Parent()) {
            if (Covers(*above->GetGameObject()))
                Visit(*above->GetGameObject());
        }
    }
};

} // namespace

std::vector<Object*> Detail::FindComponents(const GameObject& start, Scope scope, Inactive inactive,
                                            ObjectFilter accepts, std::size_t most) {
    Search search{inactive, accepts, most};
    // The start is not put to Covers, so its components are found even if it is switched off.
    search.Visit(start);
    if (scope == Scope::Children)
        search.VisitDescendants(start);
    if (scope == Scope::Parents)
        search.VisitAncestors(start);
    return std::move(search.Found);
}

const std::string& Component::Name() const {
    return m_GameObject ? m_GameObject->Name() : Object::Name();
}

void Component::SetEnabled(bool enabled) {
    if (std::exchange(m_Enabled, enabled) == enabled || !m_GameObject)
        return;
    const Ref<Component> self = this;
    Lifecycle::Refresh({&self, 1});
}

Routine Component::StartRoutine(const Task<>& task) {
    task.Forget();
    Routine routine(task);
    // No later deactivation would stop a routine begun on an inactive object, so it is stopped
    // here.
    if (m_Ending || !m_GameObject->IsActiveInHierarchy())
        routine.Stop();
    // Without this the list would grow with every routine started.
    std::erase_if(m_Routines, [](const Routine& each) { return !each.IsRunning(); });
    m_Routines.push_back(routine);
    return routine;
}

void Component::StopAllRoutines() {
    // The loop walks a list of its own, so a routine started meanwhile cannot invalidate it.
    for (const Routine& routine : std::exchange(m_Routines, {}))
        routine.Stop();
}

FieldList Component::StoredFields() {
    FieldList fields = FieldList::Of(*this);
    fields.Add("enabled", m_Enabled);
    return fields;
}

} // namespace Engine
