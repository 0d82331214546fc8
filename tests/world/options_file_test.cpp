/*
 * Tests the options store through its effects on the global settings and on the bytes of
 * options.dat. A case plants a file of 32-bit values, or none, calls LoadOptions and compares the
 * globals, the screen size and the blend mode with what the file held. SaveOptions writes the
 * globals back, so a load followed by a save shows which values were kept and which were replaced.
 * The last two cases call ApplyOptions directly, whose arguments follow the file order except that
 * the twelfth is a flag and not the slot.
 */
#include "world/options_file.h"

#include <gtest/gtest.h>

#include <ostream>

#include <filesystem>
#include <fstream>
#include <vector>

#include "frame/game_state.h"
#include "platform/gfx.h"
#include "support/game_fixture.h"
#include "support/ogg_writer.h"
#include "platform/audio.h"
#include "platform/headless.h"

namespace {

class OptionsFile : public testsupport::GameTest {
 protected:
  // Values go out low byte first with no header, so -5 becomes FB FF FF FF. The folder has to
  // exist before the stream opens, because ofstream makes no directories, and the stream closes on
  // return, so LoadOptions sees the whole file.
  void WriteOptions(const std::vector<int32_t>& values) {
    std::filesystem::create_directories(AppDataDir);
    std::ofstream out(AppDataDir + "options.dat", std::ios::binary);
    for (int32_t v : values)
      for (int k = 0; k < 4; ++k) out.put(static_cast<char>((static_cast<uint32_t>(v) >> (8 * k)) & 0xFF));
  }
  std::vector<int32_t> Defaults() { return {kDefaultOptions.begin(), kDefaultOptions.end()}; }
};

TEST_F(OptionsFile, FirstRunWritesTheDefaultsAndStartsFullScreenAt1024) {
  // A slot other than the default shows that the first run sets CurrentSlot itself.
  CurrentSlot = 9;
  LoadOptions();
  EXPECT_EQ(Int32s(ReadUserFile("options.dat")),
            (std::vector<int32_t>{50, 1, 1, 1, 37, 39, 38, 40, 1, 1, 2, 1, 2, 1}));
  EXPECT_EQ(ReadUserFile("options.dat").size(), 56u);
  EXPECT_EQ(CurrentSlot, 1);
  EXPECT_EQ(MusicVolume, 50);
  EXPECT_EQ(FullScreen, 1);
  EXPECT_EQ(KeyUse, 40);
  EXPECT_EQ(MouseUseButton, 2);
  EXPECT_EQ(ScreenWidth, 1024);
  EXPECT_EQ(ScreenHeight, 768);
  EXPECT_EQ(UIScale, 1.0f);
  EXPECT_EQ(pf::GetBlend(), pf::kBlendAlpha);
  EXPECT_EQ(HideSystemCursor, 1);
}

TEST_F(OptionsFile, SavedValuesComeBack) {
  // All fourteen values differ from their defaults, so one that was skipped would show up as the
  // default.
  WriteOptions({30, 0, 0, 0, 65, 68, 87, 83, 9, 3, 1, 7, 0, 0});
  LoadOptions();
  EXPECT_EQ(MusicVolume, 30);
  EXPECT_EQ(SoundOn, 0);
  EXPECT_EQ(FullScreen, 0);
  EXPECT_EQ(AlphaBlendOption, 0);
  EXPECT_EQ(pf::GetBlend(), pf::kBlendMask);
  EXPECT_EQ(KeyLeft, 65);
  EXPECT_EQ(KeyRight, 68);
  EXPECT_EQ(KeyJump, 87);
  EXPECT_EQ(KeyUse, 83);
  EXPECT_EQ(ReservedOption, 9);
  EXPECT_EQ(MouseJumpButton, 3);
  EXPECT_EQ(MouseUseButton, 1);
  EXPECT_EQ(CurrentSlot, 7);
  EXPECT_EQ(ResolutionIndex, 0);
  EXPECT_EQ(ScreenWidth, 640);
  EXPECT_EQ(HideSystemCursor, 0);
  SaveOptions();
  EXPECT_EQ(Int32s(ReadUserFile("options.dat")),
            (std::vector<int32_t>{30, 0, 0, 0, 65, 68, 87, 83, 9, 3, 1, 7, 0, 0}));
}

struct CheckCase {
  const char* name;
  int index;      // the value of the file that is changed (0-based)
  int32_t value;  // what the file holds there
  int32_t kept;   // what is applied and saved
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CheckCase; without it a failure prints the raw bytes of the struct.
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }


// WithParamInterface adds only the parameter; TestWithParam would bring in a second testing::Test
// base beside the one from the fixture.
class OptionsCheck : public OptionsFile, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(OptionsCheck, ValuesAreCheckedWhenRead) {
  const CheckCase& c = GetParam();
  // Only one value departs from the defaults, so the final comparison also proves that a bad value
  // does not disturb the other thirteen.
  std::vector<int32_t> file = Defaults();
  file[static_cast<size_t>(c.index)] = c.value;
  WriteOptions(file);
  LoadOptions();
  SaveOptions();
  std::vector<int32_t> expected = Defaults();
  expected[static_cast<size_t>(c.index)] = c.kept;
  EXPECT_EQ(Int32s(ReadUserFile("options.dat")), expected);
}

// The volume is clamped to 0..100, so 150 becomes 100, while a bad slot, key or mouse button falls
// back to its default: slot 11 becomes 1 and key 227 becomes 39. Limits are tried from both sides,
// as with key 226 kept and 227 refused. The resolution value 5 is saved back unchanged. The names
// become test name suffixes, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, OptionsCheck,
    ::testing::Values(CheckCase{"VolumeAbove100", 0, 150, 100}, CheckCase{"VolumeBelow0", 0, -5, 0},
                      CheckCase{"Slot7", 11, 7, 7}, CheckCase{"Slot10", 11, 10, 10},
                      CheckCase{"Slot0", 11, 0, 1}, CheckCase{"Slot11", 11, 11, 1},
                      CheckCase{"SlotNegative", 11, -3, 1}, CheckCase{"KeyLeft0", 4, 0, 37},
                      CheckCase{"KeyRight227", 5, 227, 39}, CheckCase{"KeyJump226", 6, 226, 226},
                      CheckCase{"KeyUse1", 7, 1, 1}, CheckCase{"KeyUseHuge", 7, 1 << 30, 40},
                      CheckCase{"MouseJump4", 9, 4, 1}, CheckCase{"MouseUse0", 10, 0, 2},
                      CheckCase{"MouseUse3", 10, 3, 3}, CheckCase{"ResolutionOdd", 12, 5, 5}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

TEST_F(OptionsFile, AShortFileTakesTheDefaultsForWhatIsMissing) {
  // Together with the stray byte this makes 13 bytes: three whole values, then 0x7F, which would
  // give AlphaBlendOption 127 if it were padded to a value.
  WriteOptions({20, 0, 0});
  // A stray byte after the third value is not half a value.
  { std::ofstream(AppDataDir + "options.dat", std::ios::binary | std::ios::app).put('\x7f'); }
  LoadOptions();
  EXPECT_EQ(MusicVolume, 20);
  EXPECT_EQ(SoundOn, 0);
  EXPECT_EQ(FullScreen, 0);
  EXPECT_EQ(AlphaBlendOption, 1);
  EXPECT_EQ(KeyLeft, 37);
  EXPECT_EQ(CurrentSlot, 1);
  EXPECT_EQ(ResolutionIndex, 2);
  EXPECT_EQ(HideSystemCursor, 1);
}

TEST_F(OptionsFile, AnEmptyFileTakesTheDefaults) {
  WriteOptions({});
  LoadOptions();
  EXPECT_EQ(MusicVolume, 50);
  EXPECT_EQ(CurrentSlot, 1);
  EXPECT_EQ(ScreenWidth, 1024);
}

TEST_F(OptionsFile, AnUnwritableFolderDoesNotStopStartUp) {
  // The per-user folder is a file, so nothing can be written under it.
  std::filesystem::create_directories(appData.path() + "/Drennic");
  std::ofstream(appData.path() + "/Drennic/Vorlen QXR") << "x";
  LoadOptions();
  EXPECT_EQ(MusicVolume, 50);
  EXPECT_EQ(CurrentSlot, 1);
  EXPECT_EQ(ScreenWidth, 1024);
  SaveOptions();  // fails quietly
  EXPECT_TRUE(std::filesystem::is_regular_file(appData.path() + "/Drennic/Vorlen QXR"));
}

TEST_F(OptionsFile, ApplyOptionsKeepsTheScreenModeAndTheSlotWhenAsked) {
  WriteOptions({50, 1, 0, 1, 37, 39, 38, 40, 1, 1, 2, 4, 2, 1});
  LoadOptions();
  ASSERT_EQ(FullScreen, 0);
  // The options screen's restore-defaults action.
  ApplyOptions(50, 1, 1, 1, 37, 39, 38, 40, 1, 1, 2, 1, 2, 1);
  // The twelfth argument was 1, so the full-screen argument of 1 was ignored and slot 4 stayed.
  // The next call passes 0 there, and the same full-screen argument takes effect.
  EXPECT_EQ(FullScreen, 0);
  EXPECT_EQ(CurrentSlot, 4);
  ApplyOptions(50, 1, 1, 1, 37, 39, 38, 40, 1, 1, 2, 0, 1, 1);
  EXPECT_EQ(FullScreen, 1);
  EXPECT_EQ(ScreenWidth, 800);
  // The scale is the screen width over 1024, here 800 / 1024.
  EXPECT_EQ(UIScale, 0.78125f);
}

TEST_F(OptionsFile, TheVolumeReachesThePlayingMusic) {
  const auto ogg = testsupport::EncodeOggVorbis(testsupport::SineTone(440, 4410, 44100, 1), 1, 44100);
  gameFolder.Write("tone.ogg", std::string(ogg.begin(), ogg.end()));
  MusicChannel = pf::PlaySound(pf::LoadSound("tone.ogg", true));
  ASSERT_NE(MusicChannel, nullptr);
  namespace hl = pf::headless;
  // Starting the music may log events of its own; clearing them makes index 0 the first event
  // caused by ApplyOptions.
  hl::ClearSoundLog();
  ApplyOptions(-5, 1, 0, 1, 37, 39, 38, 40, 1, 1, 2, 0, 2, 1);
  EXPECT_EQ(MusicVolume, 0);
  ASSERT_GE(hl::SoundLog().size(), 2u);
  EXPECT_EQ(hl::SoundLog()[0].type, hl::SoundEvent::Volume);
  EXPECT_EQ(hl::SoundLog()[0].volume, 0.0f);
  EXPECT_EQ(hl::SoundLog()[1].type, hl::SoundEvent::Pause);
  hl::ClearSoundLog();
  ApplyOptions(80, 1, 0, 1, 37, 39, 38, 40, 1, 1, 2, 0, 2, 1);
  ASSERT_GE(hl::SoundLog().size(), 2u);
  // Leaving volume 0 resumes the channel before setting its level, the reverse of the order used
  // when going silent. Later events are allowed, so only the first two are compared.
  EXPECT_EQ(hl::SoundLog()[0].type, hl::SoundEvent::Resume);
  EXPECT_EQ(hl::SoundLog()[1].type, hl::SoundEvent::Volume);
  EXPECT_FLOAT_EQ(hl::SoundLog()[1].volume, 0.8f);
}

}  // namespace
