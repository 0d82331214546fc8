/*
 * Checks the scan for worlds, the loading of one world, and the text readers and progress bar that
 * go with it. ScanWorlds turns folders into rows of WorldTable; LoadWorld takes a row number and
 * fills the global picture tables from that row's folder. Fatal errors arrive as a ProgramExit
 * exception with a message on stderr, while lesser ones print to stdout and the work goes on.
 * Since the tables are global, some tests plant old values first to show that a load clears them.
 */
#include "world/world_loader.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "frame/builtin_images.h"
#include "frame/game_main.h"
#include "frame/game_state.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "platform/stream.h"
#include "support/world_fixture.h"

namespace {

class WorldLoaderTest : public testsupport::WorldTest {
 protected:
  // Runs ScanWorlds; the exit status when it ended the program.
  std::optional<int> ScanExpectingExit(std::string& message) {
    testing::internal::CaptureStderr();
    std::optional<int> status;
    try {
      ScanWorlds();
    } catch (const ProgramExit& e) {
      status = e.status;
    }
    message = testing::internal::GetCapturedStderr();
    return status;
  }
};

TEST_F(WorldLoaderTest, ScanFillsRowsByKindInListingOrder) {
  // The fixture's own world and row go first, so the rows checked below can only come from the
  // three new folders.
  WorldTable = {};
  pf::RemoveTree("world");
  // The first line of the header is the kind, the second the id. Kind 0 goes to row 0, kinds 1 and
  // 7 to the next free row from 1 on. The id may end in CR LF or with the file itself, and the
  // table gets the bare text.
  Write("world/A/data.pak", "0\nalpha\n");
  Write("world/B/data.pak", "1\nbeta\r\n");
  Write("world/C/data.pak", "7\ngamma");
  Write("world/notes.txt", "not a world");
  WritePng("cup/1.png", 8, 8);
  WritePng("cup/3.png", 8, 8);
  Write("cup/2.sss", "");
  EXPECT_EQ(ScanWorlds(), 0);
  EXPECT_EQ(WorldTable[0][0], "A");
  EXPECT_EQ(WorldTable[0][1], "alpha");
  EXPECT_EQ(WorldTable[1][0], "B");
  EXPECT_EQ(WorldTable[1][1], "beta");
  EXPECT_EQ(WorldTable[2][0], "C");
  EXPECT_EQ(WorldTable[2][1], "gamma");
  EXPECT_EQ(WorldTable[3][0], "");
  EXPECT_NE(CupImages[1], nullptr);
  EXPECT_EQ(CupImages[2], nullptr);
  EXPECT_NE(CupImages[3], nullptr);
}

TEST_F(WorldLoaderTest, ASecondMainGameTakesRowZero) {
  Write("world/other/data.pak", "0\nsecond\n");
  // The file only makes the cup folder exist; without that folder the scan ends the program.
  Write("cup/.keep", "");
  ScanWorlds();
  EXPECT_EQ(WorldTable[0][0], "other");  // listed after "main"
  EXPECT_EQ(WorldTable[0][1], "second");
}

TEST_F(WorldLoaderTest, WorldsBeyondTheTableAreIgnored) {
  // Rows 1 to 19 are open to these worlds, so pack00 to pack18 fit and the last two are reported.
  // The leading zero keeps name order and number order the same.
  for (int i = 0; i < 21; ++i) {
    std::string name = "pack" + std::string(i < 10 ? "0" : "") + std::to_string(i);
    Write("world/" + name + "/data.pak", "1\nid" + std::to_string(i) + "\n");
  }
  Write("cup/.keep", "");
  testing::internal::CaptureStdout();
  ScanWorlds();
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(WorldTable[1][0], "pack00");
  EXPECT_EQ(WorldTable[19][0], "pack18");
  EXPECT_NE(out.find("pack19"), std::string::npos);
  EXPECT_NE(out.find("pack20"), std::string::npos);
  EXPECT_EQ(WorldTable[0][0], "main");
}

TEST_F(WorldLoaderTest, FatalWorldErrors) {
  struct Case {
    const char* what;
    std::function<void(WorldLoaderTest&)> prepare;
    const char* message;
  };
  const Case cases[] = {
      {"a world without its header",
       [](WorldLoaderTest& t) {
         t.Write("cup/.keep", "");
         t.Write("world/broken/level/1.lvl", "");
       },
       "Error: broken\\data.pak Not found!"},
      {"no main game",
       [](WorldLoaderTest& t) {
         t.Write("cup/.keep", "");
         // Kind 2 leaves row 0 without a folder name, which is why the message has nothing before
         // the backslash.
         t.Write("world/main/data.pak", "2\nnot main\n");
       },
       "Error: \\data.pak Not found!"},
      {"no world folder", [](WorldLoaderTest&) { pf::RemoveTree("world"); }, "Error: crush world!"},
      {"no cup folder", [](WorldLoaderTest&) {}, "Error: crush data!"},
  };
  for (const Case& c : cases) {
    // Each case starts from a good main world and no cup folder. The case without a world folder
    // lacks both and still expects the world message, so that check comes first.
    pf::RemoveTree("cup");
    pf::RemoveTree("world");
    Write("world/main/data.pak", "0\nmain-id\n");
    c.prepare(*this);
    std::string message;
    std::optional<int> status = ScanExpectingExit(message);
    ASSERT_TRUE(status.has_value()) << c.what;
    EXPECT_NE(*status, 0) << c.what;
    EXPECT_NE(message.find(c.message), std::string::npos) << c.what << ": " << message;
  }
}

TEST_F(WorldLoaderTest, TileKindsFromProDat) {
  // Old kinds that the file does not set before its end line; they must go back to 0 and not carry
  // over.
  TileKinds[0] = 2;
  TileKinds[7] = 1;
  TileKinds[200] = 1;
  Write("world/main/tile/pro.dat", "5/1\r\n9/2\n300/1\n-1/2\n*\n7/1\n");
  testing::internal::CaptureStdout();
  LoadTileProps();
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(TileKinds[5], 1);
  EXPECT_EQ(TileKinds[9], 2);
  EXPECT_EQ(TileKinds[7], 0);  // after the end line
  EXPECT_EQ(TileKinds[0], 0);
  EXPECT_EQ(TileKinds[200], 0);
  EXPECT_NE(out.find("tile 300"), std::string::npos);
  EXPECT_NE(out.find("tile -1"), std::string::npos);

  pf::RemoveFile("world/main/tile/pro.dat");
  LoadTileProps();
  EXPECT_EQ(TileKinds[5], 0);  // no file: every tile solid
}

TEST_F(WorldLoaderTest, LoadWorldReadsThePicturesOfTheWorld) {
  WorldTable[2] = {"second", "second-id"};
  const std::string w = "world/second/";
  WritePng(w + "veh/3.png", 40, 20);                        // one frame
  WritePng(w + "veh/4.png", 128, 32);
  Write(w + "veh/4.dat", "32\n32\n4\n2\n");                 // a strip, ping-pong
  // The second index of VehicleImages is 0 for the picture itself, 1 for the b file and 2 for the
  // coll file.
  WritePng(w + "veh/4_coll.png", 10, 10);
  WritePng(w + "veh/4b.png", 12, 12);
  // Frames of 64 x 64 fit only twice into 128 x 64. The picture is therefore loaded whole, with
  // last frame 0 and with mode 0 in place of the file's 1.
  WritePng(w + "veh/5.png", 128, 64);
  Write(w + "veh/5.dat", "64\n64\n5\n1\n");                 // 5 frames do not fit
  WritePng(w + "bag/0.png", 8, 8);
  WritePng(w + "bag/20.png", 8, 8);
  WritePng(w + "item/4.png", 8, 8);
  Write(w + "item/4.hit", "");
  Write(w + "item/6.hit", "");                              // no picture: no flag
  WritePng(w + "item/5.png", 60, 20);
  Write(w + "item/5.dat", "20\n20\n3\n");
  WritePng(w + "bin/0.png", 40, 10);
  Write(w + "bin/0.dat", "10\n10\n4\n");
  WritePng(w + "bin/1.png", 10, 10);                        // no frame file
  Write(w + "bin/init.dat", "3\n");
  Write(w + "blob/init.dat", "5000\n");                     // capped at 1000
  WritePng(w + "blob/1.png", 8, 8);
  WritePng(w + "blob/2.png", 8, 8);
  pf::ByteWriter map;
  map.WriteI32(1);
  for (int32_t v : {10, 20, 4, 1}) map.WriteI32(v);
  Write(w + "map.dat", map.Data());

  // Leftovers of an earlier world, in entries for which this world has no file.
  ImageLib[1][200] = pf::CreatePicture(1, 1);
  MusicTracks[0] = nullptr;
  BackImages[20] = pf::CreatePicture(1, 1);
  VehicleImages[7][0] = pf::CreatePicture(1, 1);
  UseSlotNames[26] = "coin_big";
  UseSlotNames[38] = "lock_x";
  testing::internal::CaptureStdout();
  LoadWorld(2);
  const std::string out = testing::internal::GetCapturedStdout();

  EXPECT_EQ(CurrentWorld, 2);
  EXPECT_EQ(LoadProgress, 100);
  EXPECT_EQ(ImageLib[1][200], nullptr);
  EXPECT_EQ(BackImages[20], nullptr);
  EXPECT_EQ(VehicleImages[7][0], nullptr);
  EXPECT_EQ(UseSlotNames[26], "no image!");
  EXPECT_EQ(UseSlotNames[38], "lock_x");  // kept across worlds
  for (int s = 1; s <= 5; ++s) EXPECT_EQ(EnemyLoadedNames[s], "no image!");

  EXPECT_EQ(pf::PictureWidth(VehicleImages[3][0]), 40);
  EXPECT_EQ(VehicleFrames[3], 0);
  EXPECT_EQ(VehicleAnimModes[3], 0);
  EXPECT_EQ(pf::PictureFrames(VehicleImages[4][0]), 4);
  EXPECT_EQ(VehicleFrames[4], 3);
  EXPECT_EQ(VehicleAnimModes[4], 2);
  EXPECT_EQ(pf::PictureWidth(VehicleImages[4][2]), 10);
  EXPECT_EQ(pf::PictureWidth(VehicleImages[4][1]), 12);
  EXPECT_EQ(pf::PictureWidth(VehicleImages[5][0]), 128);  // one frame
  EXPECT_EQ(VehicleFrames[5], 0);
  EXPECT_EQ(VehicleAnimModes[5], 0);
  EXPECT_NE(BagImages[0], nullptr);
  EXPECT_NE(BagImages[20], nullptr);
  EXPECT_EQ(BagImages[1], nullptr);
  EXPECT_EQ(SuperItemNeedsUse[4], 1);
  EXPECT_EQ(SuperItemFrames[4], 0);
  EXPECT_EQ(SuperItemNeedsUse[6], 0);
  EXPECT_EQ(SuperItemImages[6], nullptr);
  EXPECT_EQ(SuperItemFrames[5], 2);
  EXPECT_EQ(PackItemFrames[0], 3);
  EXPECT_EQ(PackItemFrames[1], 0);
  EXPECT_NE(PackItemImages[1], nullptr);
  EXPECT_NE(out.find("bin\\1.dat is missing"), std::string::npos) << out;
  EXPECT_EQ(PackItemCount, 3);
  EXPECT_EQ(BlobCount, 1000);
  // Entry 0 is extra, so that numbers up to 1000 can serve as indexes.
  EXPECT_EQ(BlobImages.size(), 1001u);
  EXPECT_NE(BlobImages[2], nullptr);
  EXPECT_EQ(BlobImages[3], nullptr);
  ASSERT_EQ(SignList.Count(), 1u);
  EXPECT_EQ(SignList.First()->tip, 1);

  // The same world again keeps its pictures and rereads the map.
  const pf::Picture vehicle = VehicleImages[4][0];
  UseSlotNames[26] = "coin_big";
  // Emptied so that a count of 1 shows the map was read again, while the slot name planted above
  // shows that the names were not reset.
  SignList.Clear();
  LoadWorld(2);
  EXPECT_EQ(VehicleImages[4][0], vehicle);
  EXPECT_EQ(UseSlotNames[26], "coin_big");
  EXPECT_EQ(SignList.Count(), 1u);
}

TEST_F(WorldLoaderTest, AWorldOutsideTheTableLoadsNothing) {
  testing::internal::CaptureStdout();
  // Rows are 0 to 19, so 20 and -1 are the nearest numbers outside. CurrentWorld must stay as it
  // was.
  LoadWorld(20);
  LoadWorld(-1);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(CurrentWorld, 0);
  EXPECT_NE(out.find("no world 20"), std::string::npos);
}

TEST_F(WorldLoaderTest, CountsAndFrameFilesOfText) {
  struct Case {
    const char* text;
    int32_t count;
  };
  // Only the first line counts, so a leading empty line gives 0. Blanks before the number and text
  // after it are passed over, negatives become 0, and anything above 1000, even a number too long
  // for 32 bits, becomes 1000.
  const Case counts[] = {{"12\n", 12}, {"  7 pictures", 7}, {"\n5\n", 0}, {"-3", 0},
                         {"1001", 1000}, {"99999999999", 1000}, {"", 0}};
  for (const Case& c : counts) {
    Write("world/main/subj/init.dat", c.text);
    EXPECT_EQ(ReadCountFile("world\\main\\subj\\"), c.count) << c.text;
  }
  testing::internal::CaptureStdout();
  EXPECT_EQ(ReadCountFile("world\\main\\nothing\\"), 0);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("missing"), std::string::npos);

