// Doors with their locks and keys, ticket gates, teleport gates, automatic
// teleporters, side-room entrances, niches, the exit and the vehicle stop.
#include "play/passages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

#include "frame/clocks.h"
#include "frame/game_state.h"
#include "platform/headless.h"
#include "platform/numbers.h"
#include "play/hero_animation.h"
#include "play/hero_controls.h"
#include "play/items.h"
#include "play/zones.h"
#include "support/hero_fixture.h"
#include "support/item_fixture.h"
#include "world/area.h"

namespace {

// Particle numbers these tests pass to Particles() or compare with a particle's tip. They are
// plain local copies, so a change of numbering in the game code has to be repeated here.
constexpr int32_t kFlash = 0;
constexpr int32_t kSparkle = 2;
constexpr int32_t kLockPiece = 7;
constexpr int32_t kCar = 12;
constexpr int32_t kRing = 25;
constexpr int32_t kText = 45;
constexpr int32_t kSpark = 55;

// The hero starts every test at (500, 500), so an item placed there or a few units off is touched
// without any walking. Pass() runs the items; Pass(true) does so with the use key pressed.
class Passages : public testsupport::ItemTest {
 protected:
  // The base set-up has to run first, so that nothing it does to the hero's position can replace
  // the values set here.
  void SetUp() override {
    ItemTest::SetUp();
    HeroX = 500.0f;
    HeroY = 500.0f;
  }
  // The line of the last floating text, or 0.
  static int32_t LastTextLine() {
    // The whole list is walked and each later text overwrites the earlier one, so the newest entry
    // wins. A text whose own line is 0 cannot be told from no text.
    int32_t line = 0;
    for (const auto& p : ParticleList)
      if (p->tip == kText) line = p->vid;
    return line;
  }
};

// --- Doors and locks ---------------------------------------------------------

TEST_F(Passages, ADoorOpensIn16FramesAndClosesAfter77) {
  // The door is the sole bearer of its number 1 here, so there is nowhere to send the hero and
  // only the opening cycle runs.
  auto door = AddRecordedItem(ItemKind::Door, 500, 500, 1);
  Pass(true);
  EXPECT_EQ(door->trig, 1);
  EXPECT_EQ(HeroDoor, 0) << "no partner: the hero stays";
  EXPECT_EQ(HitUse, 1) << "a door without partner leaves the press";
  // Zero means "not seen yet". Counting starts after the pass with the press, so frame 16 is the
  // 17th pass in all.
  int openAt = 0;
  int closedAt = 0;
  for (int frame = 1; frame <= 100 && closedAt == 0; ++frame) {
    Pass();
    if (openAt == 0 && door->trig == -1) openAt = frame;
    // trig is already 1 when the loop starts, so finding 0 again means the full cycle is over. The
    // sound is required as well, so a door that shuts silently would leave closedAt at 0.
    if (closedAt == 0 && door->trig == 0 && Played("door")) closedAt = frame;
  }
  EXPECT_EQ(openAt, 16);
  EXPECT_EQ(closedAt, 77);
  EXPECT_LT(door->a, 1.0f);
}

TEST_F(Passages, APairedDoorStartsTheTransit) {
  auto door = AddRecordedItem(ItemKind::Door, 500, 500, 4);
  // The partner is matched by its number 4 although its kind is Door + 2, so variants of the door
  // kind pair with each other. The final 2 is the area expected in DoorTargetArea.
  AddRecord(ItemKind::Door + 2, -600, 450, 4, 2);
  AddRecord(ItemKind::Door, 800, 450, 5, 1);  // another pair
  // Non-zero speeds and a start 20 to the right of the door make the zeros and the 500 checked
  // below real results of the pass, not leftovers.
  HeroSX = 2.0f;
  HeroNSX = 3.0f;
  HeroSY = 1.0f;
  HeroX = 520.0f;
  Pass(true);
  EXPECT_EQ(HitUse, 0);
  EXPECT_TRUE(Played("open"));
  EXPECT_EQ(DoorTargetX, -600);
  EXPECT_EQ(DoorTargetY, 450);
  EXPECT_EQ(DoorTargetArea, 2);
  EXPECT_EQ(HeroX, 500.0f);
  // The hero is lined up with the door's x and placed 5 below its y: 500 + 5 = 505.
  EXPECT_EQ(HeroY, 505.0f);
  EXPECT_EQ(HeroSX, 0.0f);
  EXPECT_EQ(HeroNSX, 0.0f);
  EXPECT_EQ(HeroSY, 0.0f);
  EXPECT_EQ(HeroDoor, 1);
  EXPECT_EQ(door->trig, 1);
}

TEST_F(Passages, LocksOnADoor) {
  // One row per lock: its colour, whether the key of that colour is held, and whether the hero is
  // in a side room (tvMode 1), where the lock opens without a key.
  struct Case {
    const char* what;
    int32_t colour, held, tvMode;
    bool opens;
  };
  const Case cases[] = {
      {"no gray key", 0, 0, 0, false},     {"no blue key", 2, 0, 0, false},
      {"yellow key", 1, 1, 0, true},       {"side room, no key", 0, 0, 1, true},
      {"unknown colour 3", 3, 0, 0, false}, {"unknown colour -1", -1, 0, 0, false},
  };
  // All cases run in one test body, so each must first wipe the lists, sounds, hint, transit and
  // keys that the case before it left behind.
  for (const Case& c : cases) {
    UseList.Clear();
    UseRecordList.Clear();
    ParticleList.Clear();
    ClearSounds();
    HintNumber = 0;
    HintShown = 0;
    HeroDoor = 0;
    HeroKeys = {0, 0, 0};
    // The index is used only when a key is held. The rows with colours 3 and -1 have held 0, so
    // the cast never reaches outside the three slots.
    if (c.held != 0) HeroKeys[static_cast<size_t>(c.colour)] = 1;
    TvMode = c.tvMode;
    auto door = AddRecordedItem(ItemKind::Door, 500, 500, 1);
    AddRecord(ItemKind::Door, -600, 450, 1, 2);
    // The record and the live lock are added separately, because the checks below need to tell
    // them apart: in a side room the live lock goes while its record stays.
    auto lockRecord = AddRecord(ItemKind::Lock, 500, 470, c.colour);
    auto lock = AddItem(ItemKind::Lock, 500.0f, 470.0f, c.colour);
    // The key lies far from the hero, so he does not pick it up, yet a refused lock can still mark
    // it with a ring.
    auto key = AddItem(ItemKind::Key, 100.0f, 100.0f, c.colour);
    Pass(true);
    EXPECT_EQ(HitUse, 0) << c.what;
    EXPECT_EQ(HeroDoor, 0) << c.what << ": the first press only works the lock";
    if (c.opens) {
      EXPECT_TRUE(Played("lock")) << c.what;
      EXPECT_FALSE(InUseList(lock)) << c.what;
      EXPECT_EQ(InRecords(lockRecord), c.tvMode == 1) << c.what << ": tv mode records nothing";
      EXPECT_EQ(Particles(kLockPiece), 3) << c.what;
      EXPECT_EQ(LastTextLine(), 3) << c.what;
      EXPECT_EQ(HeroKeys[static_cast<size_t>(c.colour)], c.held) << c.what << ": the key stays";
      // The lock is gone by now, so the same door that ignored the first press takes this one.
      Pass(true);
      EXPECT_EQ(HeroDoor, 1) << c.what << ": the next press goes through";
    } else {
      EXPECT_TRUE(Played("no")) << c.what;
      EXPECT_TRUE(InUseList(lock)) << c.what;
      EXPECT_TRUE(InRecords(lockRecord)) << c.what;
      // The hint is the colour plus 2: gray 0 gives 2, blue 2 gives 4. An unknown colour gives no
      // hint, but the refusal sound and the ring on the key still come.
      const bool known = c.colour >= 0 && c.colour <= 2;
      EXPECT_EQ(HintNumber, known ? c.colour + 2 : 0) << c.what;
      EXPECT_EQ(HintShown, known ? 1 : 0) << c.what;
      ASSERT_EQ(Particles(kRing), 1) << c.what << ": a ring on the key";
      EXPECT_EQ(ParticleList.First()->x, key->x);
    }
    EXPECT_TRUE(InUseList(key));
    EXPECT_EQ(door->trig, c.opens ? 1 : 0) << c.what;
  }
}

TEST_F(Passages, DisabledLocksAndTheArrivalThroughAPairedDoor) {
  AddArea(1, 0, 1024);
  // -1174 + 1124 = -50, which is the border used below to sort the floor pieces into area 1 or
  // area 2.
  AddArea(2, -1174, 1124);
  AddRecord(ItemKind::Door, 500, 520, 1, 1);
  AddRecord(ItemKind::Door, -600, 520, 1, 2);
  // The lock is only a record, so its disabled mark must be set before EnterArea brings the
  // records to life.
  auto lock = AddRecord(ItemKind::Lock, 500, 490, 0, 1);
  lock->hide = kHideDisabled;
  testsupport::AddFloor(-1100.0f, 1000.0f, 600.0f);
  // The floor is also written to the wall records, each piece with its area number, so that there
  // is ground to stand on after entering either area.
  for (const auto& w : WallList) {
    auto r = std::make_shared<RWType>();
    r->tip = w->tip;
    r->x = static_cast<int32_t>(w->x);
    r->y = static_cast<int32_t>(w->y);
    r->Area = r->x > -50 ? 1 : 2;
    WallRecordList.Append(r);
  }
  HeroY = testsupport::StandingY(600.0f);
  EnterArea();
  ASSERT_EQ(CurrentArea, 1);
  for (int i = 0; i < 20; ++i) testsupport::RunFrame();  // the entry pause
  // This test presses the real key and runs whole frames instead of calling Pass(), because the
  // transit from one area to the other takes many frames to play out.
  pf::headless::PressKey(KeyUse);
  int frames = 0;
  // HeroDoor is 0 before the transit as well as after it, so the area must be checked too. The
  // limit of 300 keeps a stuck transit from looping for ever.
  while (frames < 300 && !(CurrentArea == 2 && HeroDoor == 0)) {
    testsupport::RunFrame();
    ++frames;
  }
  EXPECT_EQ(CurrentArea, 2) << "a disabled lock does not hold the door";
  EXPECT_EQ(HeroDoor, 0);
  EXPECT_EQ(HeroX, -600.0f);
}

// --- Keys ----------------------------------------------------------------------

TEST_F(Passages, TakingAKey) {
  // heldAfter is the expected count for the key's own colour and also the sum over all three
  // slots; statsAfter is the expected value of Statistics[7].
  struct Case {
    const char* what;
    int32_t colour, tvMode, score;
    int32_t scoreAfter, heldAfter, statsAfter;
    bool recordStays;
  };
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  // A key is worth 25000 points: 100 becomes 25100, while a score 10 below the maximum stops at
  // the maximum instead of overflowing. In the side room the key vanishes but brings no points, no
  // key and no count. Colours 3 and -1 score and count, but fill no slot.
  const Case cases[] = {
      {"gray", 0, 0, 100, 25100, 1, 1, false},
      {"blue at the score limit", 2, 0, kMax - 10, kMax, 1, 1, false},
      {"side room", 1, 1, 100, 100, 0, 0, true},
      {"colour 3", 3, 0, 100, 25100, 0, 1, false},
      {"colour -1", -1, 0, 100, 25100, 0, 1, false},
  };
  for (const Case& c : cases) {
    UseList.Clear();
    UseRecordList.Clear();
    ParticleList.Clear();
    ClearSounds();
    HeroKeys = {0, 0, 0};
    Statistics[7] = 0;
    Score = c.score;
    TvMode = c.tvMode;
    auto record = AddRecord(ItemKind::Key, 510, 500, c.colour);
    auto key = AddItem(ItemKind::Key, 510.0f, 500.0f, c.colour);
    Pass();
    EXPECT_FALSE(InUseList(key)) << c.what;
    EXPECT_EQ(Score, c.scoreAfter) << c.what;
    // A colour without a slot gives a null pointer here, which is read as no key held.
    const auto* held = ElementAt(HeroKeys, c.colour);
    EXPECT_EQ(held ? *held : 0, c.heldAfter) << c.what;
    // The sum also catches a key that was credited to the wrong colour.
    EXPECT_EQ(HeroKeys[0] + HeroKeys[1] + HeroKeys[2], c.heldAfter) << c.what;
    EXPECT_EQ(Statistics[7], c.statsAfter) << c.what;
    EXPECT_EQ(InRecords(record), c.recordStays) << c.what;
    EXPECT_TRUE(Played("key")) << c.what;
    EXPECT_EQ(Particles(kSparkle), 15) << c.what;
    EXPECT_EQ(LastTextLine(), 11) << c.what;
  }
}

TEST_F(Passages, AKeyOfAHeldColourLiesUntouched) {
  HeroKeys = {0, 1, 0};
  // The key has the colour already held, so touching it neither removes it nor scores.
  auto key = AddItem(ItemKind::Key, 510.0f, 500.0f, 1);
  Pass();
  EXPECT_TRUE(InUseList(key));
  EXPECT_EQ(Score, 0);
  TvMode = 1;  // in a side room it goes all the same
  Pass();
  EXPECT_FALSE(InUseList(key));
}

// --- Ticket gates ----------------------------------------------------------------

TEST_F(Passages, TwoTicketGatesCostATicketEach) {
  // Both gates and the disabled one are within reach at once, so a press has to choose: the first
  // closed gate in list order takes it.
  auto first = AddItem(ItemKind::TicketGate, 480.0f, 500.0f);
  auto second = AddItem(ItemKind::TicketGate, 520.0f, 500.0f);
  auto disabled = AddItem(ItemKind::TicketGate, 500.0f, 500.0f);
  disabled->hide = kHideDisabled;
  Tickets = 3;
  Pass(true);
  EXPECT_EQ(Tickets, 2);
  EXPECT_EQ(first->anim, 1);
  EXPECT_EQ(second->anim, 0) << "one press opens one gate";
  EXPECT_EQ(disabled->anim, 0);
  EXPECT_TRUE(Played("enter"));
  EXPECT_EQ(LastTextLine(), 1);
  EXPECT_EQ(HitUse, 0);
  // The first gate is open now and no longer takes the press, so it falls to the second and costs
  // another ticket.
  Pass(true);
  EXPECT_EQ(Tickets, 1);
  EXPECT_EQ(second->anim, 1);
  // The hint is switched on by hand so that the next pass can be seen to clear it.
  HintShown = 1;
  Pass(true);
  EXPECT_EQ(Tickets, 1) << "a disabled gate takes nothing";
  EXPECT_EQ(HintShown, 0) << "no closed gate left: the hint goes";
  EXPECT_EQ(UpdateTicketDoors(), 0);
}

TEST_F(Passages, AClosedTicketGateWithoutATicket) {
  AddItem(ItemKind::TicketGate, 500.0f, 500.0f);
  AddItem(ItemKind::Ticket, 100.0f, 100.0f);
  auto shop = AddItem(ItemKind::Shop, 200.0f, 100.0f);
  // trig2 tells what the shop sells; this is what earns it a ring when a ticket is wanted. The key
  // added next is the counter-example and must get none, which keeps the count at 2.
  shop->trig2 = ItemKind::Ticket;
  AddItem(ItemKind::Key, 300.0f, 100.0f);
  Pass(true);
  EXPECT_EQ(HintNumber, kHintTicketGate);
  EXPECT_EQ(HintShown, 1);
  EXPECT_TRUE(Played("no"));
  EXPECT_EQ(Particles(kRing), 2) << "rings on the ticket and the ticket shop";
  EXPECT_EQ(HitUse, 0);
  EXPECT_EQ(Tickets, 0);
}

TEST_F(Passages, AnOpenTicketGateShowsFrame9FromThe51stPassAndClosesOnReentry) {
  AddArea(1, 0, 1024);
  AddRecord(ItemKind::TicketGate, 500, 500);
  EnterArea();
  // Entering an area starts a pause for the items; clearing it lets the gate react to the very
  // first pass.
  ItemPause = 0;
  auto gate = UseList.First();
  Tickets = 1;
  int frame9At = 0;
  for (int pass = 1; pass <= 60 && frame9At == 0; ++pass) {
    // The key is pressed in pass 1 only, and that pass is counted, so frame 9 shows 50 passes
    // after the press.
    Pass(pass == 1);
    if (pf::ToInt(gate->a) == 9) frame9At = pass;
  }
  EXPECT_EQ(frame9At, 51);
  Pass();
  EXPECT_EQ(gate->a, 9.0f);
  // Entering again rebuilds the live items from their records. The gate pointer still refers to
  // the old item, so the new one is fetched from the list.
  EnterArea();
  EXPECT_EQ(UseList.First()->anim, 0) << "the opening is not recorded";
}

// --- Gates and automatic teleporters -----------------------------------------------

TEST_F(Passages, AGateSendsTheHeroToItsPartner) {
  AddArea(1, 0, 1024);
  AddArea(2, -1174, 1124);
  auto gate = AddRecordedItem(ItemKind::Gate, 500, 500, 3);
  AddRecord(ItemKind::Gate, -300, 400, 3, 2);
  FallStartY = 100;
  Pass();
  EXPECT_EQ(HeroX, 500.0f) << "only with the use key";
  Pass(true);
  EXPECT_EQ(HeroX, -300.0f);
  // The hero arrives 15 below the partner's y: 400 + 15 = 415.
  EXPECT_EQ(HeroY, 415.0f);
  EXPECT_EQ(CurrentArea, 2) << "its area is entered";
  EXPECT_TRUE(Played("teleport"));
  EXPECT_EQ(HitUse, 0);
  (void)gate;
}

TEST_F(Passages, GateRingsSparksAndTheLastOfThree) {
  AddRecordedItem(ItemKind::Gate, 500, 500, 3);
  AddRecord(ItemKind::Gate, 700, 400, 3);
  AddRecord(ItemKind::Gate, 900, 300, 3);
  // This gate has another number, so it must add neither a ring nor sparks to the counts below.
  AddRecord(ItemKind::Gate, 100, 100, 4);
  FallStartY = 100;
  PointerWarpPulse = 0;
  Pass(true);
  EXPECT_EQ(HeroX, 900.0f) << "the last in record order wins";
  EXPECT_EQ(HeroY, 315.0f);
  EXPECT_EQ(FallStartY, 4000);
  EXPECT_EQ(PointerWarpPulse, 1);
  EXPECT_EQ(CurrentArea, 1);
  // Each of the two partners is visited in turn and leaves its own effects, one ring and five
  // sparks, although the hero ends at the last one.
  EXPECT_EQ(Particles(kRing), 2);
  EXPECT_EQ(Particles(kSpark), 10);
  int sparks = 0;
  for (const auto& p : ParticleList) {
    if (p->tip != kSpark) continue;
    // Five round each arrival: at (700, 415), then at (900, 315).
    const float x = ++sparks <= 5 ? 700.0f : 900.0f;
    // This line relies on the one above having already counted the spark; swapping the two would
    // put the sixth spark at the wrong height.
    const float y = sparks <= 5 ? 415.0f : 315.0f;
    EXPECT_LE(std::abs(p->x - x), 15.0f);
    EXPECT_LE(std::abs(p->y - y), 15.0f);
  }
}

TEST_F(Passages, AnAutomaticTeleporterDoesNotSendTheHeroStraightBack) {
  AddRecordedItem(ItemKind::AutoTeleporter, 500, 500, 2);
  // Both ends are live items, so on arrival at 800 the hero touches this one, which would send him
  // back at once without the latch.
  AddRecordedItem(ItemKind::AutoTeleporter, 800, 500, 2);
  Pass();
  EXPECT_EQ(HeroX, 800.0f);
  EXPECT_EQ(TeleportLatch, 1);
  // The latch stays 1 for as long as he touches a teleporter, and only a pass without contact sets
  // it back to 0.
  for (int i = 0; i < 3; ++i) Pass();
  EXPECT_EQ(HeroX, 800.0f) << "standing on the arrival";
  EXPECT_EQ(TeleportLatch, 1);
  HeroX = 700.0f;  // off for one frame
  Pass();
  EXPECT_EQ(TeleportLatch, 0);
  HeroX = 800.0f;
  Pass();
  EXPECT_EQ(HeroX, 500.0f) << "on again: sent";
}

TEST_F(Passages, ATeleportersLevelInHide) {
  struct Case {
    int32_t hide, level;
    bool sends;
  };
  // A non-zero hide names the one level in which the teleporter works: 3 sends in level 3, but not
  // in 2 or 4. With 0 it sends in level 7 too, so 0 sets no limit.
  const Case cases[] = {{3, 3, true}, {3, 2, false}, {3, 4, false}, {1, 1, true}, {0, 7, true}};
  for (const Case& c : cases) {
    UseList.Clear();
    UseRecordList.Clear();
    HeroX = 500.0f;
    // A latch left at 1 by the case before would keep the hero from being sent.
    TeleportLatch = 0;
    LevelNumber = c.level;
    auto t = AddRecordedItem(ItemKind::AutoTeleporter, 500, 500, 2);
    t->hide = c.hide;
    AddRecord(ItemKind::AutoTeleporter, 800, 500, 2);
    Pass();
    EXPECT_EQ(HeroX, c.sends ? 800.0f : 500.0f) << c.hide << " in level " << c.level;
    EXPECT_EQ(TeleportLatch, 1) << "touched either way";
  }
}

// --- Side rooms and niches -----------------------------------------------------------

TEST_F(Passages, TheTvEntranceTakesTheHeroIntoTheSideRoom) {
  AddArea(1, 0, 1024);
  AddArea(3, -2298, 1124);
  AddZone(ZoneKind::RoomEntry, -1800, 300, 9, 3);  // another room
  // Two zones carry the entrance's number 7, and the one added first decides where the hero lands.
  // The show entrance below does the opposite and ends at the last.
  AddZone(ZoneKind::RoomEntry, -1900, 400, 7, 3);
  AddZone(ZoneKind::RoomEntry, -2000, 500, 7, 3);
  AddItem(ItemKind::TvEntrance, 510.0f, 500.0f, 7);
  // The half shows how the way back is stored: the fraction is cut off, giving 499, where rounding
  // would give 500.
  HeroY = 499.5f;
  Pass(true);
  EXPECT_EQ(TvReturnX, 500);
  EXPECT_EQ(TvReturnY, 499);
  EXPECT_EQ(HeroX, -1900.0f) << "the first zone of the number";
  EXPECT_EQ(TvMode, 1);
  EXPECT_EQ(CurrentArea, 3);
}

TEST_F(Passages, TheShowEntranceKeepsTheHerosOwnWayBack) {
  // Both zones match number 6 and the hero ends at the second. Saving the way back anew for each
  // zone would store (100, 300) instead of his own (500, 500).
  AddZone(ZoneKind::RoomEntry, 100, 300, 6, 1);
  AddZone(ZoneKind::RoomEntry, 200, 400, 6, 1);
  AddItem(ItemKind::ShowEntrance, 500.0f, 440.0f, 6);  // its box is 27 lower
  Pass(true);
  EXPECT_EQ(EndShowX, 500.0f) << "not the first zone's position";
  EXPECT_EQ(EndShowY, 500.0f);
  EXPECT_EQ(HeroX, 200.0f);
  EXPECT_EQ(HeroY, 400.0f);
  EXPECT_EQ(TvMode, 0);
}

TEST_F(Passages, TheNicheHidesOnlyANormalHero) {
  struct Case {
    int32_t state;
    bool hides;
  };
  for (const Case& c : {Case{kHeroNormal, true}, Case{kHeroFrozen, false}, Case{kHeroHiding, false}}) {
    UseList.Clear();
    ClearSounds();
    HeroX = 510.0f;
    HeroY = 500.0f;
    HeroState = c.state;
    HeroSX = 2.0f;
    AddItem(ItemKind::HidingNiche + 2, 500.0f, 520.0f);
    Pass(true);
    // The row that starts in the hiding state would look like a success by its state alone, so the
    // starting state is checked too.
    EXPECT_EQ(HeroState == kHeroHiding && c.state == kHeroNormal, c.hides) << c.state;
    // Hiding moves the hero onto the niche's exact position; a refused press leaves him where he
    // stood.
    EXPECT_EQ(HeroX, c.hides ? 500.0f : 510.0f);
    EXPECT_EQ(HeroY, c.hides ? 520.0f : 500.0f);
    EXPECT_EQ(Played("hide"), c.hides);
    EXPECT_EQ(HitUse, 1) << "the niche leaves the press";
  }
}

TEST_F(Passages, DoorAndNicheShareOnePress) {
  // An earlier paired door takes the press: the niche after it gets none.
  AddRecordedItem(ItemKind::Door, 500, 500, 1);
  AddRecord(ItemKind::Door, 900, 500, 1);
  AddItem(ItemKind::HidingNiche, 500.0f, 500.0f);
  Pass(true);
  EXPECT_EQ(HeroDoor, 1);
  EXPECT_EQ(HeroState, kHeroNormal);

  // An earlier niche leaves the press to the door.
  UseList.Clear();
  // The records are not cleared, so the partner at 900 from the first half still serves the door
  // added below.
  HeroDoor = 0;
  HeroState = kHeroNormal;
  AddItem(ItemKind::HidingNiche, 500.0f, 500.0f);
  AddItem(ItemKind::Door, 500.0f, 500.0f, 1);
  Pass(true);
  EXPECT_EQ(HeroState, kHeroHiding);
  EXPECT_EQ(HeroDoor, 1);
}

// --- The exit ----------------------------------------------------------------------

TEST_F(Passages, TheExitGlowRisesThenSwings) {
  // The exit stands far from the hero, so its glow can run through its states without him leaving.
  auto exit = AddItem(ItemKind::LevelExit, 100.0f, 100.0f);
  FairiesLeft = 2;
  Pass();
  EXPECT_EQ(exit->trig, 0) << "the goal is not met";
  FairiesLeft = 0;
  Pass();
  ASSERT_EQ(exit->trig, 1);
  // The checks sit on both sides of each change: 25 passes keep state 1 and the 26th ends it.
  for (int i = 0; i < 25; ++i) Pass();
  EXPECT_EQ(exit->trig, 1);
  Pass();
  EXPECT_EQ(exit->trig, 2) << "after 26 frames of state 1";
  EXPECT_EQ(exit->anim, 520);
  // State 2 rises to 1200. This first rise begins at 520 and takes 28 passes; later ones begin at
  // 700 and take 21.
  for (int i = 0; i < 27; ++i) Pass();
  EXPECT_EQ(exit->trig, 2);
  Pass();
  EXPECT_EQ(exit->trig, 3);
  EXPECT_EQ(exit->anim, 1200);
  for (int swing = 0; swing < 3; ++swing) {
    // The state is saved because the 21st pass flips it: 3 falls to 700 and turns to 2, 2 rises to
    // 1200 and turns to 3.
    const int32_t state = exit->trig;
    for (int i = 0; i < 20; ++i) Pass();
    EXPECT_EQ(exit->trig, state);
    Pass();
    EXPECT_EQ(exit->trig, state == 3 ? 2 : 3);
    EXPECT_EQ(exit->anim, state == 3 ? 700 : 1200);
  }
  exit->trig = 7;  // acts like 0
  Pass();
  EXPECT_EQ(exit->trig, 1);
}

TEST_F(Passages, WhenTheHeroLeavesThroughTheExit) {
  // side is copied to the exit's a: above one half the hero leaves to the right, below it to the
  // left, and at exactly one half not at all.
  struct Case {
    const char* what;
    float side;
    float heroX;
    int32_t dir, fairiesLeft;
    float exitX;
    bool leaves;
  };
  // The distance is measured to the edge at 1024: 1024 - 984 = 40 is still too far, 1024 - 985 =
  // 39 leaves. He must also face the edge, touch the exit and have no fairies left.
  const Case cases[] = {
      {"right", 1.0f, 990.0f, 1, 0, 1000.0f, true},
      {"left", 0.0f, 30.0f, -1, 0, 20.0f, true},
      {"facing away", 1.0f, 990.0f, -1, 0, 1000.0f, false},
      {"fairies left", 1.0f, 990.0f, 1, 1, 1000.0f, false},
      {"40 from the edge", 1.0f, 984.0f, 1, 0, 1000.0f, false},
      {"39 from the edge", 1.0f, 985.0f, 1, 0, 1000.0f, true},
      {"not touching", 1.0f, 990.0f, 1, 0, 1100.0f, false},
      {"side exactly one half", 0.5f, 990.0f, 1, 0, 1000.0f, false},
  };
  for (const Case& c : cases) {
    UseList.Clear();
    HeroState = kHeroNormal;
    HeroSavedState = kHeroNormal;
    AutoLeft = AutoRight = 0;
    ExitTarget = 0;
    HeroX = c.heroX;
    HeroDir = c.dir;
    FairiesLeft = c.fairiesLeft;
    auto exit = AddItem(ItemKind::LevelExit, c.exitX, 500.0f, 6);
    exit->a = c.side;
    Pass();
    EXPECT_EQ(HeroState, c.leaves ? kHeroWalkingOut : kHeroNormal) << c.what;
    EXPECT_EQ(HeroSavedState, HeroState) << c.what;
    EXPECT_EQ(ExitTarget, c.leaves ? 6 : 0) << c.what;
    // The flag of the exit's side is what walks him out, so only one of the two may be set.
    EXPECT_EQ(AutoRight, c.leaves && c.side > 0.5f ? 1 : 0) << c.what;
    EXPECT_EQ(AutoLeft, c.leaves && c.side < 0.5f ? 1 : 0) << c.what;
  }
}

TEST_F(Passages, TheHeroWalksOutAndTheTargetLevelLoads) {
  testsupport::AddFloor(0.0f, 1000.0f, 600.0f);
  HeroY = testsupport::StandingY(600.0f);
  // 1024 - 995 = 29 is inside the 39 that lets him leave, and he faces right towards the exit's
  // side.
  HeroX = 995.0f;
  HeroDir = 1;
  FairiesLeft = 0;
  LevelNumber = 1;
  auto exit = AddItem(ItemKind::LevelExit, 1000.0f, HeroY, 4);
  exit->a = 1.0f;
  int frames = 0;
  // The limit of 200 frames ends the loop if the walk or the level change never completes; the
  // check after it then fails.
  while (LevelNumber != 4 && frames < 200) {
    testsupport::RunFrame();
    ++frames;
  }
  EXPECT_EQ(LevelNumber, 4) << "level 4 is loaded (its file is missing: the number is kept)";
}

// --- The vehicle stop ------------------------------------------------------------------

TEST_F(Passages, TheVehicleStopCallsTheCar) {
  Gold = 2;
  Score = 10;
  auto stop = AddItem(ItemKind::VehicleStop, 500.0f, 440.0f);  // its box is 25 lower
  HeroAct = kAnimJump;
  Pass(true);
  EXPECT_EQ(HeroState, kHeroNormal) << "nothing while he jumps";
  HeroAct = kAnimStand;
  // Speeds other than 0 show that the stop itself brings him to a halt.
  HeroSX = 1.0f;
  HeroSY = 1.0f;
  Pass(true);
  EXPECT_EQ(Score, 510);
  EXPECT_EQ(HeroState, kHeroAtVehicleStop);
  EXPECT_EQ(HeroSavedState, kHeroAtVehicleStop);
  EXPECT_EQ(HeroAct, kAnimRest);
  EXPECT_EQ(HeroSX, 0.0f);
  EXPECT_EQ(HeroSY, 0.0f);
  EXPECT_EQ(HitUse, 1);
  // These counts must hold before the loop, which would check nothing if the particles were
  // missing.
  ASSERT_EQ(Particles(kCar), 1);
  ASSERT_EQ(Particles(kFlash), 1);
  for (const auto& p : ParticleList) {
    if (p->tip == kCar) {
      // The car starts 1024 to the left of the stop, at -524, and so has to drive in.
      EXPECT_EQ(p->x, 500.0f - 1024.0f);
      EXPECT_EQ(p->y, 495.0f);
    } else if (p->tip == kFlash) {
      // A flash keeps no position of its own: it is drawn at the hero.
      EXPECT_EQ(p->vid, 45);
    }
  }
  Pass(true);
  EXPECT_EQ(Score, 510) << "only once: he is at the stop now";
  (void)stop;
}

}  // namespace
