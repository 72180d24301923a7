#pragma once

#include "framework/screens/core/screen_interfaces.h"

#include <exception>
#include <memory>
#include <typeindex>

namespace Orvalis::Framework::Screens {
namespace Core {

/// Marks what a screen holder's queue holds.
class IScreenOperation {
public:
    virtual ~IScreenOperation() = default;
};

class ICloseScreenOperation : public IScreenOperation {};

} // namespace Core

/// Stands between a holder and one screen class, and is itself the operation that shows the screen.
/// Stack positions count from the top, which is 0.
class IScreenItem : public Core::IScreenOperation {
public:
    /// Loads and prepares the screen; later calls complete at once.
    virtual Engine::Task<> Initialize() = 0;
    virtual void DeInitialize() = 0;
    virtual bool IsInitialized() const = 0;

    virtual std::type_index GetScreenType() const = 0;
    /// False before the first load.
    virtual Engine::Ref<Core::IScreenView> GetScreen() const = 0;
    /// The set-up argument of the next show; null until a show has carried one.
    virtual std::shared_ptr<Core::IScreenData>& ScreenData() = 0;
    virtual bool IsTransparent() const = 0;
    virtual bool HasOwnBackground() const = 0;
    virtual bool OnCanHideScreen(bool isTopScreen) = 0;

    /// A show is queued, and has been processed.
    virtual void BeginOperation(bool addOnTop) = 0;
    virtual void EndOperation() = 0;
    virtual bool AddOnTop() const = 0;
    /// Ends the waits with the failure. Unless the item is still on the stack, its screen is put away.
    virtual void FailOperation(std::exception_ptr failure, bool isOnStack) = 0;
    /// Whether a wait has ended with the failure of the last operation.
    virtual bool IsFailureTaken() const = 0;
    virtual Engine::Task<> WaitForShow() = 0;
    virtual Engine::Task<> WaitForHide() = 0;

    virtual Engine::Task<> ShowAsync() = 0;
    virtual void ShowInstant(bool willBeOnTop, int stackPositionFromTop) = 0;
    /// Moves the screen's object among its siblings, so that it is drawn at that position.
    virtual void PlaceAt(int stackPositionFromTop) = 0;
    virtual void SetNotOnTop() = 0;
    virtual void OnUpdate(float time) = 0;
    virtual void BeforeHide(bool stayOnStack, int stackPositionFromTop) = 0;
    virtual Engine::Task<> HideAsync(int stackPositionFromTop) = 0;
    virtual void HideInstant(bool stayOnStack, int stackPositionFromTop) = 0;
};

} // namespace Orvalis::Framework::Screens
