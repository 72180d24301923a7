/*
 * Builds a tree of objects from JSON. ReadObject() descends through the document, creating
 * objects, transforms and components and noting each component beside its JSON. Once the whole
 * tree stands, ReadTree() goes over these notes twice, first to fill the fields and resolve
 * references, then to call OnAfterDeserialize(). References are paths, searched from the component
 * that holds them outwards, or are left to Assets.
 */
#include "engine/scene/template_reader.h"

#include "engine/assets/assets.h"
#include "engine/core/type_name.h"
#include "engine/scene/rect_transform.h"
#include "engine/serialization/codecs.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {
namespace {

/// "BoxCollider#2" is a BoxCollider.
std::string WithoutSuffix(const std::string& key) {
    return key.substr(0, key.find('#'));
}

template <class T>
T Read(const Json& json) {
    T value;
    ReadValue(value, json, Assets::Context());
    return value;
}

/// The keys apply in their order, so that what an including file adds wins over what it includes.
void ReadRect(RectTransform& rect, const Json& json) {
    // The pivot comes first wherever it is written, because "stretch" computes the anchored
    // position from it. Margins of 10 left and 30 right give -10 with a pivot of 0.5; a pivot of 0
    // set later would put the left edge at -10 instead of 10.
    if (const Json* pivot = json.Find("pivot"))
        rect.SetPivot(Read<Vector2>(*pivot));

    for (const Json& member : json.Members()) {
        const std::string& key = member.Key();
        if (member.IsNull() || key == "pivot")
            continue;
        if (key == "anchor") {
            rect.SetAnchorMin(Read<Vector2>(member));
            rect.SetAnchorMax(rect.AnchorMin());
        } else if (key == "anchorMin") {
            rect.SetAnchorMin(Read<Vector2>(member));
        } else if (key == "anchorMax") {
            rect.SetAnchorMax(Read<Vector2>(member));
        } else if (key == "position") {
            rect.SetAnchoredPosition(Read<Vector2>(member));
        } else if (key == "size") {
            rect.SetSizeDelta(Read<Vector2>(member));
        } else if (key == "stretch") {
            const auto margins = Read<Vector4>(member);
            rect.Stretch();
            // Margins count inwards, offsets towards the upper right, hence the signs. In a parent
            // of 400 by 300, margins 10, 20, 30, 40 leave 360 by 240.
            rect.SetOffsets({margins.x, margins.y}, {-margins.z, -margins.w});
        } else {
            member.Fail("unknown field; there are: anchor, anchorMin, anchorMax, pivot, position, size, stretch");
        }
    }
}

/// The members of an optional section, less those that a parameter has set to null.
std::vector<const Json*> Section(const Json& json, std::string_view name) {
    std::vector<const Json*> members;
    if (const Json* section = json.Find(name); section && !section->IsNull()) {
        for (const Json& member : section->Members()) {
            if (!member.IsNull())
                members.push_back(&member);
        }
    }
    return members;
}

/// Reads in two passes, so that every object exists before a reference to it is resolved.
class TemplateReader {
public:
    std::shared_ptr<GameObject> ReadTree(const Json& json) {
        auto root = ReadObject(json);
        for (const Entry& entry : m_Components) {
            const auto resolve = [&](const Json& reference, const ReferenceType& type) -> Object& {
                return Resolve(*entry.Instance, reference, type);
            };
            entry.Instance->StoredFields().Read(*entry.Source, {.IsStrict = true, .Resolve = resolve});
        }
        // A separate loop, so that each OnAfterDeserialize() finds the fields of all components in
        // the tree filled.
        for (const Entry& entry : m_Components)
            CheckAt(*entry.Source, [&] { entry.Instance->OnAfterDeserialize(); });
        return root;
    }

private:
    struct Entry {
        Ref<Component> Instance;
        // Points into the JSON given to ReadTree(), which must outlive the reader's work.
        const Json* Source;
    };

