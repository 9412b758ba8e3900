// The debug overlays: the controller's six groups, the read-out's figures and the taps that
// move both overlays from side to side.

#include <gtest/gtest.h>

#include <string>

#include "diagnostics/debug_controller.hpp"
#include "diagnostics/debug_fps.hpp"
#include "diagnostics/debug_screen.hpp"
#include "diagnostics_fixture.hpp"
#include "host/core/input.hpp"
#include "host/ui/button.hpp"
#include "host/ui/image.hpp"
#include "host/ui/layout_system.hpp"
#include "host/ui/text.hpp"
#include "platform/headless/approximate_text_measurer.hpp"

namespace hs::test {
namespace {

using Anchor = DebugController::AnchorType;

// Adds shortcuts for reaching an overlay through its label; the fixtures below share the
// controller, read-out and log that BuildOverlays creates.
class DebugOverlaysTest : public DiagnosticsTest {
 protected:
  RectTransform& RectOf(Text* label) { return *RectTransform::Of(label->Object()); }
  // Presses the button on the label's own object directly, so no pointer event or hit test is
  // involved.
  void Tap(Text* label) { label->Object().GetComponent<Button>()->Press(); }
};

TEST_F(DebugOverlaysTest, TheControllerBuildsSixInactiveGroupsAtTheCornersAndEdgeCentres) {
  // Built without the read-out and the log, so nothing has been placed and the groups are still
  // inactive.
  BuildOverlays({}, false, false);
  // One point serves as both anchors and the pivot, with y counting upwards: {1, 0} is the bottom
  // right. A group therefore stays fixed at its corner or edge and grows inwards.
  const struct {
    Anchor anchor;
    const char* name;
    Vector2 point;
  } groups[] = {{Anchor::TopLeft, "Top Left", {0, 1}},       {Anchor::TopCenter, "Top Center", {0.5f, 1}},
                {Anchor::TopRight, "Top Right", {1, 1}},     {Anchor::BottomLeft, "Bottom Left", {0, 0}},
                {Anchor::BottomCenter, "Bottom Center", {0.5f, 0}},
                {Anchor::BottomRight, "Bottom Right", {1, 0}}};
  RectTransform& root = *controller->Root();
  // Anchors at opposite corners with no size delta make the root fill its parent, which is what
  // puts the groups at the screen's edges.
  EXPECT_EQ(root.AnchorMin(), (Vector2{0, 0}));
  EXPECT_EQ(root.AnchorMax(), (Vector2{1, 1}));
  EXPECT_EQ(root.SizeDelta(), (Vector2{0, 0}));
  ASSERT_EQ(root.Object().ChildCount(), 6);
  for (int i = 0; i < 6; ++i) {
    SceneObject* group = controller->Group(groups[i].anchor);
    ASSERT_NE(group, nullptr);
    // Other tests here cast 0 to 5 to an anchor, so the enum order and the child order have to
    // agree.
    EXPECT_EQ(root.Object().GetChild(i), group) << "in the order of the anchors";
    EXPECT_EQ(group->Name(), groups[i].name);
    const RectTransform& rect = *RectTransform::Of(*group);
    EXPECT_EQ(rect.AnchorMin(), groups[i].point);
    EXPECT_EQ(rect.AnchorMax(), groups[i].point);
    EXPECT_EQ(rect.Pivot(), groups[i].point);
    EXPECT_FALSE(group->ActiveSelf());
    const Image& background = *controller->GroupBackground(groups[i].anchor);
    EXPECT_EQ(background.GetColor(), (Color{0, 0, 0, 0.35f}));
    EXPECT_TRUE(background.Enabled());
  }
  // One past the last anchor: an unknown value gives null instead of a neighbouring group.
  EXPECT_EQ(controller->Group(static_cast<Anchor>(6)), nullptr);
}

TEST_F(DebugOverlaysTest, WithoutBackgroundsTheGroupsDrawNone) {
  // The alpha is set as well, to show that the switch wins over it; the images still exist but are
  // disabled.
  BuildOverlays({.displayBackgrounds = false, .backgroundAlpha = 0.8f}, false, false);
  for (int i = 0; i < 6; ++i) {
    EXPECT_FALSE(controller->GroupBackground(static_cast<Anchor>(i))->Enabled());
  }
}

TEST_F(DebugOverlaysTest, PlacingAnOverlayShowsItsGroupAndHidesTheOnesLeftEmpty) {
  BuildOverlays({}, false, false);
  // The item starts beside the root, outside the groups, so the first placement has to reparent
  // it.
  RectTransform& item = RectTransform::Create(*controller->Root()->Object().Parent(), "Item", {});
  Text& text = item.Object().AddComponent<Text>();
  const struct {
    Anchor anchor;
    TextAlignment alignment;
  } cases[] = {{Anchor::TopLeft, TextAlignment::UpperLeft},
               {Anchor::TopCenter, TextAlignment::UpperRight},
               {Anchor::TopRight, TextAlignment::UpperRight},
               {Anchor::BottomLeft, TextAlignment::UpperLeft},
               {Anchor::BottomCenter, TextAlignment::UpperLeft},
               {Anchor::BottomRight, TextAlignment::UpperRight}};
  // The same item goes through the cases in turn, so each placement after the first also empties
  // the previous group, which must then hide.
  for (const auto& c : cases) {
    controller->SetAnchorPosition(c.anchor, item, text);
    EXPECT_EQ(item.Object().Parent(), controller->Group(c.anchor));
    EXPECT_EQ(text.Alignment(), c.alignment);
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(controller->Group(static_cast<Anchor>(i))->ActiveSelf(), static_cast<Anchor>(i) == c.anchor);
    }
  }
  // A position outside the six leaves the item where it is and only tidies up.
  controller->SetAnchorPosition(static_cast<Anchor>(9), item);
  // Bottom Right was the last valid case, so the item is still there and keeps that group visible.
  EXPECT_EQ(item.Object().Parent(), controller->Group(Anchor::BottomRight));
  EXPECT_TRUE(controller->Group(Anchor::BottomRight)->ActiveSelf());
}

TEST_F(DebugOverlaysTest, ATapMovesAnOverlayToTheOtherSideOnTheNextFrame) {
  BuildOverlays();
  Text* fps = readOut->Label();
  ASSERT_NE(fps, nullptr);
  EXPECT_EQ(GroupOf(RectOf(fps)).Name(), "Top Left");
  Tap(fps);
  EXPECT_EQ(GroupOf(RectOf(fps)).Name(), "Top Left") << "not before the next frame";
  runner.Step();
  EXPECT_EQ(GroupOf(RectOf(fps)).Name(), "Top Right");
  EXPECT_TRUE(controller->Group(Anchor::TopLeft)->ActiveSelf()) << "the log is still there";
  Tap(fps);
  runner.Step();
  EXPECT_EQ(GroupOf(RectOf(fps)).Name(), "Top Left");

  Text* logLabel = onScreen->Label();
  // Corners swap left and right, while a centre anchor is its own opposite, so a tap there leaves
  // the log where it was.
  for (Anchor from : {Anchor::TopLeft, Anchor::BottomLeft, Anchor::BottomRight, Anchor::TopCenter,
                      Anchor::BottomCenter}) {
    onScreen->SetAnchor(from);
    // A new anchor also takes effect on a frame, so the move has to finish before the tap.
    runner.Step();
    Tap(logLabel);
    runner.Step();
    EXPECT_EQ(onScreen->Anchor(), DebugController::Opposite(from));
    EXPECT_EQ(&GroupOf(RectOf(logLabel)), controller->Group(DebugController::Opposite(from)));
  }
  EXPECT_EQ(DebugController::Opposite(Anchor::TopCenter), Anchor::TopCenter);
  EXPECT_EQ(DebugController::Opposite(Anchor::BottomCenter), Anchor::BottomCenter);
}

TEST_F(DebugOverlaysTest, TheReadOutSitsNearestTheScreensEdgeAndTheLogInside) {
  BuildOverlays();
  Text* fps = readOut->Label();
  Text* logLabel = onScreen->Label();
  SceneObject& top = *controller->Group(Anchor::TopLeft);
  ASSERT_EQ(top.ChildCount(), 2);
  // Children run from top to bottom, so being nearest the edge means first child in a top group
  // and last child in a bottom one.
  EXPECT_EQ(top.GetChild(0), &fps->Object()) << "top: the read-out above the log";
  EXPECT_EQ(top.GetChild(1), &logLabel->Object());
  readOut->SetAnchor(Anchor::BottomLeft);
  onScreen->SetAnchor(Anchor::BottomLeft);
  runner.Step();
  SceneObject& bottom = *controller->Group(Anchor::BottomLeft);
  ASSERT_EQ(bottom.ChildCount(), 2);
  EXPECT_EQ(bottom.GetChild(0), &logLabel->Object()) << "bottom: the read-out below the log";
  EXPECT_EQ(bottom.GetChild(1), &fps->Object());
  // Both overlays have left, so the old group has nothing to show.
  EXPECT_FALSE(top.ActiveSelf());
}

TEST_F(DebugOverlaysTest, F3ShowsAndHidesTheDebugCanvas) {
  BuildOverlays();
  SceneObject& canvas = controller->DebugCanvas()->Object();
  // Down and up get a frame each, so the next press is a fresh key-down and not a key still held.
  const auto press = [&] {
    engine.PushInput(InputEvent::Key({.key = KeyCode::F3, .down = true}));
    runner.Step();
    engine.PushInput(InputEvent::Key({.key = KeyCode::F3, .down = false}));
    runner.Step();
  };
  press();
  EXPECT_FALSE(canvas.ActiveSelf());
  // This press arrives while the canvas is inactive, so handling F3 must not depend on the canvas
  // being shown.
  press();
  EXPECT_TRUE(canvas.ActiveSelf());
}

class DebugFpsTest : public DebugOverlaysTest {
 protected:
  // With no fixed step, the seconds given to Step become the frame time, which these tests use to
  // set the frame rate.
  void SetUp() override { engine.SetFixedStep(0.0); }
};

TEST_F(DebugFpsTest, SixtyFramesOverOnePointOhTwoSecondsReadFiftyNineAtSeventeenMs) {
  BuildOverlays();
  for (int i = 0; i < 59; ++i) runner.Step(1.0 / 60.0);
  EXPECT_EQ(readOut->ReadOut(), "") << "no refresh before more than a second has passed";
  // The 59 frames above take 0.983 s; this longer one brings the total to 1.02 s, past the refresh
  // interval, with 60 frames counted.
  runner.Step(1.02 - 59.0 / 60.0);
  // 60 frames in 1.02 s is 58.8 per second, shown rounded as 59 and cut to 58 for the average. 17
  // MS is 1020 / 60, and 17.24 is 1000 / 58.
  EXPECT_EQ(readOut->ReadOut(),
            "<b><#5BF96FFF>FPS: 59 [17 MS]\n<#5BF96FFF>AVG: 58 [17.24 MS]\n"
            "<#5BF96FFF>MEM TOTAL: 20 MB\n<#5BF96FFF>MEM ALLOC: 10 MB\n"
            "<#C3C3C3FF><size=4.5></b>");
  EXPECT_EQ(readOut->Label()->GetText(), readOut->ReadOut());
  const std::string shown = readOut->ReadOut();
  // Half a second more, too short for another refresh.
  for (int i = 0; i < 30; ++i) runner.Step(1.0 / 60.0);
  EXPECT_EQ(readOut->ReadOut(), shown) << "the text holds between refreshes";
}

TEST_F(DebugFpsTest, FrameRatesAndMemoryPickTheirColours) {
  struct Case {
    double frameSeconds;
    std::int64_t reservedMb;
    const char* fpsColor;
    const char* memColor;
  };
  // The rates 60 and 40 read green, 20 and 12 yellow, 5 red; 20 MB reads green, 25 and 30 yellow,
  // 50 and 60 red. The case of 40 frames per second with 50 MB shows that the two colours are
  // picked separately.
  const Case cases[] = {
      {1.0 / 60, 20, "<#5BF96FFF>", "<#5BF96FFF>"},  {1.0 / 20, 30, "<#ECE058FF>", "<#ECE058FF>"},
      {1.0 / 5, 60, "<#F95B5BFF>", "<#F95B5BFF>"},   {1.0 / 40, 50, "<#5BF96FFF>", "<#F95B5BFF>"},
      {1.0 / 12, 25, "<#ECE058FF>", "<#ECE058FF>"},
  };
  BuildOverlays();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reservedMb);
    device.Facts().memory.reservedBytes = c.reservedMb * 1024 * 1024;
    // Steps until the text changes, because a refresh needs more than a second whatever the frame
    // length. The loop ends because neighbouring cases differ in reserved memory, so the new text
    // cannot equal the old.
    const std::string before = readOut->ReadOut();
    while (readOut->ReadOut() == before) runner.Step(c.frameSeconds);
    const std::string& text = readOut->ReadOut();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(text.rfind(std::string("<b>") + c.fpsColor + "FPS: ", 0), 0u) << text;
    EXPECT_NE(text.find(std::string(c.memColor) + "MEM TOTAL: " + std::to_string(c.reservedMb) + " MB"),
              std::string::npos)
        << text;
  }
}

