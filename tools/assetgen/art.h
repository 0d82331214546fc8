// Shared pieces of the game's art: the palette and the small drawing
// routines that several picture groups use, so that every picture keeps one
// look (bold dark outline, flat colour, one shade, light from the upper left).
#pragma once
#include <string>

#include "canvas.h"
#include "output.h"
#include "prng.h"

namespace ag {

namespace pal {
inline constexpr Rgba kWhite = Col(250, 250, 246);
inline constexpr Rgba kCream = Col(255, 240, 205);
inline constexpr Rgba kFur = Col(224, 168, 108);
inline constexpr Rgba kFurDark = Col(178, 120, 76);
inline constexpr Rgba kFurLight = Col(248, 214, 166);
inline constexpr Rgba kPink = Col(244, 150, 164);
inline constexpr Rgba kTunic = Col(46, 156, 168);
inline constexpr Rgba kScarf = Col(250, 136, 40);
inline constexpr Rgba kBoot = Col(116, 72, 52);
inline constexpr Rgba kGold = Col(252, 204, 64);
inline constexpr Rgba kSilver = Col(204, 212, 226);
inline constexpr Rgba kBronze = Col(214, 132, 70);
inline constexpr Rgba kRuby = Col(222, 52, 84);
inline constexpr Rgba kEmerald = Col(44, 190, 112);
inline constexpr Rgba kSapphire = Col(62, 112, 232);
inline constexpr Rgba kViolet = Col(160, 92, 222);
inline constexpr Rgba kGrass = Col(98, 188, 74);
inline constexpr Rgba kLeaf = Col(62, 150, 70);
inline constexpr Rgba kEarth = Col(160, 106, 66);
inline constexpr Rgba kStone = Col(142, 150, 172);
inline constexpr Rgba kBrick = Col(200, 98, 64);
inline constexpr Rgba kWood = Col(194, 134, 72);
inline constexpr Rgba kSky = Col(112, 182, 242);
inline constexpr Rgba kWater = Col(64, 144, 222);
inline constexpr Rgba kIce = Col(176, 228, 250);
inline constexpr Rgba kFire = Col(252, 120, 36);
inline constexpr Rgba kNight = Col(36, 38, 80);
inline constexpr Rgba kGrey = Col(120, 124, 140);
inline constexpr Rgba kKeyGrey = Col(176, 180, 192);
inline constexpr Rgba kKeyYellow = Col(250, 210, 50);
inline constexpr Rgba kKeyBlue = Col(70, 130, 240);
}  // namespace pal

// Colour of a key or lock by its colour id (0 grey, 1 yellow, 2 blue).
Rgba KeyColour(int id);

// Common objects, centred on (x, y).
void DrawCoin(Canvas& c, float x, float y, float r, Rgba metal, float turn = 0);  // turn 0..1: edge-on
void DrawGem(Canvas& c, float x, float y, float r, Rgba colour);
void DrawKey(Canvas& c, float x, float y, float size, Rgba colour, float angle = 0);
void DrawPadlock(Canvas& c, float x, float y, float size, Rgba colour, float open = 0);
void DrawPuff(Canvas& c, float x, float y, float r, Rgba colour, int lumps, uint32_t seed);
void DrawSpark(Canvas& c, float x, float y, float r, Rgba colour);
void DrawPanel(Canvas& c, int x, int y, int w, int h, Rgba fill, Rgba rim, float round = 8);
void DrawCloudShape(Canvas& c, float x, float y, float w, float h, Rgba colour);
void DrawFairy(Canvas& c, float x, float y, float s, float wing, Rgba glow);
void DrawHeroHead(Canvas& c, float x, float y, float s, bool blink = false);
// A simple flat-shaded tree, bush or flower used by the world pictures.
void DrawTree(Canvas& c, float x, float baseY, float h, Rgba leaf, uint32_t seed);

// A strip of frames (black masked) as <base>.png and its frame file
// <base>.dat: width, height, frames and, when mode is 0 or more, the
// animation mode (0 loops, 1 ping-pongs, 2 plays once).
void EmitFrameStrip(Sink& s, const std::string& base, int frames, int w, int h, int mode,
                    const std::function<void(Canvas&, int)>& drawFrame);

// The label on frame `frame` of the key-glyph strip (keyboard.jpg, 110 key
// caps of 48 x 18), drawn with the lettering of glyphs.h.
std::string KeyLabel(int frame);
inline constexpr int kKeyGlyphFrames = 110;
inline constexpr int kKeyCapInnerWidth = 40;  // the light cap, less a margin

// The captions of the world's cutscene pictures 1..3 and the lettering's cell
// size for each: the largest (up to 7 pixels) at which it fits the caption
// panel's inner width.
const char* CutsceneCaption(int k);
inline constexpr float kCaptionPanelInnerWidth = 760;
float CaptionCell(const std::string& text);

// The board (use/table.png): its width and its light face's inner width,
// where the board's line is drawn.
inline constexpr int kBoardWidth = 150;
inline constexpr int kBoardFaceWidth = 128;
// The air meter's label plate, relative to the meter's point (the picture's
// centre): x from kAirPlateLeft to kAirPlateRight, y from -52 to -28.
inline constexpr int kAirPlateLeft = -3, kAirPlateRight = 32;

// The two mask colours of picture loading.
inline Rgba MaskOf(bool red) { return red ? kMaskRed : kMaskBlack; }

}  // namespace ag

namespace ag {

// Full-screen scenes shared by the title, backgrounds, cutscenes and splash
// pictures.
enum class Scene { Meadow, Cave, Desert, Night, Magic, Title, Parchment, Sky };
void PaintScene(Canvas& c, Scene scene, uint32_t seed);

}  // namespace ag
