/*
 * Turns steps written as "name:argument" into calls on the driver. RunStep finds the name in
 * kSteps and hands the raw argument to that row's function, which parses it and steps the game
 * until its effect is there or a limit passes. Bad arguments and expectations not met are thrown
 * as StepFailure. The handlers keep no state between steps, so what one step finds depends on
 * where the steps before it left the game.
 */
#include "playtest/steps.h"

#include "engine/core/enum_names.h"
#include "engine/core/type_name.h"
#include "engine/input/input.h"
#include "engine/platform/display.h"
#include "engine/render/graphics.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/serialization/field_list.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "game/gameplay/run/gameplay_director.h"
#include "game/shell/debug/insta_codes_screen_view.h"
#include "outside/ads/local_offerwall.h"
#include "outside/ads/test_ad_panel.h"
#include "playtest/driver.h"
#include "playtest/monkey.h"
#include "playtest/pilot.h"
#include "playtest/way_back.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <system_error>
#include <utility>
#include <vector>

using namespace Engine;

namespace Playtest {

namespace {

template <class Number>
Number ParseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text must be used up, so "12x" fails, as does "2.5" for an integer. Writing the
    // test as !(number >= 0) also turns away NaN, which from_chars accepts for a double and which
    // no comparison holds for.
    if (error != std::errc() || end != text.end() || !(number >= 0))
        throw StepFailure("expected a number that is not negative");
    return number;
}

template <class Enum>
Enum ParseName(std::string_view name) {
    if (const auto value = ParseEnum<Enum>(name))
        return *value;
    throw StepFailure(fmt::format("there is no such {}", TypeName<Enum>()));
}

void WaitForScreen(Driver& driver, std::string_view name) {
    // Both must hold at once: a screen that is on top while a screen operation still runs does not
    // count, so the next step finds input free.
    driver.RunUntil([&] { return driver.TopScreenName() == name && driver.IsInputFree(); }, "the screen");
}

void WaitSeconds(Driver& driver, std::string_view seconds) {
    driver.RunFor(ParseNumber<double>(seconds));
}

void PressKey(Driver& driver, std::string_view name) {
    Input::InjectKeyStroke(ParseName<Key>(name));
    driver.Step(2);
}

/// The element that a field of the top screen, or of a component on it, refers to.
Ref<Component> FindElement(const Driver& driver, std::string_view owner, std::string_view field) {
    if (!driver.TopScreen())
        throw StepFailure("no screen is up yet");
    for (const auto& component : driver.TopScreen()->GetComponentsInChildren<Component>()) {
        const Component& candidate = *component;
        // typeid of a reference gives the component's actual class rather than Component, which is
        // why the pointer is first bound to one.
        if (!owner.empty() && TypeName(typeid(candidate)) != owner)
            continue;
        if (Object* element = FieldList::Of(candidate).FindReferenced(field))
            return Ref(element->Select(&Is<Component>)).As<Component>();
    }
    throw StepFailure("nothing on the top screen has this field");
}

void TapField(Driver& driver, std::string_view name) {
    const auto dot = name.find('.');
    const std::string_view owner = dot == std::string_view::npos ? "" : name.substr(0, dot);
    // "Panel.m_Button" splits into owner and field at the first dot. Without a dot, npos + 1 wraps
    // round to 0, so the whole name becomes the field.
    driver.Tap(FindElement(driver, owner, name.substr(dot + 1)));
}

// Skipping closes any ad, while watching closes only one that is not a video and lets a video play
// to its end. If no ad is up, the wait is over at once and the step succeeds.
void EndAd(Driver& driver, std::string_view how) {
    if (how != "watch" && how != "skip")
        throw StepFailure("expected watch or skip");
    driver.Step(2); // a video that was just asked for is still on its way
    const auto ad = Scenes::FindComponent<Outside::TestAdPanel>();
    if (ad && (how == "skip" || !ad->IsVideo()))
        driver.Tap(ad->CloseButton());
    // Waits for the reference to turn false, which it does once the panel is gone, so the same
    // panel has to be held throughout.
    driver.RunUntil([&] { return !ad; }, "the end of the ad");
    driver.Step(); // in which the game hears of it
}

/// Opens the debug menu with a finger in each top corner, unless it is open.
Ref<Component> OpenDebugMenu(Driver& driver) {
    const auto findMenu = [] { return Scenes::FindComponent<Orvalis::Game::Service::InstaCodesScreenView>(); };
    const auto touchCorners = [](bool pressed) {
        Input::Inject(TouchEvent{1, Display::Size() * Vector2(0.02f, 0.99f), pressed});
        Input::Inject(TouchEvent{2, Display::Size() * Vector2(0.98f, 0.99f), pressed});
    };
    if (!findMenu()) {
        touchCorners(true);
        // The fingers stay down for a while before they lift, and the menu is looked for only
        // after the release has had its frames.
        driver.RunFor(0.2);
        touchCorners(false);
        driver.Step(2);
    }
    if (!findMenu())
        throw StepFailure("the debug menu does not open; is tester mode on?");
    return findMenu();
}

void UseDebugMenu(Driver& driver, std::string_view action) {
    const Ref<Component> menu = OpenDebugMenu(driver);
    if (action == "open")
        return;
    if (action == "close")
        return driver.Tap(*FieldList::Of(*menu).Find<Ref<Button>>("m_CloseButton"));

    std::string name(action);
    // An underscore stands for a space, so "Skip_Level" looks for the label "Skip Level". The
    // label must match in full, including upper and lower case.
    std::ranges::replace(name, '_', ' ');
    const auto list = menu->GetComponentInChildren<ScrollView>();
    const auto labels = list->GetComponentsInChildren<Text>();
    const auto label = std::ranges::find(labels, name, [](const Ref<Text>& each) { return each->GetText(); });
    if (label == labels.end())
        throw StepFailure("the debug menu has no such action");

    const auto middleOf = [](const Component& element) { return Ui::ScreenRect(RectTransformOf(element)).Center(); };
    // Puts the pointer over the list first, since the wheel events carry no position of their own.
    Input::Inject(PointerMoveEvent{middleOf(*list)});
    // Run as the condition of the wait, so each failed check turns the wheel by one notch towards
    // the label. It is done when the label's middle hits something inside the list, rather than
    // whatever lies over or beyond its edge.
    const auto scrollIntoView = [&] {
        if (const auto hit = Ui::HitTest(middleOf(**label));
            hit && hit->GetTransform()->IsChildOf(*list->GetTransform()))
            return true;
        Input::Inject(WheelEvent{middleOf(**label).y > middleOf(*list).y ? 1.0f : -1.0f});
        return false;
    };
    driver.RunUntil(scrollIntoView, "the action to scroll into view");
    // The label is only text; the button around it is what takes the click.
    driver.Tap((*label)->GetComponentInParent<Button>());
}

void WaitForState(Driver& driver, std::string_view name) {
    const auto wanted = ParseName<Gameplay::GameplayState>(name);
    // Asks for the director on each check, since there may be none until a run has loaded. The
    // limit is that of a whole run, because a state may come only near its end.
    const auto isReached = [&] {
        const auto director = driver.Service<Gameplay::GameplayDirector>();
        return director && director->GetGameplayState() == wanted;
    };
    driver.RunUntil(isReached, "the state", kLongestRun);
}

void Steer(Driver& driver, std::string_view how) {
    constexpr std::pair<std::string_view, Steering> kWays[] = {
        {"well", Steering::Well}, {"idle", Steering::Idle}, {"badly", Steering::Badly}};
    const auto* way = std::ranges::find(kWays, how, [](const auto& each) { return each.first; });
    if (way == std::end(kWays))
        throw StepFailure("expected well, idle or badly");
    SteerToTheEnd(driver, way->second);
}

void DoOfferwallTask(Driver& driver, std::string_view index) {
    const auto panel = Scenes::FindComponent<Outside::TestAdPanel>();
    // With no panel open the list is empty, so every index fails with the same message; with three
    // tasks, 0 to 2 are accepted.
    const auto tasks =
        panel ? panel->GetComponentsInChildren<Outside::TestOffer>() : std::vector<Ref<Outside::TestOffer>>();
    const auto task = ParseNumber<std::size_t>(index);
    if (task >= tasks.size())
        throw StepFailure("no offerwall with such a task is open");
    driver.Tap(tasks[task]->EarnButton());
}

void GoBack(Driver& driver, std::string_view where) {
    if (where != "menu")
        throw StepFailure("expected menu");
    ReturnToMenu(driver);
}

// main.cpp looks for steps that start with "shot:" to choose offscreen output, so renaming this
// step means changing it there too.
void TakeScreenshot(Driver&, std::string_view file) {
    Graphics::Screenshot().SavePng(file);
}

void ActAtRandom(Driver& driver, std::string_view frames) {
    RunMonkey(driver, ParseNumber<int>(frames));
}

// Argument and Description are only text for the help; whether an argument is valid is up to Run.
struct StepKind {
    std::string_view Name;
    std::string_view Argument;
    std::string_view Description;
    void (*Run)(Driver&, std::string_view argument);
};

// Both the lookup and the help read this table, so a new step needs only its function and a row
// here. Names must be unique, since the first match wins.
constexpr StepKind kSteps[] = {
    {"wait", "<ScreenClass>", "until that screen is on top and input is free", &WaitForScreen},
    {"state", "<GameplayState>", "until the run is in that state", &WaitForState},
    {"seconds", "<n>", "lets the game run", &WaitSeconds},
    {"key", "<name>", "presses and releases a key, such as Escape", &PressKey},
    {"tap", "[<Class>.]<field>", "on what this field of the top screen or a widget refers to", &TapField},
    {"earn", "<n>", "does that task of the open offerwall, counted from 0", &DoOfferwallTask},
    {"ad", "watch|skip", "finishes or closes the ad that is up, if any", &EndAd},
    {"debug", "open|close|<Action_Name>", "works the debug menu; needs tester mode", &UseDebugMenu},
    {"steer", "well|idle|badly", "plays until the death or win screen is on top", &Steer},
    {"back", "menu", "leaves whatever is up, until a run can be started", &GoBack},
    {"shot", "<file.png>", "saves a screenshot", &TakeScreenshot},
    {"monkey", "<frames>", "random taps, drags and keys, short of quitting", &ActAtRandom},
};

} // namespace

void RunStep(Driver& driver, std::string_view step) {
    // Only the first colon splits, so an argument may hold more of them, as in "shot:C:/a.png". A
    // known name without a colon is refused, even for a step with one possible argument.
    const auto colon = step.find(':');
    const auto* kind = std::ranges::find(kSteps, step.substr(0, colon), &StepKind::Name);
    if (colon == std::string_view::npos || kind == std::end(kSteps))
        throw StepFailure("there is no such step");
    kind->Run(driver, step.substr(colon + 1));
}

std::string DescribeSteps() {
    std::string text = "Steps:\n";
    for (const StepKind& kind : kSteps)
        text += fmt::format("  {:<28}{}\n", fmt::format("{}:{}", kind.Name, kind.Argument), kind.Description);
    return text;
}

} // namespace Playtest
