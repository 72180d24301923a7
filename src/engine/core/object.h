#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

class FieldList;
class Object;

/// Shared between an object and every reference to it. Holds the object's address, and null once it is destroyed.
using Lifeline = std::shared_ptr<Object* const>;

/// Says whether an object is of the wanted kind.
using ObjectFilter = bool (*)(const Object&);

/// The filter that accepts a class or an interface.
template <class T>
bool Is(const Object& object) {
    return dynamic_cast<const T*>(&object) != nullptr;
}

/// The root of components, scene objects, assets and services.
///
/// An object is made by std::make_shared and has one owner, who holds that pointer; everyone else stores a Ref. It is
/// *destroyed* when its owner says so or lets go of it. Its memory may stay longer, for a task that still runs in it.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    virtual const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

    /// Names the stored fields, in order. An override starts with its base class's.
    virtual void Fields(FieldList&) {}
    /// Called once the fields were read or copied. An exception thrown here is reported as an error of the asset.
    virtual void OnAfterDeserialize() {}

    /// This object if the filter accepts it, else the first such part of it (a scene object's component), else null.
    virtual Object* Select(ObjectFilter accepts) { return accepts(*this) ? this : nullptr; }

    bool IsDestroyed() const { return *m_Lifeline == nullptr; }
    /// Turns every reference to this object false. Only its owner calls this.
    virtual void MarkDestroyed() { *m_Lifeline = nullptr; }

    Lifeline GetLifeline() const { return m_Lifeline; }
    /// Tells this object apart from every other of the process, before and after: no two share it, even where one
    /// takes the memory of another that is gone.
    std::uint64_t Serial() const { return m_Serial; }
    /// How many references lead to this object or to its parts.
    virtual long CountReferences() const { return m_Lifeline.use_count() - 1; }

private:
    std::shared_ptr<Object*> m_Lifeline;
    std::uint64_t m_Serial;
    std::string m_Name;
};

} // namespace Engine