  // The lines are width, height, count and mode. The count is capped at 1000 as in the count
  // files, the mode may be negative, and a fifth line is ignored.
  Write("f.dat", "16\r\n8\r\n2000\r\n-1\r\nmore\n");
  FrameInfo info = ReadFrameInfo("f.dat");
  EXPECT_TRUE(info.found);
  EXPECT_EQ(info.width, 16);
  EXPECT_EQ(info.height, 8);
  EXPECT_EQ(info.count, 1000);
  EXPECT_EQ(info.mode, -1);
  Write("g.dat", "16\n");
  // Lines that the file does not have read as 0.
  info = ReadFrameInfo("g.dat");
  EXPECT_EQ(info.height, 0);
  EXPECT_EQ(info.count, 0);
  EXPECT_FALSE(ReadFrameInfo("none.dat").found);

  // Only line feeds end lines: a zero byte stays in its line.
  Write("z.dat", std::string("24\0junk\n12\n3\n5", 14));
  info = ReadFrameInfo("z.dat");
  EXPECT_EQ(info.width, 24);
  EXPECT_EQ(info.height, 12);
  EXPECT_EQ(info.count, 3);
  EXPECT_EQ(info.mode, 5);
  EXPECT_EQ(ReadTextLines("z.dat", 9),
            (std::vector<std::string>{std::string("24\0junk", 7), "12", "3", "5"}));
  Write("cr.dat", "\r");
  // The carriage return is stripped but its line still counts, so the result is one empty line and
  // not an empty list.
  EXPECT_EQ(ReadTextLines("cr.dat", 9), (std::vector<std::string>{""}));
}

