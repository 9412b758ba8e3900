/*
 * Checks the list that collects a frame's drawing: sprites and world text go into world items,
 * while images, labels and solid rects go into canvas items. Each item records the index of the
 * clip that was open when it was added, and both kinds share one clip table. Label text is copied
 * into storage that the list owns, and labels refer to ranges of runs. The later tests cover reuse
 * after Clear, adding entries taken from the list itself, and filling items in place.
 */
#include <gtest/gtest.h>

#include <vector>

#include "host/services/draw_list.hpp"

namespace hs {
namespace {

TEST(DrawList, TextIsCopiedIntoTheArenaNulTerminatedAndClipsNestByIntersection) {
  DrawList list;
  std::vector<RichTextRun> runs;
  {
    const std::string source = "<b>Score</b> 12";
    RichText::Parse(source, {.size = 24}, runs);
    list.PushClip({0, 0, 100, 100});
    // The second clip spans 50 to 150 on both axes and is cut by the first at 100, so the
    // effective clip is {50, 50, 50, 50}.
    list.PushClip({50, 50, 100, 100});
    list.AddText({10, 10, 200, 30}, {}, runs);
    list.PopClip();
    list.AddSolidRect({0, 0, 5, 5}, Color::Black());
    list.PopClip();
    list.PopClip();  // unbalanced: ignored
    list.AddSolidRect({0, 0, 5, 5}, Color::Black());
  }  // the source string is gone; the list keeps its own copy
  const TextLabel& label = list.Texts()[0];
  const auto labelRuns = list.RunsOf(label);
  ASSERT_EQ(labelRuns.size(), 2u);
  EXPECT_EQ(list.TextOf(labelRuns[0]), "Score");
  EXPECT_TRUE(labelRuns[0].bold);
  EXPECT_EQ(list.TextOf(labelRuns[1]), " 12");
  // The view " 12" has three characters, so index 3 lies just past its end and must hold the
  // terminator that C-style text functions need.
  EXPECT_EQ(list.TextOf(labelRuns[1]).data()[3], '\0');

  const auto items = list.CanvasItems();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(list.Clips()[static_cast<std::size_t>(items[0].clip)], (DrawRect{50, 50, 50, 50}));
  EXPECT_EQ(list.Clips()[static_cast<std::size_t>(items[1].clip)], (DrawRect{0, 0, 100, 100}));
  // The extra PopClip left the clip stack empty instead of disturbing it, so the last rect is
  // unclipped.
  EXPECT_EQ(items[2].clip, kNoClip);
}

TEST(DrawList, WorldItemsCarryThePushedClipAndARepeatedRectSharesItsEntry) {
  DrawList list;
  list.AddSprite({.sprite = 1});
  list.PushClip({0, 100, 960, 540});
  // NewSprite takes the clip at the moment of the call, as AddSprite does, even though the
  // sprite's fields are filled in afterwards.
  list.NewSprite(0, 0).sprite = 2;
  list.AddWorldText({}, {}, {});
  list.PopClip();
  list.PushClip({0, 100, 960, 540});  // the same rect again: one entry
  list.AddSprite({.sprite = 3});
  list.NewImage();
  list.PopClip();
  const auto items = list.WorldItems();
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0].clip, kNoClip);
  EXPECT_EQ(list.ClipRect(items[0].clip), nullptr);
  ASSERT_NE(list.ClipRect(items[1].clip), nullptr);
  EXPECT_EQ(*list.ClipRect(items[1].clip), (DrawRect{0, 100, 960, 540}));
  EXPECT_EQ(items[2].clip, items[1].clip);
  EXPECT_EQ(items[3].clip, items[1].clip);
  // The image is a canvas item, yet it has the same clip index as the world items, because equal
  // rects share one entry whichever kind of item uses them.
  EXPECT_EQ(list.CanvasItems()[0].clip, items[1].clip);
  EXPECT_EQ(list.Clips().size(), 1u);
  EXPECT_EQ(list.CurrentClip(), kNoClip);
}

TEST(DrawList, WorldRectsMapToScreenPixelsAsTheCameraShowsThem) {
  // Half-height 5 on a 640-pixel-tall screen: 64 pixels per unit, the centre in the middle.
  const CameraView camera{.center = {1, -1}, .halfHeight = 5};
  EXPECT_EQ(camera.PixelsPerUnit(640), 64.0f);
  // The rect starts at the camera centre, so it lands on the middle of the screen at (480, 320),
  // and 2 by 0.5 units become 128 by 32 pixels.
  EXPECT_EQ(camera.WorldToScreen({1, -1, 2, 0.5f}, {960, 640}), (DrawRect{480, 320, 128, 32}));
  // One unit left of the centre gives 480 - 64 = 416, and five units below it gives 320 - 5 * 64 =
  // 0. Screen y therefore grows upwards from the bottom edge.
  EXPECT_EQ(camera.WorldToScreen({0, -6, 1, 1}, {960, 640}), (DrawRect{416, 0, 64, 64}));
  // A degenerate half-height reads as 5, as the renderer does.
  EXPECT_EQ((CameraView{.halfHeight = 0}).PixelsPerUnit(640), 64.0f);
}

