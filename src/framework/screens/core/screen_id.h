#pragma once

#include <optional>
#include <typeindex>
#include <utility>

namespace Orvalis::Framework::Screens {
namespace Core {

/// The token by which callers name a screen class, and the type of its set-up argument if it has one.
template <class TScreen, class TData1 = void>
struct ScreenId {
    static std::type_index ScreenType() { return typeid(TScreen); }
};

/// A screen class, or none.
using OptionalScreenType = std::optional<std::type_index>;

class IScreenData {
public:
    virtual ~IScreenData() = default;
    virtual void CleanUp() = 0;
};

} // namespace Core

/// Carries a set-up argument from the call that asks for a screen to the moment it is shown.
template <class TData1>
class ScreenData final : public Core::IScreenData {
public:
    void SetData(TData1 data1) { Data1 = std::move(data1); }
    void CleanUp() override { Data1 = TData1(); }

    TData1 Data1{};
};

} // namespace Orvalis::Framework::Screens