TEST_F(DebugFpsTest, EveryDeviceLineReadsTheDeviceFacts) {
  DebugFPS::Config all;
  // Frame and memory figures are off, so the text holds nothing but the device lines.
  all.fpsData = all.memory = false;
  all.platform = all.cpuModel = all.gpuModel = all.gpuApi = all.gpuSpec = all.ramSize =
      all.screenData = all.deviceModel = true;
  device.Facts().graphics.shaderLevel = 45;
  device.Facts().graphics.memoryMb = 2048;
  BuildOverlays({}, true, false, all);
  // A single frame of 1.5 s is enough to trigger the refresh.
  runner.Step(1.5);
  EXPECT_EQ(readOut->ReadOut(),
            "<b><#C3C3C3FF><size=4.5>"
            "OS: Headless [OtherPlatform]\n"
            "CPU: Headless CPU [2 cores]\n"
            "GPU: Headless Renderer\n"
            "GPU: 1.0 [None]\n"
            "GPU: SM: 4.5, VRAM: 2048 MB\n"
            "RAM: 4096 MB\n"
            "SCR: 1280x720@60Hz [window size: 1280x720, DPI: 160]\n"
            "Model: Headless Device\n"
            "</b>");
  // Unknown facts are treated in two ways: a shader level or video memory that cannot be shown
  // reads N/A within its line, while a system memory of 0 drops the RAM line altogether.
  device.Facts().graphics = {.shaderLevel = 100, .memoryMb = 0};
  device.Facts().systemMemoryMb = 0;
  runner.Step(1.5);
  EXPECT_NE(readOut->ReadOut().find("GPU: SM: N/A, VRAM: N/A\n"), std::string::npos);
  EXPECT_EQ(readOut->ReadOut().find("\nRAM: "), std::string::npos);
}

