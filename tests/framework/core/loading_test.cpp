/*
 * Checks loading through asset references: when a shared handle is released, whether a load
 * survives its reference, and what is logged on failure. The fixture adds two assets, of which
 * Crate has the component on its root and Cart only on a child.
 */
#include "framework/core/loading/asset_load_extensions.h"
#include "support/engine_test.h"

#include <memory>
#include <stdexcept>

using namespace Engine;
using namespace Quenwick::Game::Utils::AssetLoadExtensions;
using testing::ElementsAre;
using Utils::AssetReferenceAuto;

struct Crate : Component {};

namespace {

class LoadingTest : public Testing::EngineTest {
protected:
    LoadingTest() {
        RegisterTypes<Crate>();
        AddAsset("Crate", R"({"components": {"Crate": {}}})");
        AddAsset("Cart", R"({"children": {"Load": {"include": "Crate"}}})");
    }
};

TEST_F(LoadingTest, LoadsShareAHandleThatTheLastUserReleases) {
    AssetReferenceAuto reference("Crate");
    const auto first = LoadGameObjectWithComponent<Crate>(reference);
    const auto handle = reference.Handle();
    // Started before the first load is awaited, so it joins a handle that may still be loading;
    // both loads yield the same component.
    const auto second = LoadGameObjectWithComponent<Crate>(reference);
    EXPECT_TRUE(Await(first));
    EXPECT_EQ(Await(second), first.Result());

    reference.UnloadAsset();
    // Two loads need two unloads: the first leaves the handle in place, the second clears it, and
    // the reference can then load afresh.
    EXPECT_EQ(reference.Handle(), handle);
    reference.UnloadAsset();
    EXPECT_EQ(reference.Handle(), nullptr);
    EXPECT_TRUE(Await(LoadGameObjectWithComponent<Crate>(reference)));
}

TEST_F(LoadingTest, AHandleThatSomebodyElseStartedIsNotReleased) {
    AssetReferenceAuto reference("Crate");
    // This direct call starts the handle, so the later LoadObject only borrows it and its unload
    // must leave it alone.
    reference.LoadAsync();
    Await(LoadObject<GameObject>(reference));
    reference.UnloadAsset();
    EXPECT_NE(reference.Handle(), nullptr);
}

TEST_F(LoadingTest, ALoadMayOutliveItsReference) {
    auto reference = std::make_unique<AssetReferenceAuto>("Crate");
    const auto load = LoadGameObjectWithComponent<Crate>(*reference);
    // The load has not been awaited yet, so it must finish without touching the destroyed
    // reference.
    reference.reset();
    EXPECT_TRUE(Await(load));
}

TEST_F(LoadingTest, WhatIsMissingIsLogged) {
    AssetReference missing("Nothing");
    EXPECT_THROW(Await(LoadGameObjectWithComponent<Crate>(missing)), std::runtime_error);
    EXPECT_THAT(TakeErrors(), ElementsAre("GameObject reference doesn't have data for type Crate",
                                          "GameObject loading Failed for type Crate"));

    // LoadObject returns an empty result for a missing asset, where the component loader above
    // throws.
    EXPECT_FALSE(Await(LoadObject<Crate>(missing)));
    EXPECT_THAT(TakeErrors(), ElementsAre("Object reference doesn't have data for Crate",
                                          "Object loading Failed for Crate", "Object doesn't have component Crate"));

    AssetReference cart("Cart");
    // The asset itself loads, but the component is looked for on the root and not among the
    // children.
    EXPECT_FALSE(Await(LoadGameObjectWithComponent<Crate>(cart)));
    EXPECT_THAT(TakeErrors(), ElementsAre("GameObject doesn't have component Crate"));
}

} // namespace
