/*
 * Checks how injected input events are spread over frames. Events wait in order until a Step takes
 * them. A press and a release of the same button, key or finger are seen in different frames even
 * if both came before one Step, while different keys or fingers can share a frame. Repeats of a
 * held key must not build up a backlog.
 */
#include "engine/input/input.h"
#include "support/engine_test.h"

#include <string>

using namespace Engine;

namespace {

using InputTest = Testing::EngineTest;

TEST_F(InputTest, AFlickWithinOneFrameIsAPressAtItsStartThenAReleaseAtItsEnd) {
    Input::Inject(PointerButtonEvent{{10, 20}, true});
    Input::Inject(PointerMoveEvent{{50, 20}});
    Input::Inject(PointerButtonEvent{{90, 20}, false});
    // This move must not shift the place where the release is seen, so it waits for a third frame.
    Input::Inject(PointerMoveEvent{{300, 20}});

    Step();
    EXPECT_TRUE(Input::PointerDown() && Input::PointerHeld() && !Input::PointerUp());
    EXPECT_EQ(Input::PointerPosition(), Vector2(10, 20));
    Step();
    EXPECT_TRUE(Input::PointerUp() && !Input::PointerHeld() && !Input::PointerDown());
    EXPECT_EQ(Input::PointerPosition(), Vector2(90, 20));
    Step();
    EXPECT_FALSE(Input::PointerUp());
    EXPECT_EQ(Input::PointerPosition(), Vector2(300, 20));
}

TEST_F(InputTest, KeysGoDownTogetherAndRepeatWithoutGoingDownAgain) {
    Input::Inject(KeyEvent{Key::A, true});
    Input::InjectKeyStroke(Key::Escape);
    Step();
    EXPECT_TRUE(Input::KeyDown(Key::A) && Input::KeyDown(Key::Escape));

    // A second press with no release between is a repeat: the key counts as typed but not as gone
    // down.
    Input::Inject(KeyEvent{Key::A, true});
    Step();
    EXPECT_TRUE(Input::KeyHeld(Key::A) && Input::KeyTyped(Key::A) && !Input::KeyDown(Key::A));
    EXPECT_FALSE(Input::KeyHeld(Key::Escape));
    Step();
    EXPECT_TRUE(Input::KeyHeld(Key::A) && !Input::KeyTyped(Key::A));
}

TEST_F(InputTest, RepeatsThatComeFasterThanFramesDoNotDelayTheRelease) {
    // Thirty repeats arrive in ten frames. If a frame took only one, twenty would still stand
    // before the release and A would stay held.
    for (int frame = 0; frame < 10; ++frame) {
        for (int repeat = 0; repeat < 3; ++repeat) {
            Input::Inject(KeyEvent{Key::A, true});
            Input::Inject(TextEvent{"a"});
        }
        Step();
    }
    Input::Inject(KeyEvent{Key::A, false});
    Step();
    EXPECT_FALSE(Input::KeyHeld(Key::A));
}

TEST_F(InputTest, FastTypingKeepsItsOrderAndEveryBackspace) {
    Input::Inject(TextEvent{"abc"});
    Input::InjectKeyStroke(Key::Backspace);
    Input::InjectKeyStroke(Key::Backspace);
    Input::Inject(TextEvent{"d"});

    std::string text;
    for (int frame = 0; frame < 8; ++frame) {
        Step();
        // The backspace is applied before the frame's text, so a frame must not join text with a
        // backspace that came after it. The text goes abc, ab, a, ad, and eight frames leave room
        // for the events to spread out.
        if (Input::KeyTyped(Key::Backspace) && !text.empty())
            text.pop_back();
        text += Input::TypedText();
    }
    EXPECT_EQ(text, "ad");
}

TEST_F(InputTest, ATwoFingerTapIsSeenForOneFrame) {
    // Both fingers go down and up before a single Step, so the releases have to be held back for a
    // frame or the tap would not be seen.
    for (const bool pressed : {true, false}) {
        Input::Inject(TouchEvent{7, {10, 950}, pressed});
        Input::Inject(TouchEvent{8, {530, 950}, pressed});
    }
    Step();
    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_EQ(Input::Touches()[1].Position, Vector2(530, 950));
    Step();
    EXPECT_TRUE(Input::Touches().empty());
}

} // namespace
