#include "engine/core/globals.h"
#include "engine/core/type_name.h"
#include "engine/core/waits.h"
#include "engine/input/input.h"
#include "engine/ui/controls/button.h"
#include "framework/framework_types.h"
#include "framework/screens/close_button_widget.h"
#include "framework/screens/holder/input_blocker.h"
#include "framework/screens/holder/screen_holder.h"
#include "framework/screens/holder/screen_loader.h"
#include "framework/screens/holder/screen_loading_overlay.h"
#include "framework/screens/screen.h"
#include "framework/screens/screen_widget.h"
#include "framework/settings/base_settings_manager.h"
#include "support/engine_test.h"

#include <fmt/format.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

using namespace Engine;
using namespace Orvalis::Framework::Screens;
using Orvalis::Framework::Screens::Core::OptionalScreenType;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::ThrowsMessage;

namespace {

constexpr double kFadeTime = 0.2;

struct Script {
    std::vector<std::string> Notes;
    std::string FailingNote;
    bool RefuseClose = false;
};

void Note(const std::string& note) {
    Global<Script>().Notes.push_back(note);
    if (note == Global<Script>().FailingNote)
        throw std::runtime_error("broken " + note);
}

class NotingScreen : public Screen {
public:
    bool OnCanHideScreen(bool) override { return !Global<Script>().RefuseClose; }
    Ref<Orvalis::Framework::Screens::Core::IWidgetProvider> Provider() const { return m_WidgetProvider; }
    int Updates = 0;

protected:
    void OnShow(bool) override { Note(Name() + ".Show"); }
    Task<> OnFadeIn() override { return Fade(".FadeIn"); }
    void OnUpdate(float, bool) override { ++Updates; }
    Task<> OnFadeOut() override { return Fade(".FadeOut"); }
    void OnHide(bool, bool) override { Note(Name() + ".Hide"); }
    void OnCleanUp() override { Note(Name() + ".CleanUp"); }