    std::shared_ptr<GameObject> ReadObject(const Json& json) {
        const Json* rect = json.Find("rect");
        const auto transform = rect ? std::make_shared<RectTransform>() : std::make_shared<Transform>();
        auto object = GameObject::MakeDetached(WithoutSuffix(json.Key()), transform);
        ReadOwnFields(*object, json);
        // Arranged against an empty area for now, as a child gets its parent only after its
        // ReadObject() has returned.
        if (rect)
            ReadRect(*object->GetRectTransform(), *rect);

        for (const Json* source : Section(json, "components")) {
            const auto component =
                std::dynamic_pointer_cast<Component>(TypeRegistry::Create(WithoutSuffix(source->Key())));
            // The transform was chosen by "rect" above, and an object has exactly one.
            if (!component || Is<Transform>(*component))
                source->Fail("unknown component type");
            component->SetReadAt(source->Place());
            object->AddComponent(component);
            // Added before the children are read, so parents precede their children in both loops
            // of ReadTree().
            m_Components.push_back({component, source});
        }
        for (const Json* child : Section(json, "children"))
            ReadObject(*child)->MoveTo(transform, nullptr);
        return object;
    }

    static void ReadOwnFields(GameObject& object, const Json& json) {
        Json own = Json::MakeObject();
        for (const Json& member : json.Members()) {
            if (member.Key() != "components" && member.Key() != "children" && member.Key() != "rect")
                own.Set(member.Key(), member);
        }
        if (const Json* position = own.Find("position"); position && object.GetRectTransform())
            position->Fail("an object with a \"rect\" has its position there");

        FieldList fields = FieldList::Of(object);
        // The qualified call passes over RectTransform's override, so that its fields are not
        // accepted here beside those of "rect".
        object.GetTransform()->Transform::Fields(fields);
        fields.Read(own, Assets::Context());
        CheckAt(json, [&] { object.OnAfterDeserialize(); });
    }

    Object& Resolve(const Component& holder, const Json& json, const ReferenceType& type) const {
        if (!json.IsString() || json.AsString().starts_with('@'))
            return Assets::Resolve(json, type);

        // "Arm/Hand:BoxCollider#2" is the component with that key on the object Arm/Hand; without
        // a colon the object itself is meant.
        const std::string_view text = json.AsString();
        const auto colon = text.find(':');
        const Ref<GameObject> object = FindObject(holder.GetTransform(), text.substr(0, colon), json);
        Object* target = colon == std::string_view::npos ? object.Get() : FindComponent(object, text.substr(colon + 1));
        target = target ? target->Select(type.Accepts) : nullptr;
        if (!target)
            json.Fail(fmt::format("{} is no {}", text, TypeName(type.Type)));
        return *target;
    }

    static Ref<GameObject> FindObject(const Ref<Transform>& from, std::string_view path, const Json& place) {
        const auto slash = path.find('/');
        const std::string_view first = path.substr(0, slash);

        Ref<Transform> found = first == "." || first == ".." ? from->Find(first) : nullptr;
        // Widens the search one ancestor at a time and stops at the first scope with a match. Each
        // scope looks only below itself, so the root is not found by its name.
        for (auto scope = from; scope && !found; scope = scope->Parent()) {
            const auto nearest = scope->FindNearest(first);
            if (nearest.size() > 1)
                place.Fail(fmt::format("several objects are called {}", first));
            found = nearest.empty() ? nullptr : nearest.front();
        }
        // Only the first name is searched for; the rest must follow child by child, and another
        // object of the first name is not tried.
        if (found && slash != std::string_view::npos)
            found = found->Find(path.substr(slash + 1));
        if (!found)
            place.Fail(fmt::format("there is no object {}", path));
        return found->GetGameObject();
    }

    Object* FindComponent(const Ref<GameObject>& object, std::string_view key) const {
        // Compares the whole key, since the suffix tells two components of one type apart.
        const auto found = std::ranges::find_if(m_Components, [&](const Entry& entry) {
            return entry.Instance->GetGameObject() == object && entry.Source->Key() == key;
        });
        return found == m_Components.end() ? nullptr : found->Instance.Get();
    }

    std::vector<Entry> m_Components;
};

} // namespace

std::shared_ptr<GameObject> ReadTemplate(const Json& json) {
    return TemplateReader().ReadTree(json);
}

} // namespace Engine