TEST(DrawList, WorldItemsCarryTheirSortingKeysAndClearKeepsCapacity) {
  DrawList list;
  list.AddSprite({.sprite = 3, .sortingLayer = 2, .orderInLayer = -1});
  list.AddWorldText({.sortingLayer = 1, .orderInLayer = 4}, {}, {});
  ASSERT_EQ(list.WorldItems().size(), 2u);
  EXPECT_EQ(list.WorldItems()[0].kind, WorldItemKind::Sprite);
  EXPECT_EQ(list.WorldItems()[0].sortingLayer, 2);
  EXPECT_EQ(list.WorldItems()[1].kind, WorldItemKind::Text);
  EXPECT_EQ(list.WorldItems()[1].orderInLayer, 4);
  // The address is kept to show that Clear empties the items without giving up their buffer: the
  // sprite added afterwards must land in the same memory.
  const auto* before = list.WorldItems().data();
  list.Clear();
  EXPECT_TRUE(list.WorldItems().empty());
  list.AddSprite({});
  EXPECT_EQ(list.WorldItems().data(), before);
}

// Adding an item the list already holds must copy it before the buffer can move.
TEST(DrawList, ReAddingOwnItemsSurvivesTheBufferGrowing) {
  DrawList list;
  list.AddSprite({.sprite = 7, .position = {1.5f, -2.0f}, .sortingLayer = 3});
  list.AddImage({.sprite = 5, .rect = {1, 2, 3, 4}});
  for (int i = 0; i < 100; ++i) {
    list.AddSprite(list.Sprites()[0]);
    list.AddImage(list.Images()[0]);
  }
  for (const WorldSprite& s : list.Sprites()) {
    EXPECT_EQ(s.sprite, 7);
    EXPECT_EQ(s.position.y, -2.0f);
  }
  // Images do not create world items, so each entry here comes from a sprite and must repeat the
  // layer of the first one.
  for (const WorldItem& item : list.WorldItems()) EXPECT_EQ(item.sortingLayer, 3);
  for (const CanvasImage& image : list.Images()) EXPECT_EQ(image.rect, (DrawRect{1, 2, 3, 4}));
}

TEST(DrawList, ALabelAddedAgainFromTheListsOwnTextKeepsItsText) {
  DrawList list;
  std::vector<RichTextRun> runs;
  RichText::Parse("<b>Score</b> 12", {.size = 24}, runs);
  list.AddText({}, {}, runs);
  for (int i = 0; i < 50; ++i) {
    std::vector<RichTextRun> again;
    for (const TextRun& run : list.RunsOf(list.Texts().back())) {
      // The new runs view text inside the list's own arena. AddText must still read it correctly
      // if the arena has to grow while the copy is being made.
      again.push_back({.text = list.TextOf(run), .color = run.color, .size = run.size});
    }
    list.AddText({}, {}, again);
  }
  for (const TextLabel& label : list.Texts()) {
    const auto labelRuns = list.RunsOf(label);
    ASSERT_EQ(labelRuns.size(), 2u);
    EXPECT_EQ(list.TextOf(labelRuns[0]), "Score");
    // EXPECT_STREQ reads up to the NUL, so this also proves that each copied text is terminated
    // right after " 12".
    EXPECT_STREQ(list.TextOf(labelRuns[1]).data(), " 12");
  }
}

TEST(DrawList, ItemsFilledInPlaceKeepTheirKeysAndEditedRunsStayInTheirLabel) {
  DrawList list;
  list.PushClip({0, 0, 10, 10});
  // The clip is recorded when the image is created, so popping it afterwards does not change the
  // index 0 checked below.
  list.NewImage().sprite = 9;
  list.PopClip();
  // The layer and order are stored both in the sprite and in its world item, and the two copies
  // have to agree from the start.
  WorldSprite& sprite = list.NewSprite(4, -2);
  EXPECT_EQ(sprite.sortingLayer, 4);
  EXPECT_EQ(sprite.orderInLayer, -2);
  EXPECT_EQ(list.WorldItems()[0].sortingLayer, 4);
  EXPECT_EQ(list.WorldItems()[0].orderInLayer, -2);
  EXPECT_EQ(list.Images()[0].sprite, 9);
  EXPECT_EQ(list.CanvasItems()[0].clip, 0);

  std::vector<RichTextRun> runs;
  RichText::Parse("<b>a</b>b", {.size = 10}, runs);
  const std::uint32_t first = list.AddText({}, {}, runs);
  const std::uint32_t second = list.AddText({}, {}, runs);
  // Both labels were built from the same runs, but each owns its own range. Doubling the second
  // label's sizes gives 20 there and leaves the first at 10.
  for (TextRun& run : list.EditRuns(second)) run.size *= 2.0f;
  ASSERT_EQ(list.EditRuns(second).size(), 2u);
  for (const TextRun& run : list.RunsOf(list.Texts()[first])) EXPECT_EQ(run.size, 10.0f);
  for (const TextRun& run : list.RunsOf(list.Texts()[second])) EXPECT_EQ(run.size, 20.0f);
}

}  // namespace
}  // namespace hs
