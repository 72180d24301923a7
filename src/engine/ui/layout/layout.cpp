/*
 * Lays out a tree of objects and tells when that is needed. `Rebuild` collects the enabled
 * controllers once, then repeats a horizontal and a vertical run until the tree's fingerprint
 * stays the same or the passes run out. The fingerprint combines the tree's structure and sizes
 * with a global revision, which `Invalidate` raises for changes that neither of them shows.
 */
#include "engine/ui/layout/layout.h"

#include "engine/core/globals.h"
#include "engine/scene/game_object.h"
#include "engine/serialization/codecs.h"
#include "engine/ui/layout/content_size_fitter.h"

#include <bit>
#include <cstdint>

namespace Engine {
namespace {

/// A group that is sized by a child that sizes itself needs a further pass for each such nesting.
constexpr int kMaxPasses = 4;

struct LayoutRevision {
    std::size_t Value = 0;
};

// The result depends on the order of the values, so reordered siblings show as a change.
void Mix(std::size_t& hash, std::size_t value) {
    constexpr std::size_t kPrime = 0x100000001B3;
    hash = (std::rotl(hash, 23) ^ value) * kPrime;
}

void MixTree(std::size_t& hash, const GameObject& object) {
    // Not the address, which a successor may get at once: an identity stays taken while a group remembers the child.
    Mix(hash, std::hash<Ref<Transform>>{}(object.GetTransform()));
    Mix(hash, object.IsActiveSelf());
    // What lies below an inactive object is left out, so changes there ask for no pass.
    if (!object.IsActiveSelf())
        return;
    const Transform& transform = *object.GetTransform();
    // Only the size counts; an object that merely moves asks for no pass.
    if (const auto* rect = dynamic_cast<const RectTransform*>(&transform))
        Mix(hash, std::bit_cast<std::uint64_t>(std::array{rect->Size().x, rect->Size().y}));
    // Without the count, a child and a grandchild would mix in the same values as two children.
    Mix(hash, transform.ChildObjects().size());
    for (const auto& child : transform.ChildObjects())
        MixTree(hash, *child);
}

/// Parents before children; on one object the fitter comes first, as the others work within the size that it sets.
void CollectControllers(const GameObject& object, std::vector<Ref<LayoutController>>& controllers) {
    // An index, since an insertion may reallocate the vector and invalidate an iterator. It marks
    // where this object's own controllers begin, behind those of its ancestors.
    const auto first = std::ssize(controllers);
    for (const Ref<LayoutController>& own : object.GetComponents<LayoutController>()) {
        if (own->IsEnabled())
            controllers.insert(own.As<ContentSizeFitter>() ? controllers.begin() + first : controllers.end(), own);
    }
    for (const auto& child : object.GetTransform()->ChildObjects()) {
        if (child->IsActiveSelf())
            CollectControllers(*child, controllers);
    }
}

using Step = void (LayoutController::*)();

void RunAxis(const std::vector<Ref<LayoutController>>& controllers, Step calculate, Step set) {
    // The list has parents first, so walking it backwards calculates children before the parents
    // that ask for their sizes.
    for (auto controller = controllers.rbegin(); controller != controllers.rend(); ++controller)
        (**controller.*calculate)();
    for (const Ref<LayoutController>& controller : controllers)
        (*controller.*set)();
}

} // namespace

void LayoutController::OnEnable() {
    // Enabling a controller alters neither the hierarchy nor a size, so the fingerprint would miss
    // it.
    Layout::Invalidate();
}

void LayoutElement::Fields(FieldList& fields) {
    fields.Add("preferredWidth", m_Width);
    fields.Add("preferredHeight", m_Height);
    fields.Add("ignoreLayout", m_IgnoreLayout);
}

std::optional<float> Layout::FixedSize(const RectTransform& element, LayoutAxis axis) {
    const Ref<LayoutElement> settings = element.GetComponent<LayoutElement>();
    return settings ? settings->PreferredSize(axis) : std::nullopt;
}

float Layout::PreferredSize(const RectTransform& element, LayoutAxis axis) {
    // The axes are decided separately: an element that fixes only its width still takes its height
    // from the content.
    if (const std::optional<float> fixed = FixedSize(element, axis))
        return *fixed;
    const Ref<ILayoutContent> content = element.GetComponent<ILayoutContent>();
    return content ? content->PreferredSize(axis) : Along(element.Size(), axis);
}

void Layout::SetSize(RectTransform& element, LayoutAxis axis, float size) {
    Vector2 sizes = element.Size();
    Along(sizes, axis) = size;
    element.SetSize(sizes);
}

void Layout::Invalidate() {
    ++Global<LayoutRevision>().Value;
}

std::size_t Layout::Fingerprint(const GameObject& root) {
    // Starting from the revision makes a single `Invalidate` change the fingerprint of all trees.
    std::size_t hash = Global<LayoutRevision>().Value;
    MixTree(hash, root);
    return hash;
}

void Layout::Rebuild(const GameObject& root) {
    std::vector<Ref<LayoutController>> controllers;
    CollectControllers(root, controllers);
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        // A pass that leaves the fingerprint alone ends the loop, so a tree settled by the first
        // pass runs a second one to confirm it. The limit stops a tree whose sizes never settle.
        const std::size_t before = Fingerprint(root);
        RunAxis(controllers, &LayoutController::CalculateLayoutInputHorizontal, &LayoutController::SetLayoutHorizontal);
        RunAxis(controllers, &LayoutController::CalculateLayoutInputVertical, &LayoutController::SetLayoutVertical);
        if (Fingerprint(root) == before)
            break;
    }
}

} // namespace Engine