    Task<> Fade(std::string hook) {
        Note(Name() + hook);
        co_await Delay(kFadeTime);
    }
};

class Menu : public ScreenView<Menu, void, NotingScreen> {};
class Page : public ScreenView<Page, void, NotingScreen> {};
class Popup : public ScreenView<Popup, void, NotingScreen> {};
class Unlisted : public ScreenView<Unlisted> {};

class Prompt : public ScreenView<Prompt, std::string, NotingScreen> {
public:
    std::string Question;

protected:
    Task<> OnSetupBeforeShow(std::string question) override {
        Question = std::move(question);
        return {};
    }
};

class NotingWidget : public ScreenWidget {
protected:
    Task<> OnSetupBeforeShow() override {
        Note("Widget.Setup");
        return {};
    }
    void OnShow(bool) override { Note("Widget.Show"); }
    void OnUpdate(float, bool) override { Note("Widget.Update"); }
    void OnHide(bool, bool) override { Note("Widget.Hide"); }
};

/// Takes a second to render, and notes what it is asked to render and release.
class SlowBackground : public Component, public Orvalis::Framework::Screens::Core::IScreenBackground {
public:
    void Init() override {}
    void CleanUp(std::type_index descriptor) override { Note("release " + TypeName(descriptor)); }
    Task<> RenderBackground(std::type_index descriptor) override {
        Note("render " + TypeName(descriptor));
        co_await Delay(1);
    }
    void RenderBackgroundInstant(std::type_index) override {}
};

class Holder : public ScreenHolder {
public:
    bool MayBeEmpty = false;

protected:
    bool CanBeEmpty() const override { return MayBeEmpty; }
    void OnCloseLastScreen() override { Note("last"); }
    void OnTopScreenChanged(OptionalScreenType, OptionalScreenType top) override {
        Note("top " + (top ? TypeName(*top) : "none"));
    }
    void OnScreenClosed(std::type_index closed, OptionalScreenType) override { Note("closed " + TypeName(closed)); }
};

class Templates : public Quenwick::Settings::SettingObject, public IScreenSettingsAssetBundleLoader {
public:
    AssetReference* GetScreenAsset(std::type_index type) override {
        return type == typeid(Unlisted) ? nullptr : &m_References.try_emplace(type, TypeName(type)).first->second;
    }

private:
    std::map<std::type_index, AssetReference> m_References;
};

class Catalogue : public Quenwick::Settings::BaseSettingsManager {
    void OnInitialize() override { ConstructSettings<Templates>("Templates"); }
};

class ScreenHolderTest : public Testing::EngineTest {
protected:
    ScreenHolderTest() {
        Orvalis::Framework::RegisterFrameworkTypes();
        RegisterTypes<Menu, Page, Popup, Prompt, NotingWidget, Holder, Templates, Catalogue>();
        AddAsset("SettingsManager", R"({"type": "Catalogue", "ID": "Catalogue------------A"})");
        AddAsset("Settings/Templates", R"({"type": "Templates", "ID": "Templates------------A"})");
        Catalogue::LoadSetting(0);

        AddScreen("Menu", false);
        AddScreen("Page", false);
        AddScreen("Popup", true);
        AddScreen("Prompt", true);
        const auto canvas = Spawn(R"({"rect": {}, "components": {"Canvas": {},
            "Holder": {"m_ScreenRootTransform": "Screens", "m_InputBlockerRootTransform": "."}}, "children": {
            "Screens": {"rect": {"stretch": 0}, "children": {"Overlay": {"rect": {"stretch": 0},
                "components": {"CanvasGroup": {}, "ScreenLoadingOverlay": {"m_CanvasGroup": "."}}}}},
            "Blocker": {"rect": {}, "components": {"InputBlocker": {}}}}})");
        const auto blocker = canvas->GetComponentInChildren<InputBlocker>();
        blocker->CreateBlocker();
        m_Holder = canvas->GetComponent<Holder>();
        m_Holder->Initialize(nullptr, std::make_shared<ScreenLoaderAssetBundles>(), blocker);
        m_Overlay = canvas->GetComponentInChildren<ScreenLoadingOverlay>();
        m_Holder->SetLoadingOverlay(m_Overlay);

        m_Holder->Show(Menu::ID, true);
        Settle();
    }

    /// The whole screen is its close button.
    static void AddScreen(const std::string& type, bool transparent) {
        AddAsset(type, fmt::format(R"({{"rect": {{"stretch": 0}}, "components": {{"Image": {{}}, "Button": {{}},
            "CloseButtonWidget": {{"m_Button": "."}}, "{}": {{"m_IsTransparentScreen": {}}}}}}})",
                                   type, transparent));
    }

    /// Lets the queue run out, and returns what has been noted.
    std::vector<std::string> Settle() {
        EXPECT_TRUE(RunUntil([&] { return !m_Holder->IsInputBlocked(); }));
        return std::exchange(Global<Script>().Notes, {});
    }

    /// The visible objects under the screen root, in drawing order.
    std::string Picture() const {
        std::string names;
        for (const auto& child : m_Holder->GetScreenRoot()->ChildObjects()) {
            if (child->IsActiveSelf())
                names += (names.empty() ? "" : " ") + child->Name();
        }
        return names;
    }

    void ShowAll() {
        m_Holder->Show(Page::ID, true);
        m_Holder->Show(Popup::ID, true);
        m_Holder->Show(Prompt::ID, "?", true);
        Settle();
    }

    void Click() {
        Input::InjectClick({100, 100});
        Step(3);
    }

    Ref<Holder> m_Holder;
    Ref<ScreenLoadingOverlay> m_Overlay;
};

