/*
 * Checks how LoadUseSet fills the picture slots of ImageLib[3]. A slot takes its built-in picture,
 * if one is registered, and a numbered init file of the world may replace it with a named one.
 * UseSlotNames records the replacement, with an empty name for a built-in, and decides whether a
 * later call loads the picture again. Slots and names outlast a call, so the order of calls within
 * a test matters.
 */
#include "world/use_slots.h"

#include <gtest/gtest.h>

#include <string>

#include "frame/game_state.h"
#include "platform/gfx.h"
#include "platform/resources.h"
#include "support/world_fixture.h"

namespace {

// Built-in pictures for two slots, registered once for the program.
void RegisterBuiltins() {
  // Built on the first call and kept to the end of the program, so each test registers the same
  // bytes at the same address.
  static const std::string gold = testsupport::PngBytes(7 * 44, 44);
  static const std::string portal = testsupport::PngBytes(32, 48);
  pf::RegisterEmbedded("use\\gold_1.png", reinterpret_cast<const uint8_t*>(gold.data()),
                       gold.size());
  pf::RegisterEmbedded("use\\portal.png", reinterpret_cast<const uint8_t*>(portal.data()),
                       portal.size());
}

class UseSlotsTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    RegisterBuiltins();
    WritePng("world/main/use/coin_big.png", 6 * 20, 20);
    Write("world/main/use/coin_big.dat", "20\n20\n6\n");
    WritePng("world/main/use/plain.png", 30, 30);
  }
  static pf::Picture& Slot(int s) { return ImageLib[3][s]; }
};

TEST_F(UseSlotsTest, BuiltinPicturesFillTheEmptySlots) {
  LoadUseSet(0);
  EXPECT_EQ(pf::PictureFrames(Slot(26)), 7);
  EXPECT_EQ(pf::PictureWidth(Slot(26)), 44);
  // This table holds the number of frames, 7 and not the last index 6, but 0 for a picture that is
  // not cut into frames.
  EXPECT_EQ(UseMaxFrames[26], 7);
  EXPECT_EQ(pf::PictureWidth(Slot(1)), 32);
  EXPECT_EQ(UseMaxFrames[1], 0);
  EXPECT_EQ(Slot(10), nullptr);  // no built-in picture
  EXPECT_EQ(UseSlotNames[26], "");
}

TEST_F(UseSlotsTest, AnOverrideIsLoadedOnceAndSetZeroReturnsTheBuiltin) {
  Write("world/main/use/init3.dat", "26/coin_big\n10/plain\n*\n1/plain\n");
  LoadUseSet(3);
  const pf::Picture coin = Slot(26);
  EXPECT_EQ(pf::PictureFrames(coin), 6);
  EXPECT_EQ(UseMaxFrames[26], 6);
  EXPECT_EQ(UseSlotNames[26], "coin_big");
  EXPECT_EQ(pf::PictureWidth(Slot(10)), 30);
  EXPECT_EQ(UseMaxFrames[10], 0);  // no frame file
  EXPECT_EQ(pf::PictureWidth(Slot(1)), 32);  // after the end line

  LoadUseSet(3);
  EXPECT_EQ(Slot(26), coin);  // not reloaded

  Write("world/main/use/init4.dat", "27/plain\n");
  LoadUseSet(4);
  EXPECT_EQ(Slot(26), coin);  // a set that does not name it keeps it

  LoadUseSet(0);
  EXPECT_EQ(pf::PictureFrames(Slot(26)), 7);
  EXPECT_EQ(UseMaxFrames[26], 7);
  EXPECT_EQ(UseSlotNames[26], "");
  LoadUseSet(3);
  EXPECT_EQ(pf::PictureFrames(Slot(26)), 6);  // the set applies again
}

TEST_F(UseSlotsTest, AWorldChangeReloadsTheNamedSlot) {
  Write("world/main/use/init3.dat", "26/coin_big\n");
  LoadUseSet(3);
  const pf::Picture first = Slot(26);
  // LoadWorld leaves this name here when the world changes. It differs from coin_big, so the slot
  // is loaded again although the set is the same.
  UseSlotNames[26] = "no image!";
  LoadUseSet(3);
  EXPECT_NE(Slot(26), first);
  EXPECT_EQ(pf::PictureFrames(Slot(26)), 6);
}

TEST_F(UseSlotsTest, MissingOrUnsafeNamesFallBackToTheBuiltin) {
  Write("world/main/use/plain.png", testsupport::PngBytes(30, 30));
  Write("x.png", testsupport::PngBytes(30, 30));
  for (const char* name : {"missing", "../x", "..", "use/plain", "use\\plain", "c:plain", ""}) {
    // The same name goes to two slots. A width of 32 in slot 1 proves the built-in, since
    // plain.png is 30 wide.
    Write("world/main/use/init5.dat", std::string("26/") + name + "\n1/" + name + "\n");
    LoadUseSet(5);
    EXPECT_EQ(pf::PictureFrames(Slot(26)), 7) << name;
    EXPECT_EQ(UseSlotNames[26], "") << name;
    EXPECT_EQ(pf::PictureWidth(Slot(1)), 32) << name;
  }
}

TEST_F(UseSlotsTest, SlotsOutsideTheTableAreIgnored) {
  // Slots run from 1 to 54, so only the last line takes effect. The refusal of -1 shows in the
  // message count, as the array has no such entry to look at.
  Write("world/main/use/init6.dat", "0/plain\n55/plain\n100/plain\n-1/plain\n54/plain\n");
  testing::internal::CaptureStdout();
  LoadUseSet(6);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(ImageLib[3][0], nullptr);
  EXPECT_EQ(ImageLib[3][55], nullptr);
  EXPECT_EQ(ImageLib[3][100], nullptr);
  EXPECT_EQ(UseSlotNames[55], "");
  EXPECT_EQ(pf::PictureWidth(Slot(54)), 30);
  size_t lines = 0;
  for (size_t at = out.find("out of range"); at != std::string::npos;
       at = out.find("out of range", at + 1))
    ++lines;
  EXPECT_EQ(lines, 4u) << out;
}

}  // namespace