// The tens digit is the major version and the units digit the minor, so 45 reads 4.5. Levels with
// one or three digits do not fit that form and read N/A.
TEST(DebugFpsShaderLevel, TwoDigitLevelsReadAsMajorDotMinor) {
  EXPECT_EQ(DebugFPS::ShaderLevelText(45), "4.5");
  EXPECT_EQ(DebugFPS::ShaderLevelText(35), "3.5");
  EXPECT_EQ(DebugFPS::ShaderLevelText(10), "1.0");
  EXPECT_EQ(DebugFPS::ShaderLevelText(100), "N/A");
  EXPECT_EQ(DebugFPS::ShaderLevelText(5), "N/A");
  EXPECT_EQ(DebugFPS::ShaderLevelText(0), "N/A");
}

TEST_F(DebugOverlaysTest, AGroupGrowsWithItsOverlaysAroundTheirText) {
  // Declared before the layout system, which holds a pointer to it, so that it is destroyed later.
  ApproximateTextMeasurer measurer;
  LayoutSystem layout(engine, &measurer);
  BuildOverlays();
  // Moves the read-out away, leaving the log alone in Top Left to decide that group's size.
  readOut->SetAnchor(Anchor::BottomRight);
  runner.Step();
  const RectTransform& group = *RectTransform::Of(*controller->Group(Anchor::TopLeft));
  onScreen->LogException("short");
  runner.Step();
  const Vector2 one = group.Size();
  const float lineHeight = 6.0f * ApproximateTextMeasurer::kLineHeight;
  // The text is 6 units high with a margin of 2 on either side; the width comes from the same
  // measurer the layout uses, so the two must agree.
  EXPECT_NEAR(one.x, 2 + measurer.Width("short", 6.0f, false) + 2, 0.01f);
  EXPECT_GE(one.y, 2 + lineHeight + 2 - 0.01f);
  onScreen->LogException("a much longer line than the first");
  runner.Step();
  EXPECT_GT(group.Size().x, one.x);
  // The second entry adds exactly one line: the group widens for the longer text instead of
  // wrapping it.
  EXPECT_NEAR(group.Size().y - one.y, lineHeight, 0.01f);
  // The read-out in its own group, nearest the bottom edge: its group hugs the screen's corner.
  const RectTransform& corner = *RectTransform::Of(*controller->Group(Anchor::BottomRight));
  EXPECT_EQ(corner.Pivot(), (Vector2{1, 0}));
  EXPECT_EQ(corner.AnchoredPosition(), (Vector2{0, 0}));
}

TEST_F(DebugOverlaysTest, TheLogShowsItsEntriesOnItsLabel) {
  BuildOverlays();
  onScreen->LogException("thrown");
  // An entry carries its own colour tags and line break, so the label's text is the entries joined
  // as they are.
  EXPECT_EQ(onScreen->Label()->GetText(), "<#E35BF9FF>thrown</color>\n");
}

}  // namespace
}  // namespace hs::test
