/*
 * Checks that the display options, set as globals, take effect through OpenGraphics and
 * ApplyBlendOption. The results are read back both from the game's own globals and from the
 * platform's display.
 */
#include "frame/display.h"

#include <gtest/gtest.h>

#include <ostream>

#include "frame/game_state.h"
#include "platform/gfx.h"
#include "support/game_fixture.h"

namespace {

class Display : public testsupport::GameTest {};

struct ModeCase {
  int32_t index;
  int32_t width, height;
  float scale;
};
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.index; }


class OpenGraphicsModes : public testsupport::GameTest,
                          public ::testing::WithParamInterface<ModeCase> {};

TEST_P(OpenGraphicsModes, ResolutionIndexGivesSizeAndScale) {
  const ModeCase& c = GetParam();
  // Each size is opened windowed and then full screen, the second time over a display that is
  // already open.
  for (int32_t full : {0, 1}) {
    ResolutionIndex = c.index;
    FullScreen = full;
    OpenGraphics();
    EXPECT_EQ(ScreenWidth, c.width);
    EXPECT_EQ(ScreenHeight, c.height);
    EXPECT_EQ(UIScale, c.scale);
    EXPECT_TRUE(pf::DisplayIsOpen());
    EXPECT_EQ(pf::DisplayWidth(), c.width);
    EXPECT_EQ(pf::DisplayHeight(), c.height);
    EXPECT_TRUE(ScreenDepth == 32 || ScreenDepth == 16);
  }
}

// The scale is the width divided by 1024, as in 640 / 1024 = 0.625. Indexes outside the table,
// here 5 and -1, give 1024 by 768.
INSTANTIATE_TEST_SUITE_P(Table, OpenGraphicsModes,
                         ::testing::Values(ModeCase{0, 640, 480, 0.625f},
                                           ModeCase{1, 800, 600, 0.78125f},
                                           ModeCase{2, 1024, 768, 1.0f},
                                           ModeCase{5, 1024, 768, 1.0f},
                                           ModeCase{-1, 1024, 768, 1.0f}));

TEST_F(Display, ReopeningTheDisplayKeepsPictures) {
  ResolutionIndex = 2;
  OpenGraphics();
  pf::Picture p = pf::CreatePicture(30, 20, 2);
  // Size and mode both change while p is held.
  ResolutionIndex = 0;
  FullScreen = 1;
  OpenGraphics();
  EXPECT_EQ(pf::PictureWidth(p), 30);
  EXPECT_EQ(pf::PictureFrames(p), 2);
}

TEST_F(Display, BlendOptionChoosesAlphaOrMask) {
  for (auto [option, blend] : {std::pair{1, pf::kBlendAlpha}, std::pair{0, pf::kBlendMask},
                               std::pair{2, pf::kBlendMask}}) {
    AlphaBlendOption = option;
    ApplyBlendOption();
    EXPECT_EQ(pf::GetBlend(), blend) << "option " << option;
  }
  // Opening the display applies it too.
  AlphaBlendOption = 1;
  // Solid is neither of the option's results, so the check passes only if OpenGraphics applies the
  // option itself.
  pf::SetBlend(pf::kBlendSolid);
  OpenGraphics();
  EXPECT_EQ(pf::GetBlend(), pf::kBlendAlpha);
}

}  // namespace