TEST_F(WorldLoaderTest, LoadingBarCells) {
  UIScale = 0.625f;
  // The number of cells is progress / 10 rounded down, so 55 gives 5, but at least one once
  // progress is above 0 and at most ten.
  const std::pair<int32_t, int32_t> cases[] = {{0, 0}, {1, 1}, {19, 1}, {20, 2}, {55, 5},
                                               {99, 9}, {100, 10}, {250, 10}};
  for (auto [progress, cells] : cases) {
    LoadProgress = 0;
    DrawLoadingBar(progress);
    EXPECT_EQ(LoadProgress, std::min(progress, 100));
    std::vector<pf::headless::DrawCall> frame;
    for (const auto& call : pf::headless::LastPresentedFrame())
      if (call.kind != pf::headless::DrawKind::Cls) frame.push_back(call);
    ASSERT_FALSE(frame.empty());
    EXPECT_EQ(frame[0].kind, pf::headless::DrawKind::Rect);
    // The background is drawn at full size with scale 1; only the cells follow UIScale.
    EXPECT_EQ(frame[0].w, 1024.0f);
    EXPECT_EQ(frame[0].h, 768.0f);
    EXPECT_EQ(frame[0].scaleX, 1.0f);
    EXPECT_EQ(frame[0].r, 255);
    ASSERT_EQ(frame.size(), static_cast<size_t>(cells) + 1) << progress;
    for (int32_t i = 0; i < cells; ++i) {
      const auto& cell = frame[static_cast<size_t>(i) + 1];
      EXPECT_EQ(cell.picture, LoadBarImage);
      EXPECT_EQ(cell.frame, i);
      // At scale 0.625 the first cell is at 412 x 0.625 = 257.5 and each next one 20 x 0.625 =
      // 12.5 further right.
      EXPECT_FLOAT_EQ(cell.x, (412.0f + 20.0f * static_cast<float>(i)) * 0.625f);
      EXPECT_FLOAT_EQ(cell.y, 240.0f);
      EXPECT_EQ(cell.scaleX, 0.625f);
    }
  }
}

}  // namespace