TEST_F(ScreenHolderTest, OpaqueScreenHidesThoseBelowUntilItCloses) {
    m_Holder->Show(Page::ID, true);
    EXPECT_THAT(Settle(), ElementsAre("Page.Show", "Page.FadeIn", "Menu.Hide", "top Page"));
    EXPECT_EQ(Picture(), "Page");

    const auto menu = m_Holder->GetOnStack<Menu>(false);
    const int updates = menu->Updates;
    Step(3);
    EXPECT_EQ(menu->Updates, updates);
    EXPECT_FALSE(m_Holder->GetOnStack<Menu>(true));

    m_Holder->Close(Page::ID);
    EXPECT_EQ(Picture(), "Menu Page");
    EXPECT_THAT(Settle(),
                ElementsAre("Menu.Show", "Page.FadeOut", "Page.Hide", "Page.CleanUp", "top Menu", "closed Page"));
}

TEST_F(ScreenHolderTest, TransparentScreensKeepTheirOrderWhileAndAfterTheTopCloses) {
    ShowAll();
    EXPECT_EQ(Picture(), "Page Popup Prompt");
    m_Holder->Close(Prompt::ID);
    EXPECT_EQ(Picture(), "Page Popup Prompt");
    Settle();
    EXPECT_EQ(Picture(), "Page Popup");
}

TEST_F(ScreenHolderTest, CloseUntilFadesOnlyTheTopWhenFastAndAsksNobody) {
    Global<Script>().RefuseClose = true;
    const auto fadesAndCloses = [&](bool fast) {
        ShowAll();
        m_Holder->CloseUntil(Page::ID, fast);
        auto notes = Settle();
        std::erase_if(notes,
                      [](const auto& note) { return !note.ends_with("FadeOut") && !note.starts_with("closed"); });
        return notes;
    };
    EXPECT_THAT(fadesAndCloses(true), ElementsAre("closed Popup", "Prompt.FadeOut", "closed Prompt"));
    EXPECT_THAT(fadesAndCloses(false), ElementsAre("Prompt.FadeOut", "closed Prompt", "Popup.FadeOut", "closed Popup"));

    m_Holder->Close(Page::ID);
    EXPECT_THAT(Settle(), IsEmpty());
}

TEST_F(ScreenHolderTest, ShowMovesInsertsOrDoesNothingByWhereTheScreenIs) {
    m_Holder->Show(Prompt::ID, "?", true);
    m_Holder->Show(Popup::ID, false);
    Settle();
    EXPECT_EQ(Picture(), "Menu Popup Prompt");

    m_Holder->Show(Menu::ID, false);
    EXPECT_TRUE(m_Holder->Show(Prompt::ID, "again", true).WaitForShow().IsDone());
    EXPECT_THAT(Settle(), IsEmpty());

    m_Holder->Show(Popup::ID, true);
    m_Holder->Show(Menu::ID, true);
    Settle();
    EXPECT_EQ(Picture(), "Menu Prompt Popup");
    Step(); // for the report of a failure that nobody took
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("You are showing first screen again!! this is not allowed!!!")));
}

TEST_F(ScreenHolderTest, EscapeClosesTheTopButNotTheLastScreen) {
    const auto escape = [&] {
        Input::InjectKeyStroke(Key::Escape);
        Step(2);
    };
    m_Holder->Show(Popup::ID, true);
    escape();
    Settle();
    EXPECT_EQ(Picture(), "Menu Popup");

    escape();
    EXPECT_THAT(Settle(), Contains("closed Popup"));
    escape();
    EXPECT_THAT(Settle(), ElementsAre("last"));

    m_Holder->MayBeEmpty = true;
    escape();
    EXPECT_THAT(Settle(), Contains("top none"));
    EXPECT_FALSE(m_Holder->GetTopOnStack());
    m_Holder->Show(Page::ID, false);
    EXPECT_THAT(Settle(), Contains("top Page"));
}

