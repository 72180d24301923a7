#pragma once

#include "engine/core/event.h"

#include <string>

namespace Outside {

/// The network asks the game to act, and learns from this whether it did.
struct OfferwallActionRequest {
    bool Completed = false;
};

/// An offerwall network: a page of tasks that earn its user a currency, which the network holds until it is spent.
/// The program installs one at start-up. A placement is known by its name, and every answer is a notification.
class IOfferwall {
public:
    virtual ~IOfferwall() = default;

    virtual void Connect(const std::string& sdkKey) = 0;
    virtual bool IsConnected() const = 0;
    virtual void AddUserTag(const std::string& tag) = 0;

    virtual void RequestContent(const std::string& placement) = 0;
    virtual bool IsContentReady(const std::string& placement) const = 0;
    /// Uses the content up. Without any, nothing happens.
    virtual void ShowContent(const std::string& placement) = 0;

    virtual void RequestCurrencyAmount() = 0;
    virtual void SpendCurrency(int amount) = 0;

    Engine::Event<> OnConnectSucceeded;
    Engine::Event<> OnConnectFailed;

    // These name their placement.
    Engine::Event<std::string> OnRequestSucceeded;
    Engine::Event<std::string> OnRequestFailed;
    Engine::Event<std::string> OnContentReady;
    Engine::Event<std::string> OnContentShown;
    Engine::Event<std::string> OnContentDismissed;
    /// The placement, the request, an item's ID and its quantity.
    Engine::Event<std::string, OfferwallActionRequest&, std::string, int> OnRewardRequested;

    // A response gives the amount that the network then holds.
    Engine::Event<int> OnAwardResponse;
    Engine::Event<> OnAwardFailed;
    Engine::Event<int> OnSpendResponse;
    Engine::Event<> OnSpendFailed;
    Engine::Event<int> OnAmountResponse;
    Engine::Event<> OnAmountFailed;
    /// The currency's name, and an amount that no earlier notice of this launch has told.
    Engine::Event<std::string, int> OnEarnedCurrency;
};

} // namespace Outside
