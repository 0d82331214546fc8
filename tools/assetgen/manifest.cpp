/*
 * Keeps one constant table of asset files, pictures with their frame count and frame size, sounds
 * and music by path alone, and answers questions about it. The table is filled at program start
 * and never changes afterwards, so callers receive references and pointers into it instead of
 * copies. A caller either walks the whole list or finds one row by its exact forward-slash path,
 * and can then turn that row into its backslash name. Some sizes double as touch boxes; the texts
 * ahead of the table give the arithmetic behind them, and since nothing computes one from the
 * other, a changed size needs its text changed by hand.
 */
#include "manifest.h"

namespace ag {
namespace {

// The kind tells how to read the rest of a row: a picture row carries a real frame count, frame
// width and frame height. The short names are local to this file and keep each row on one line.
constexpr AssetKind Pic = AssetKind::Picture;
// Sound rows have zeros for the frame count, both sizes and the letter, and a null note, so code
// that multiplies or divides by those numbers has to look at the kind first.
constexpr AssetKind Snd = AssetKind::Sound;
// Music rows carry the same zeros as sound rows but do have a note, so the kind, and not a missing
// note, is what separates the two.
constexpr AssetKind Mus = AssetKind::Music;

// Touch boxes. The hero stands with his centre at HeroY; every wall test
// shrinks both boxes by the margin 8 (4 pixels a side).
const char* const kWhyColl =
    "hero box 48x60 inside his 78x78 frame: standing on a wall his feet are at frame row 61 (HeroY + 22); the "
    "ledge probes at -30 and -40 then catch a ledge top 8..18 pixels above HeroY (frame rows 21..31, where the "
    "hands are drawn in the hang pose), and the sensor at HeroX + 20 still touches that wall, which needs a box "
    "height of at most 70; the width gives a 32-pixel body between walls and keeps inside the +-20 area clamp";
// The margin takes 4 pixels from each of the two boxes, 8 in all on the side where they meet. For
// the item floor probe, the centre is at y + 25 and the half height is 5, so contact comes at 25 +
// 5 - 8 = 22 pixels below the item's centre, exactly half of a 44-pixel item. The hero's feet
// follow the same sum: 60 / 2 - 8 = 22. A box of 8 pixels or less would leave nothing of the probe
// after the margin.
const char* const kWhySensor =
    "10x10 point probe: with margin 8 it tests a 2x2 spot (hanging front probe, item floor probe at y + 25 that "
    "rests a 44-pixel item on the floor, shots, the pointer over a button)";
// Under the wall test's margin, two of these boxes meet only while their centres are closer than
// 25 + 25 - 8 = 42 pixels on both axes. Objects placed one 50-pixel tile apart therefore do not
// touch each other, which a noticeably larger box would change.
const char* const kWhyRect =
    "50x50, one tile: an item or zone touches what overlaps its cell; a 44-pixel item falling with this box "
    "rests on the floor like the floor probe puts it";
// The distances are half sizes added up, less the margin of 8. Against the 48-pixel-wide hero box
// the reach is 50 + 24 - 8 = 66 pixels sideways, and against the 10-pixel pointer probe it is 50 +
// 5 - 8 = 47. Resizing this box, the hero box or the probe shifts these figures, so exits,
// explosions and menu buttons all change together.
const char* const kWhyBig =
    "100x100, two tiles: exits, hidden things and the vehicle stop are found from about 65 pixels away, an "
    "explosion reaches 66 pixels from its centre, a menu button answers within 47 pixels of its point";
// Sideways reach against the 48-pixel-wide hero box is 24 + 24 - 8 = 40. The window has to stay
// taller than one frame's fall, or a falling hero could be above it in one frame and below it in
// the next without ever being caught. At 5.25 pixels a frame, 16 pixels hold at least three
// successive positions, so there is room to spare.
const char* const kWhyJump =
    "48x24: the spring board at y + 14 meets the hero box when he walks into it; the subject platform test "
    "(box at y - 20 against the hero's at HeroY + 10) catches a falling hero inside a 16-pixel window, more "
    "than his 5.25-pixel fall per frame, and 40 pixels either side";

// Picture rows read: path, kind, frame count, width and height of a single frame, a letter, and a
// note that may be null. Sizes are per frame, not for the whole strip: the font row means 83
// frames of 32x32, and its 83 has to equal kGlyphCount, as does the one for d_font. Some rows
// depend on each other: the side pieces of the tv frame are 640 high because 768 less the 64-pixel
// top and bottom pieces leaves 640. Positions in notes fit pictures placed by their centre: the
// 150-pixel air meter at y 340 covers 265..415, which holds its tube at 340..410.
const std::vector<ManifestEntry> kManifest = {
    // --- draw ---------------------------------------------------------------
    {"draw/qk_text.png", Pic, 1, 320, 32, 'B', "caption under the web button"},
    {"draw/load.png", Pic, 10, 20, 80, 'R', nullptr},
    {"draw/bomb.png", Pic, 8, 60, 60, 'R', nullptr},
    {"draw/bomb2.png", Pic, 4, 50, 50, 'R', nullptr},
    {"draw/bomb3.png", Pic, 1, 32, 32, 'R', "a shot the size of a fist"},
    {"draw/snowball.png", Pic, 1, 32, 32, 'R', "a shot the size of a fist"},
    {"draw/laserball.png", Pic, 4, 20, 40, 'R', nullptr},
    {"draw/cold.png", Pic, 1, 80, 80, 'R', "ice block over the 78x78 hero"},
    {"draw/bulp.png", Pic, 1, 24, 24, 'R', "bubble, drawn scaled by its particle"},
    {"draw/drop.png", Pic, 1, 12, 24, 'R', "rain drop, drawn scaled"},
    {"draw/snow.png", Pic, 1, 24, 24, 'R', "snow flake, drawn scaled"},
    {"draw/oxid.png", Pic, 1, 64, 150, 'R', "air meter at y 340: its tube spans y 340..410 where the fill rises; its label plate spans x - 3 .. x + 32, y 288..312"},
    {"draw/oxid2.png", Pic, 1, 12, 2, 'R', "air fill, stretched to 12 x f; its bottom edge stays at y 409"},
    {"draw/help.jpg", Pic, 1, 1024, 768, 'R', "full design screen"},
    {"draw/photo.png", Pic, 1, 76, 72, 'R', "frame around a 68x63 cup cell; the one interlaced PNG"},
    {"draw/finish.png", Pic, 1, 48, 40, 'R', "finish line piece, laid every 48 pixels"},
    {"draw/big.jpg", Pic, 1, 100, 100, 'R', kWhyBig},
    {"draw/rect.bmp", Pic, 1, 50, 50, 'R', kWhyRect},
    {"draw/jump.bmp", Pic, 1, 48, 24, 'R', kWhyJump},
    {"draw/stars.png", Pic, 8, 80, 40, 'R', nullptr},
    {"draw/enem.png", Pic, 1, 40, 40, 'R', "goal box icon"},
    {"draw/treas.png", Pic, 1, 40, 40, 'R', "goal box icon"},
    {"draw/zony2.png", Pic, 7, 76, 80, 'R', nullptr},
    {"draw/tap.png", Pic, 1, 24, 16, 'R', "foot dust"},
    {"draw/cmx1.png", Pic, 1, 48, 32, 'R', "landing puff"},
    {"draw/cmx2.png", Pic, 1, 40, 40, 'R', "puff"},
    {"draw/cmx3.png", Pic, 1, 40, 40, 'R', "bump puff"},
    {"draw/cmx4.png", Pic, 1, 48, 32, 'R', "jump puff"},
    {"draw/cmx5.png", Pic, 1, 64, 64, 'R', "impact star, drawn scaled"},
    {"draw/cmx6.png", Pic, 1, 48, 48, 'R', "stream puff"},
    {"draw/cmx7.png", Pic, 1, 40, 40, 'R', "hurt puff"},
    {"draw/cmx8.png", Pic, 1, 48, 48, 'R', "spark, drawn scaled"},
    {"draw/sensore.bmp", Pic, 1, 10, 10, 'R', kWhySensor},
    {"draw/TV_Polosa.png", Pic, 9, 64, 64, 'R', nullptr},
    {"draw/symb.png", Pic, 1, 64, 64, 'R', "flash and ring symbol, drawn scaled"},
    {"draw/dot.png", Pic, 1, 16, 16, 'R', "idle dot, tinted"},
    {"draw/star.png", Pic, 1, 20, 20, 'R', "sparkle, tinted"},
    {"draw/kirpich.png", Pic, 8, 40, 40, 'R', nullptr},
    {"use/ball.png", Pic, 8, 60, 60, 'R', nullptr},
    {"use/ball2.png", Pic, 8, 60, 60, 'R', nullptr},
    {"draw/flash2.png", Pic, 1, 64, 64, 'R', "deflect flash, drawn scaled"},
    {"draw/lock.png", Pic, 6, 64, 64, 'R', nullptr},
    {"draw/rocket2.png", Pic, 1, 48, 24, 'R', "rocket pointing right, turned by its heading"},
    {"draw/laser.png", Pic, 15, 75, 75, 'R', nullptr},
    {"draw/fire.png", Pic, 1, 48, 64, 'R', "flame for the script drawing words"},
    {"use/rezinka.png", Pic, 1, 40, 40, 'R', "rolling ball; also its touch box"},
    {"use/portal.png", Pic, 1, 90, 110, 'R', "portal for the script drawing words"},
    {"subj/car_pelmy.png", Pic, 1, 180, 110, 'R', "transport car"},
    {"subj/fara.png", Pic, 1, 200, 100, 'R', "head-light beam of the car"},
    {"draw/statue.png", Pic, 5, 38, 38, 'R', nullptr},
    {"draw/ticket.png", Pic, 5, 50, 50, 'R', nullptr},
    {"draw/tv_logo.png", Pic, 1, 64, 36, 'R', "tv room badge at (100, 100)"},
    {"draw/tv_up.png", Pic, 1, 1024, 64, 'R', "tv frame, top edge at y 32"},
    {"draw/tv_down.png", Pic, 1, 1024, 64, 'R', "tv frame, bottom edge at y 736"},
    {"draw/tv_left.png", Pic, 1, 64, 640, 'R', "tv frame, left edge at x 32, between top and bottom"},
    {"draw/tv_right.png", Pic, 1, 64, 640, 'R', "tv frame, right edge at x 992"},
    {"draw/explode.png", Pic, 20, 120, 120, 'R', nullptr},
    {"draw/preball.png", Pic, 10, 120, 120, 'R', nullptr},
    {"use/blob2.png", Pic, 10, 12, 12, 'R', nullptr},
    {"draw/thank.png", Pic, 1, 48, 36, 'R', "little heart bubble over the critter"},
    {"draw/shine.png", Pic, 1, 128, 128, 'R', "aura rays behind the hero and the cups"},
    {"draw/colon.png", Pic, 1, 60, 60, 'R', "empty cup socket in a 70x64 grid cell"},
    {"draw/fly.png", Pic, 1, 200, 160, 'R', "the flying hero of the cup screen"},
    {"draw/wind.jpg", Pic, 1, 512, 768, 'R', "sky tiled across the screen, seamless left to right"},
    {"draw/magic.jpg", Pic, 1, 1024, 768, 'R', "full design screen"},
    {"draw/game.png", Pic, 1, 400, 120, 'R', "title word"},
    {"draw/over.png", Pic, 1, 400, 120, 'R', "title word"},
    {"draw/logo.png", Pic, 1, 560, 420, 'R', "game plaque behind the menus: title on top, items on its middle"},
    {"draw/slot.png", Pic, 1, 480, 240, 'R', "yes/no box around y 425..460"},
    {"draw/butt.png", Pic, 1, 32, 32, 'R', "check box"},
    {"draw/v.png", Pic, 1, 36, 36, 'R', "check mark"},
    {"draw/backx.jpg", Pic, 1, 1024, 768, 'B', "title picture, full design screen"},
    {"draw/font.png", Pic, 83, 32, 32, 'R', nullptr},
    {"draw/d_font.png", Pic, 83, 16, 16, 'R', nullptr},
    {"draw/help.png", Pic, 2, 180, 90, 'R', nullptr},
    {"draw/new.png", Pic, 1, 160, 32, 'R', "empty slot mark in a 32-pixel row"},
    {"draw/keyboard.jpg", Pic, 110, 48, 18, 'R', nullptr},
    {"draw/bar.png", Pic, 1, 200, 80, 'B', "top-left panel: lives, coins and the 70-pixel health bar at y 58"},
    {"draw/bar2.png", Pic, 1, 120, 40, 'B', "small panel: goal box, key rows (75x20 at scale 0.64)"},
    {"draw/bar3.png", Pic, 1, 150, 50, 'B', "countdown panel"},
    {"draw/demo.png", Pic, 1, 80, 40, 'B', "tv room badge"},
    {"draw/bar4.png", Pic, 1, 240, 50, 'B', "score panel"},
    {"draw/health.png", Pic, 1, 4, 12, 'B', "health fill, stretched from x 58"},
    {"draw/boss.png", Pic, 1, 160, 33, 'B', "boss fill: stretched from x 875, so 100 % ends at 975"},
    {"draw/mouse.png", Pic, 1, 32, 32, 'B', "pointer, tip at (1, 1)"},
    {"draw/direct.png", Pic, 1, 32, 48, 'B', "goal arrow pointing up (rotation 180 - atan2(dx, dy) turns it clockwise toward the target)"},
    {"use/lock1.png", Pic, 6, 74, 64, 'B', nullptr},
    {"use/lock2.png", Pic, 6, 74, 64, 'B', nullptr},
    {"use/lock3.png", Pic, 6, 74, 64, 'B', nullptr},
    {"use/key1.png", Pic, 8, 50, 50, 'B', nullptr},
    {"use/key2.png", Pic, 8, 50, 50, 'B', nullptr},
    {"use/key3.png", Pic, 8, 50, 50, 'B', nullptr},
    {"draw/wave.png", Pic, 1, 256, 96, 'B', "water surface, laid every 256 pixels"},
    {"draw/flash.png", Pic, 8, 64, 64, 'B', nullptr},
    {"draw/mice.png", Pic, 64, 78, 78, 'B', nullptr},
    {"draw/eyes.png", Pic, 1, 32, 16, 'B', "eyes in the dark"},
    {"draw/coll.bmp", Pic, 1, 48, 60, 'B', kWhyColl},
    {"draw/need_coin.png", Pic, 1, 72, 56, 'B', "hint bubble; the number goes on its left half"},
    {"draw/need_gray.png", Pic, 1, 72, 56, 'B', "hint bubble"},
    {"draw/need_yellow.png", Pic, 1, 72, 56, 'B', "hint bubble"},
    {"draw/need_blue.png", Pic, 1, 72, 56, 'B', "hint bubble"},
    {"draw/need_ticket.png", Pic, 1, 72, 56, 'B', "hint bubble"},
    {"draw/talk.png", Pic, 1, 400, 300, 'B', "name panel and menu panel, drawn half transparent"},
    {"draw/talk_a.png", Pic, 1, 24, 24, 'B', "bubble tail"},
    {"draw/talk_b.png", Pic, 1, 12, 12, 'B', "bubble corner"},
    {"draw/talk_c.png", Pic, 1, 4, 10, 'B', "bubble edge: 10 pixels long"},
    {"use/sign.png", Pic, 3, 160, 100, 'B', nullptr},
    {"draw/neon.png", Pic, 3, 160, 100, 'B', nullptr},
    // --- use (built-in use-object pictures) -----------------------------------
    {"use/mapsign.png", Pic, 1, 64, 64, 'B', "world-map stage"},
    {"use/p_door.png", Pic, 8, 96, 96, 'B', nullptr},
    {"use/w_door.png", Pic, 8, 80, 94, 'B', nullptr},
    {"use/m_door.png", Pic, 8, 80, 94, 'B', nullptr},
    {"use/j_door.png", Pic, 8, 90, 90, 'B', nullptr},
    {"use/s_door.png", Pic, 8, 82, 90, 'B', nullptr},
    {"use/p_ladder.png", Pic, 1, 48, 144, 'B', "ladder, three tiles high"},
    {"use/sunduk.png", Pic, 10, 64, 64, 'B', nullptr},
    {"use/m_ladder.png", Pic, 1, 48, 144, 'B', "ladder, three tiles high"},
    {"use/j_ladder.png", Pic, 1, 48, 144, 'B', "ladder, three tiles high"},
    {"use/s_ladder.png", Pic, 1, 48, 144, 'B', "ladder, three tiles high"},
    {"use/p_nisha.png", Pic, 1, 80, 96, 'B', "hiding niche, door sized"},
    {"use/w_nisha.png", Pic, 1, 80, 96, 'B', "hiding niche, door sized"},
    {"use/m_nisha.png", Pic, 1, 80, 96, 'B', "hiding niche, door sized"},
    {"use/j_nisha.png", Pic, 1, 80, 96, 'B', "hiding niche, door sized"},
    {"use/s_nisha.png", Pic, 1, 80, 96, 'B', "hiding niche, door sized"},
    {"use/cloud.png", Pic, 10, 76, 76, 'B', nullptr},
    {"use/stream.png", Pic, 10, 70, 70, 'B', nullptr},
    {"use/mage_up.png", Pic, 15, 70, 130, 'B', nullptr},
    {"use/gaser.png", Pic, 10, 75, 95, 'B', nullptr},
    {"use/jumper.png", Pic, 8, 64, 64, 'B', nullptr},
    {"use/organ.png", Pic, 1, 64, 80, 'B', "air source"},
    {"use/orb.png", Pic, 8, 74, 74, 'B', nullptr},
    {"use/blob.png", Pic, 1, 50, 50, 'B', "bouncy block, one tile"},
    {"use/gold_1.png", Pic, 7, 44, 44, 'B', nullptr},
    {"use/gold_2.png", Pic, 7, 30, 30, 'B', nullptr},
    {"use/gold_3.png", Pic, 7, 44, 44, 'B', nullptr},
    {"use/gold_4.png", Pic, 7, 44, 44, 'B', nullptr},
    {"use/gold_5.png", Pic, 7, 44, 44, 'B', nullptr},
    {"use/fruit_1.png", Pic, 5, 44, 44, 'B', nullptr},
    {"use/fruit_2.png", Pic, 5, 44, 44, 'B', nullptr},
    {"use/fruit_3.png", Pic, 5, 44, 44, 'B', nullptr},
    {"use/fruit_4.png", Pic, 5, 44, 44, 'B', nullptr},
    {"use/fruit_5.png", Pic, 5, 44, 44, 'B', nullptr},
    {"use/gold_11.png", Pic, 7, 64, 64, 'B', nullptr},
    {"use/gold_12.png", Pic, 12, 50, 50, 'B', nullptr},
    {"use/pelmy.png", Pic, 1, 64, 128, 'B', "vehicle stop post"},
    {"use/pelmy2.png", Pic, 1, 64, 128, 'B', "second vehicle stop post"},
    {"use/zony.png", Pic, 10, 76, 80, 'B', nullptr},
    {"use/tv.png", Pic, 5, 64, 64, 'B', nullptr},
    {"use/circus.png", Pic, 1, 180, 170, 'B', "show tent; its sign hangs at y - 35"},
    {"use/guards.png", Pic, 10, 144, 80, 'B', nullptr},
    {"use/gate.png", Pic, 10, 90, 90, 'B', nullptr},
    {"use/strelka.png", Pic, 13, 64, 64, 'B', nullptr},
    {"use/table.png", Pic, 1, 150, 70, 'B', "sign board; text at y - 15, number at y + 10"},
    // --- sound ----------------------------------------------------------------
    {"sound/coin.ogg", Snd, 0, 0, 0, 0, nullptr},
    {"sound/coin 2.ogg", Snd, 0, 0, 0, 0, nullptr},
    {"sound/key.ogg", Snd, 0, 0, 0, 0, nullptr},
    {"sound/jump.ogg", Snd, 0, 0, 0, 0, nullptr},
    {"sound/clatch.ogg", Snd, 0, 0, 0, 0, nullptr},
    {"sound/foot.ogg", Snd, 0, 0, 0, 0, nullptr},
    {"sound/door.ogg", Snd, 0, 0, 0, 0, nullptr},
    {"sound/oh.ogg", Snd, 0, 0, 0, 0, nullptr},
    {"sound/open.ogg", Snd, 0, 0, 0, 0, nullptr},
    {"sound/hide.ogg", Snd, 0, 0, 0, 0, nullptr},
    {"sound/chpock.ogg", Snd, 0, 0, 0, 0, nullptr},
    {"sound/gong.ogg", Snd, 0, 0, 0, 0, nullptr},
    {"sound/wow.ogg", Snd, 0, 0, 0, 0, nullptr},
    {"sound/up.ogg", Snd, 0, 0, 0, 0, nullptr},
    {"sound/no.ogg", Snd, 0, 0, 0, 0, nullptr},
    {"sound/go2.ogg", Snd, 0, 0, 0, 0, nullptr},
    {"sound/select.ogg", Snd, 0, 0, 0, 0, nullptr},
    {"sound/list.ogg", Snd, 0, 0, 0, 0, nullptr},
    {"sound/logo.ogg", Snd, 0, 0, 0, 0, nullptr},
    {"sound/drop.ogg", Snd, 0, 0, 0, 0, nullptr},
    {"sound/lock.ogg", Snd, 0, 0, 0, 0, nullptr},
    {"sound/ball.ogg", Snd, 0, 0, 0, 0, nullptr},
    {"sound/laser.ogg", Snd, 0, 0, 0, 0, nullptr},
    {"sound/unlaser.ogg", Snd, 0, 0, 0, 0, nullptr},
    {"sound/ball2.ogg", Snd, 0, 0, 0, 0, nullptr},
    {"sound/1 up.ogg", Snd, 0, 0, 0, 0, nullptr},
    {"sound/unselect.ogg", Snd, 0, 0, 0, 0, nullptr},
    {"sound/ball3.ogg", Snd, 0, 0, 0, 0, nullptr},
    {"sound/ball4.ogg", Snd, 0, 0, 0, 0, nullptr},
    {"sound/teleport.ogg", Snd, 0, 0, 0, 0, nullptr},
    {"sound/car.ogg", Snd, 0, 0, 0, 0, nullptr},
    {"sound/change.ogg", Snd, 0, 0, 0, 0, nullptr},
    {"sound/touch.ogg", Snd, 0, 0, 0, 0, nullptr},
    {"sound/fairy.ogg", Snd, 0, 0, 0, 0, nullptr},
    {"sound/cow.ogg", Snd, 0, 0, 0, 0, nullptr},
    {"sound/step.ogg", Snd, 0, 0, 0, 0, nullptr},
    {"sound/well.ogg", Snd, 0, 0, 0, 0, nullptr},
    {"sound/time.ogg", Snd, 0, 0, 0, 0, nullptr},
    {"sound/fall.ogg", Snd, 0, 0, 0, 0, nullptr},
    {"sound/go4.ogg", Snd, 0, 0, 0, 0, nullptr},
    {"sound/discover.ogg", Snd, 0, 0, 0, 0, nullptr},
    {"sound/waterflash.ogg", Snd, 0, 0, 0, 0, nullptr},
    {"sound/bulp.ogg", Snd, 0, 0, 0, 0, nullptr},
    {"sound/bigfall.ogg", Snd, 0, 0, 0, 0, nullptr},
    // --- music ----------------------------------------------------------------
    {"music/logo.ogg", Mus, 0, 0, 0, 0, "menu music loop"},
    {"music/over.ogg", Mus, 0, 0, 0, 0, "game-over music loop"},
};

}  // namespace

// Hands out the shared table itself, in the order written above. Folders are not strictly grouped,
// since some use/ and subj/ rows stand among the draw/ ones, so callers should test the path or
// kind and not rely on position. Call it only once main is running: a static initialiser in
// another source file might run before the table is filled.
const std::vector<ManifestEntry>& Manifest() { return kManifest; }

// The match is exact, including case, folder and extension: draw/help.jpg and draw/help.png are
// different rows, as are sound/logo.ogg and music/logo.ogg. The key has no leading "embedded/", so
// a Sink path needs that part removed before the lookup.
const ManifestEntry* FindManifest(const std::string& path) {
  // Goes through the rows by reference because the address of the match is returned; a loop over
  // copies would return a pointer to a dead local. If a path were listed twice, the first row
  // would win and the second would never be found here. The pointer stays valid for as long as the
  // program runs, as the table is never resized.
  for (const auto& e : kManifest)
    if (path == e.path) return &e;
  // An unknown or empty path ends up here, so callers must check for null before using the row.
  return nullptr;
}

// Builds the name with backslashes as folder separators: draw/coll.bmp becomes draw\coll.bmp. Case
// and spaces are kept, so sound/coin 2.ogg becomes sound\coin 2.ogg.
std::string EmbeddedName(const ManifestEntry& e) {
  // Works on its own copy, so the row's path keeps its forward slashes and can still be found by
  // FindManifest.
  std::string n = e.path;
  // The reference is what makes the change land in the string; the escaped backslash is a single
  // character, so the length stays the same.
  for (char& c : n)
    if (c == '/') c = '\\';
  // The result is no longer a valid key for FindManifest, which compares against the forward-slash
  // form; keep the row or its path if another lookup will follow.
  return n;
}

}  // namespace ag
