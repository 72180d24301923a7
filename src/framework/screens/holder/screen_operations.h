/*
 * Records what a queued close refers to: a screen class, a done flag and, in the derived form, a
 * choice of fast close. The classes carry out nothing themselves.
 */
#pragma once

#include "framework/screens/core/i_screen_item.h"

#include <typeindex>

namespace Orvalis::Framework::Screens {

/// The queued close of one screen.
class CloseScreenOperation : public Engine::Object, public Core::ICloseScreenOperation {
public:
    explicit CloseScreenOperation(std::type_index screenType) : m_ScreenType(screenType) {}

    std::type_index ScreenType() const { return m_ScreenType; }
    void SetScreenType(std::type_index type) {
        m_ScreenType = type;
        // A new target makes a finished object pending again, so it can be reused.
        m_Done = false;
    }

    bool IsDone() const { return m_Done; }
    void SetDone() { m_Done = true; }

private:
    std::type_index m_ScreenType;
    bool m_Done = false;
};

/// The queued close of every screen above one.
class CloseUntilScreenOperation final : public CloseScreenOperation {
public:
    using CloseScreenOperation::CloseScreenOperation;

    bool FastClose() const { return m_FastClose; }
    void SetType(bool fast) { m_FastClose = fast; }

private:
    // SetScreenType doesn't reset this, so a reused object keeps the last choice until SetType.
    bool m_FastClose = false;
};

} // namespace Orvalis::Framework::Screens
