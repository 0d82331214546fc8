/*
 * Checks the helpers the menu screens share: hit tests, item and fade colours, scaling from design
 * units and the drawn pointer. Some return a value, others change the current colour or scale or
 * add to the headless backend's list of draw calls. A test therefore sets the global state first,
 * calls a helper, then reads back its result, the colour, the scale or the recorded calls.
 */
#include "ui/menu_common.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "frame/builtin_images.h"
#include "frame/game_state.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "support/menu_fixture.h"

namespace {

namespace hl = pf::headless;

struct RectCase {
  int px, py;
  int inside;
};

TEST(PointInRect, EdgesAreInside) {
  // The rectangle 10..40 x 20..30.
  const RectCase cases[] = {{10, 20, 1}, {40, 30, 1}, {25, 25, 1}, {41, 25, 0}, {25, 31, 0},
                            {9, 25, 0},  {25, 19, 0}, {40, 20, 1}, {10, 30, 1}};
  for (const RectCase& c : cases)
    EXPECT_EQ(IsPointInRect(c.px, c.py, 10, 20, 30, 10), c.inside) << c.px << "," << c.py;
  // Far edges do not overflow.
  EXPECT_EQ(IsPointInRect(INT32_MAX, 0, INT32_MAX - 5, 0, INT32_MAX, 0), 1);
}

TEST(MenuItemColor, TheSelectedItemIsRedWhateverColourIsGiven) {
  testsupport::StartHeadlessPlatform();
  int r = 0, g = 0, b = 0;
  // Equal first and second arguments mark the selected item, so the given 0, 75, 255 is replaced;
  // with 1 and 2 it passes through.
  SetMenuItemColor(2, 2, 0, 75, 255);
  pf::GetColor(r, g, b);
  EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{255, 0, 0}));
  SetMenuItemColor(1, 2, 0, 75, 255);
  pf::GetColor(r, g, b);
  EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{0, 75, 255}));
  // The colour outlives this test, so white is put back for whatever draws next.
  pf::SetColor(255, 255, 255);
}

class MenuCommon : public testsupport::MenuTest {};

TEST_F(MenuCommon, DesignUnitsAreScaledAndTruncated) {
  UseResolution(0);
  // The factor here is 0.625: 300 gives 187.5 and 420 gives 262.5, and both lose the half instead
  // of rounding up.
  EXPECT_EQ(DesignPixels(300.0f), 187);
  EXPECT_EQ(DesignPixels(420.0f), 262);
  EXPECT_FLOAT_EQ(DesignToScreen(512.0f), 320.0f);
  // The argument is multiplied by the resolution's factor: 0.8 * 0.625 = 0.5.
  SetDesignScale(0.8f);
  EXPECT_FLOAT_EQ(pf::GetScaleX(), 0.5f);
  EXPECT_FLOAT_EQ(pf::GetScaleY(), 0.5f);
  UseResolution(1);
  // The factor is now 0.78125, so 399 gives 311.7 and -107.5 gives -83.98.
  EXPECT_EQ(DesignPixels(399.0f), 311);
  EXPECT_EQ(DesignPixels(-107.5f), -83);  // toward zero
}

struct MenuPointerCase {
  const char* name;
  int32_t inputMode, hide;
  bool drawn;
};
void PrintTo(const MenuPointerCase& c, std::ostream* os) { *os << c.name; }

class MenuPointer : public testsupport::MenuTest,
                    public ::testing::WithParamInterface<MenuPointerCase> {};

TEST_P(MenuPointer, OnlyTheMouseWithTheSystemPointerHidden) {
  const MenuPointerCase& c = GetParam();
  PointAt(300, 200);
  InputMode = c.inputMode;
  HideSystemCursor = c.hide;
  pf::SetManualTime(1000);
  // An odd colour and a half scale go in first, so that white and a scale of 1 afterwards must
  // come from DrawMenuPointer itself.
  pf::SetColor(10, 20, 30);
  pf::SetScale(0.5f, 0.5f);
  hl::ClearRecording();
  DrawMenuPointer();
  const auto calls = CallsOf(hl::CurrentFrame(), CursorImage);
  ASSERT_EQ(calls.size(), c.drawn ? 1u : 0u);
  if (!c.drawn) return;
  // Raw pointer position, white, 1 + 0.125 cos(180 + 500) = 1 + 0.125 cos(320).
  EXPECT_FLOAT_EQ(calls[0].x, 300.0f);
  EXPECT_FLOAT_EQ(calls[0].y, 200.0f);
  EXPECT_EQ((std::vector<int>{calls[0].r, calls[0].g, calls[0].b}), (std::vector<int>{255, 255, 255}));
  EXPECT_NEAR(calls[0].scaleX, 1.0957556f, 1e-5f);
  EXPECT_FLOAT_EQ(calls[0].scaleY, calls[0].scaleX);
  EXPECT_FLOAT_EQ(pf::GetScaleX(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MenuPointer,
    ::testing::Values(MenuPointerCase{"Mouse", 1, 1, true},
                      MenuPointerCase{"MouseWithTheSystemPointer", 1, 0, false},
                      MenuPointerCase{"Keyboard", 3, 1, false},
                      MenuPointerCase{"NoDeviceYet", 0, 1, false}),
    [](const ::testing::TestParamInfo<MenuPointerCase>& info) { return std::string(info.param.name); });

TEST_F(MenuCommon, FadeGreyIsClamped) {
  // Grey is 255 minus the counter, held to 0..255: 249 gives 6, while -3 would give 258 and is cut
  // to 255.
  const int32_t counters[] = {255, 249, 100, 0, -3};
  const int expected[] = {0, 6, 155, 255, 255};
  for (size_t i = 0; i < 5; ++i) {
    FadeCounter = counters[i];
    SetFadeColor();
    int r = 0, g = 0, b = 0;
    pf::GetColor(r, g, b);
    EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{expected[i], expected[i], expected[i]}))
        << FadeCounter;
  }
}

TEST_F(MenuCommon, PointerOnAButtonUsesTheSensorAndTheButtonBox) {
  // Sensor 10 x 10 at the pointer, button box 60 x 60, each shrunk by 8.
  PointAt(100, 100);
  EXPECT_EQ(IsPointerOnButton(100, 100), 1);
  EXPECT_EQ(IsPointerOnButton(127, 100), 1);
  EXPECT_EQ(IsPointerOnButton(200, 100), 0);
  EXPECT_EQ(IsPointerOnButton(100, 200), 0);
}

}  // namespace