TEST_F(ScreenHolderTest, ClickIsSwallowedDuringAFadeAndCallerReadsTheResultAfterTheHiding) {
    const auto hidden = m_Holder->Show(Prompt::ID, "Sure?", true).WaitForHide();
    ASSERT_TRUE(RunUntil([&] { return Picture().ends_with("Prompt"); }));
    Click();
    RunFor(1);
    EXPECT_FALSE(hidden.IsDone());

    Click();
    EXPECT_EQ(Await(hidden)->Question, "Sure?");
}

TEST_F(ScreenHolderTest, BrokenScreenFailsItsWaitsAndTheQueueGoesOn) {
    for (const char* note : {"Page.Show", "Page.FadeIn", "Page.FadeOut", "Page.Hide"}) {
        Global<Script>().FailingNote = note;
        const auto hidden = m_Holder->Show(Page::ID, true).WaitForHide();
        m_Holder->Close(Page::ID);
        m_Holder->Show(Popup::ID, true);
        EXPECT_THROW(Await(hidden), std::runtime_error) << note;
        Settle();
        EXPECT_EQ(Picture(), "Menu Popup");
        // The failure was the caller's to report.
        EXPECT_THAT(TakeErrors(), Not(Contains(HasSubstr(std::string(kUnobservedException))))) << note;
        Click();
        Settle();
    }

    // One that nobody waits for is reported by the holder, in the next frame.
    Global<Script>().FailingNote = "Page.Show";
    m_Holder->Show(Page::ID, true);
    Settle();
    Step();
    EXPECT_THAT(TakeErrors(), Contains("Unobserved exception: broken Page.Show"));
    Global<Script>().FailingNote.clear();

    EXPECT_THAT([&] { Await(m_Holder->Show(Unlisted::ID, true).WaitForShow()); },
                ThrowsMessage<std::runtime_error>(HasSubstr("no template for")));
    EXPECT_EQ(Picture(), "Menu");

    const Orvalis::Framework::Screens::Core::ScreenId<Prompt> withoutArgument;
    EXPECT_THROW(Await(m_Holder->Show(withoutArgument, true).WaitForShow()), std::invalid_argument);
    EXPECT_EQ(Picture(), "Menu");
    Step();
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(ScreenHolderTest, WidgetMadeAtRunTimeIsSetUpAtOnceAndLeftAloneOnceDestroyed) {
    const auto menu = m_Holder->GetOnStack<Menu>(true);
    const auto original = Spawn(R"({"components": {"NotingWidget": {}}})")->GetComponent<NotingWidget>();
    const auto widget = menu->Provider()->InstantiateWidget(original, menu->GetTransform());
    Step();
    EXPECT_THAT(Settle(), ElementsAre("Widget.Setup", "Widget.Update"));

    DestroyImmediate(widget->GetGameObject());
    m_Holder->Show(Page::ID, true);
    EXPECT_THAT(Settle(), testing::Not(Contains(testing::StartsWith("Widget"))));
}

TEST_F(ScreenHolderTest, OverlayHiddenBeforeItsBackgroundIsReadyStaysAwayAndReleasesIt) {
    m_Overlay->GetGameObject()->AddComponent<SlowBackground>();
    m_Holder->SetLoadingOverlay(m_Overlay);
    m_Holder->Show(Page::ID, true);
    EXPECT_THAT(Settle(),
                ElementsAre("render Page", "Page.Show", "Page.FadeIn", "release Page", "Menu.Hide", "top Page"));

    bool appeared = false;
    RunUntil(
        [&] {
            appeared = appeared || m_Overlay->GetGameObject()->IsActiveSelf();
            return false;
        },
        1.5);
    EXPECT_FALSE(appeared);
    EXPECT_THAT(Settle(), ElementsAre("release Page"));
}

TEST_F(ScreenHolderTest, HolderDestroyedDuringAFadeEndsQuietly) {
    m_Holder->Show(Page::ID, true);
    RunFor(kFadeTime / 2);
    Destroy(m_Holder->GetGameObject());
    RunFor(1);
}

} // namespace
