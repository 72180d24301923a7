#include "engine/core/object.h"

#include "engine/core/ref.h"

#include <fmt/format.h>

#include <atomic>
#include <string_view>

namespace Engine {

namespace {

/// Outside `Global`: serials go on from one launch to the next, and objects are made on more than one thread.
std::atomic<std::uint64_t> lastSerial = 0;

} // namespace

Object::Object() : m_Lifeline(std::make_shared<Object*>(this)), m_Serial(++lastSerial) {}

Object::~Object() {
    *m_Lifeline = nullptr;
}

void Detail::ThrowDeadReference(const char* where, bool wasSet) {
    // `where` is a function's signature, which names the type even where that is incomplete: "... [T = Door]".
    std::string_view type = where;
    type = type.substr(type.rfind('=') + 2);
    type.remove_suffix(1);
    throw DeadReference(fmt::format("Use of {} reference to {}", wasSet ? "a dead" : "an empty", type));
}

void Detail::ThrowNotAnObject() {
    throw std::logic_error("A Ref can only refer to an interface of an Object");
}

} // namespace Engine
