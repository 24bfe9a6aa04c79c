// Every message box scene (tests/controls/message_box/message_box_scene.h), each compared with its
// reference picture in tests/draw/scenes/ while the box is open: exact on the headless backend,
// which made them, and at least 98 % of the pixels within 8 per channel under Wine.
//
// KESTO_RECORD_SCREENSHOTS=missing (or all) records the references natively; KESTO_PICTURES=<dir>
// also saves all the boxes on one sheet as <dir>/message_box_<backend>.png.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/controls/message_box/message_box_fixture.h"
#include "tests/controls/message_box/message_box_scene.h"
#include "tests/support/screenshot.h"

namespace kesto::tests {
namespace {

using message_box_scene::Scene;

// The sheet of the documentation: the boxes in two columns, 12 pixels apart, on white.
Picture Sheet(const std::vector<Picture>& boxes) {
  constexpr int kGap = 12, kColumns = 2;
  std::vector<int> columnWidth(kColumns, 0), rowHeight;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    int& width = columnWidth[i % kColumns];
    width = std::max(width, boxes[i].width);
    if (i % kColumns == 0) rowHeight.push_back(0);
    rowHeight.back() = std::max(rowHeight.back(), boxes[i].height);
  }
  int width = kGap, height = kGap;
  for (int w : columnWidth) width += w + kGap;
  for (int h : rowHeight) height += h + kGap;
  Picture sheet(width, height, 0xFFFFFFFFu);
  int top = kGap;
  for (std::size_t row = 0; row < rowHeight.size(); ++row) {
    int left = kGap;
    for (std::size_t column = 0; column < kColumns; ++column) {
      const std::size_t i = row * kColumns + column;
      if (i < boxes.size()) sheet.put(boxes[i], left, top);
      left += columnWidth[column] + kGap;
    }
    top += rowHeight[row] + kGap;
  }
  return sheet;
}

class MessageBoxScenesTest : public MessageBoxTest {};

TEST_F(MessageBoxScenesTest, EveryButtonSetAndIcon) {
  std::vector<Picture> boxes;
  for (int i = 0; i < message_box_scene::kSceneCount; ++i) {
    const Scene scene = static_cast<Scene>(i);
    const message_box_scene::Look& look = message_box_scene::Of(scene);
    SCOPED_TRACE(look.picture);
    bool shown = false;
    Schedule({[&](HGUI box) {
                if (!box || look.pointer == message_box_scene::kNoPointer) return;
                QueueMove(box, message_box_scene::PointerAt(scene, box));
                if (look.pointer == message_box_scene::kPress)
                  QueuePress(box, message_box_scene::PointerAt(scene, box));
              },
              [&](HGUI box) {
                ASSERT_NE(box, 0u);
                shown = true;
                ExpectScreenshot(box, std::string("draw/scenes/") + look.picture);
                Picture picture;
                if (driver().capture(_GetHWND(box), picture)) boxes.push_back(picture);
                if (look.pointer == message_box_scene::kPress)
                  QueueRelease(box, message_box_scene::PointerAt(scene, box));
                else
                  QueueKey(kVkEnter);
              }});
    message_box_scene::Open(0, scene);
    EndScript();
    driver().runUntilIdle();
    EXPECT_TRUE(shown);
  }
  if (const char* dir = std::getenv("KESTO_PICTURES")) {
    EXPECT_TRUE(driver().savePng(Sheet(boxes), std::string(dir) + "/message_box_" +
                                                   BackendName() + ".png"));
  }
}

}  // namespace
}  // namespace kesto::tests
