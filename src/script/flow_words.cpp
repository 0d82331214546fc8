// The statement words that draw pictures and texts, steer with the mouse,
// speak, set the title and message lines, and change the course of play
// (cutscenes, help, level changes, vehicles, teleports, music, sounds, map
// islands and earthquakes). Every word gives 0.
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "frame/clocks.h"
#include "frame/font_text.h"
#include "frame/game_state.h"
#include "frame/screens.h"
#include "frame/sound.h"
#include "frame/text_sets.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/numbers.h"
#include "play/collision.h"
#include "play/health.h"
#include "play/hero_animation.h"
#include "play/particles.h"
#include "play/vehicle.h"
#include "play/zones.h"
#include "script/statement_families.h"
#include "script/tokens.h"
#include "ui/dialogs.h"
#include "world/area.h"
#include "world/level_file.h"
#include "world/world_map.h"

namespace {

// The rating change of a finished show.
constexpr int32_t kShowRating = 1;
// The margin of the touch test between the hero and a speaker, and how far
// the pointer must be before the hero is pushed.
constexpr int32_t kTalkTouchMargin = 8;
constexpr int32_t kWalkDeadZone = 15;

std::string Text(std::string_view w) { return std::string(w); }

// A world text line: scripts write the positive line number, the text sets
// take it negated. The one number without a negation gives an index that no
// set has, so the text is empty.
int32_t WorldLine(int32_t n) {
  return n == std::numeric_limits<int32_t>::min() ? std::numeric_limits<int32_t>::max() : -n;
}
int32_t WorldLineOfToken(std::string_view w) { return pf::ToInt(-EvalToken(w)); }

// --- Drawing state ---------------------------------------------------------

int32_t SetScaleWord(const StatementArgs& a) {
  pf::SetScale(EvalToken(a.w2), EvalToken(a.w3));
  return 0;
}

int32_t SetAngleWord(const StatementArgs& a) {
  pf::SetRotation(EvalToken(a.w2));
  return 0;
}

int32_t Nothing(const StatementArgs&) { return 0; }

// --- Picture words ---------------------------------------------------------

// The picture at index i of a table; nullptr outside it.
using PicturePicker = const pf::Picture* (*)(int32_t i);

template <auto* Table>
const pf::Picture* InTable(int32_t i) {
  return ElementAt(*Table, i);
}
// Subject pictures are numbered from 1 up to the count the world loaded.
const pf::Picture* SubjectPicture(int32_t i) {
  if (i < 1 || i > SubjectImageCount) return nullptr;
  return ElementAt(SubjectImages, i);
}
// Use-object pictures are row 3 of the picture library.
const pf::Picture* UsePicture(int32_t i) { return ElementAt(ImageLib[3], i); }

// The frame of an animated use-object picture: it advances every 100 ms
// through 0 to m - 2, frame 0 being shown for the first 200 ms of every cycle
// of m x 100 ms (m the slot's frame count).
int32_t AnimatedUseFrame(int32_t slot) {
  const int32_t* frames = ElementAt(UseMaxFrames, slot);
  if (frames == nullptr || *frames <= 0) return 0;
  const float tenths = static_cast<float>(pf::MilliSecs()) * 0.01f;
  const int32_t f = pf::ToInt(std::fmod(tenths, static_cast<float>(*frames))) - 1;
  return f < 0 ? 0 : f;
}

struct PictureWord {
  std::string_view word;
  PicturePicker pick;
  bool animated;
};

constexpr PictureWord kPictureWords[] = {
    {"draw-subj", &SubjectPicture, false},
    {"draw-enem", &InTable<&EnemyImages>, false},
    {"draw-lib3", &UsePicture, false},
    {"draw-anim-lib3", &UsePicture, true},
    {"draw-packitem", &InTable<&PackItemImages>, false},
    {"draw-pfx", &InTable<&EffectImages>, false},
    {"draw-cup", &InTable<&CupImages>, false},
    {"draw-lock", &InTable<&LockImages>, false},
    {"draw-keyz", &InTable<&KeyImages>, false},
    {"draw-superitem", &InTable<&SuperItemImages>, false},
    {"draw-bagage", &InTable<&BagImages>, false},
};

// W N X Y S: the picture N of the word's table, centred on (X, Y) in display
// pixels, at S times the display's scale; the scale is the display's again
// afterwards. An index outside the table or an empty entry draws nothing.
int32_t DrawPictureWord(const StatementArgs& a) {
  const PictureWord* row = nullptr;
  for (const PictureWord& r : kPictureWords)
    if (r.word == a.w1) row = &r;
  if (row == nullptr) return 0;
  const int32_t index = TokenInt(a.w2);
  const float x = EvalToken(a.w3);
  const float y = EvalToken(a.w4);
  const float s = EvalToken(a.w5);
  const pf::Picture* picture = row->pick(index);
  if (picture != nullptr && *picture) {
    pf::SetScale(s * UIScale, s * UIScale);
    pf::DrawPicture(*picture, x, y, row->animated ? AnimatedUseFrame(index) : 0);
  }
  pf::SetScale(UIScale, UIScale);
  return 0;
}

// "draw-text N SET X Y": a world text line in green, centred on (X, Y).
int32_t DrawTextWord(const StatementArgs& a) {
  pf::SetColor(0, 255, 0);
  DrawFontText(WorldLine(WordInt(a.w2)), Text(a.w3), EvalToken(a.w4), EvalToken(a.w5),
               pf::ToInt(20.0f * UIScale), 0);
  pf::SetColor(255, 255, 255);
  return 0;
}

// --- Mouse steering --------------------------------------------------------

// The pointer in level pixels.
float WorldMouseX() { return static_cast<float>(pf::MouseX()) + CameraX; }
float WorldMouseY() { return static_cast<float>(pf::MouseY()) + CameraY; }

// "mouse-rotate SPD": the vehicle turns toward the pointer by at most SPD
// degrees, the short way round.
int32_t MouseRotateWord(const StatementArgs& a) {
  const float speed = WordFloat(a.w2);
  const float dx = WorldMouseX() - HeroX;
  const float dy = WorldMouseY() - HeroY;
  const int32_t target = pf::ToInt(180.0f - pf::ATan2D(dx, dy));
  VehicleAngle = std::fmod(VehicleAngle, 360.0f);
  if (pf::ToInt(VehicleAngle) == target) return 0;
  VehicleAngle += pf::ShortestTurnD(VehicleAngle, static_cast<float>(target), speed);
  return 0;
}

// "mouse-walk SPD": the hero is pushed toward the pointer while it is more
// than 15 pixels (both distances added) away.
int32_t MouseWalkWord(const StatementArgs& a) {
  const float speed = WordFloat(a.w2);
  const float mx = WorldMouseX();
  const float my = WorldMouseY();
  if (GetManhattanDistance(pf::ToInt(mx), pf::ToInt(my), pf::ToInt(HeroX), pf::ToInt(HeroY)) <=
      kWalkDeadZone)
    return 0;
  const float angle = static_cast<float>(pf::ToInt(pf::ATan2D(mx - HeroX, my - HeroY)));
  HeroSX += pf::SinD(angle) * speed;
  HeroSY += pf::CosD(angle) * speed;
  return 0;
}

// --- Texts -----------------------------------------------------------------

// "talk N SET X Y" and "text N SET X Y": a speech bubble or a rising text of
// a world text line at a level point.
template <int32_t Kind>
int32_t SpeechWord(const StatementArgs& a) {
  SpawnParticle(Kind, TokenInt(a.w4), TokenInt(a.w5), WorldLineOfToken(a.w2), Text(a.w3));
  return 0;
}

// "talk-pause N SET X Y": a message box at a level point; returns once the
// player has closed it.
int32_t TalkPauseWord(const StatementArgs& a) {
  ShowScriptMessage(WorldLineOfToken(a.w2), Text(a.w3), TokenInt(a.w4), TokenInt(a.w5));
  return 0;
}

// "hit-talk NAME N SET": when the use key was hit, the first shown subject
// of that name in this area that the hero touches says the line. Nobody
// touched: the hit stays for other words.
int32_t HitTalkWord(const StatementArgs& a) {
  if (HitUse == 0) return 0;
  for (const auto& s : SubjectList) {
    if (s->name != a.w2 || s->Hide != 0 || s->Area != CurrentArea) continue;
    if (ImagesOverlap(HeroCollisionImage, pf::ToInt(HeroX), pf::ToInt(HeroY), s->image,
                      pf::ToInt(s->x), pf::ToInt(s->y), kTalkTouchMargin) == 0)
      continue;
    const float top = s->y - 0.1f * static_cast<float>(pf::PictureHeight(s->image));
    SpawnParticle(kParticleSpeechBubble, pf::ToInt(s->x), pf::ToInt(top), WorldLine(WordInt(a.w3)),
                  Text(a.w4));
    HitUse = 0;
    break;
  }
  return 0;
}

std::string WorldText(std::string_view n, std::string_view set) {
  return GetText(WorldLine(WordInt(n)), Text(set));
}

int32_t AreaTextWord(const StatementArgs& a) {
  AreaText = WorldText(a.w2, a.w3);
  return 0;
}
int32_t QuestName1Word(const StatementArgs& a) {
  QuestName1 = WorldText(a.w2, a.w3);
  return 0;
}
int32_t QuestName2Word(const StatementArgs& a) {
  QuestName2 = WorldText(a.w2, a.w3);
  return 0;
}
int32_t QuestNameWord(const StatementArgs& a) {
  QuestName1 = WorldText(a.w2, a.w3);
  QuestName2 = WorldText(a.w4, a.w5);
  return 0;
}

// --- Flow ------------------------------------------------------------------

int32_t SceneWord(const StatementArgs& a) {
  ShowCutscene(TokenInt(a.w2));
  return 0;
}
int32_t HelpWord(const StatementArgs& a) {
  ShowHelp(Text(a.w2));
  return 0;
}
int32_t LoadLevelWord(const StatementArgs& a) {
  LoadLevel(TokenInt(a.w2));
  return 0;
}
int32_t CallVehicleWord(const StatementArgs&) {
  CallVehicle();
  return 0;
}
int32_t VehicleWord(const StatementArgs& a) {
  Vehicle = WordInt(a.w2);
  return 0;
}
int32_t VehicleOnWord(const StatementArgs& a) {
  EnterLeaveVehicle(TokenInt(a.w2), TokenInt(a.w3), TokenInt(a.w4), TokenInt(a.w5));
  return 0;
}
int32_t VehicleDrawHeroWord(const StatementArgs& a) {
  VehicleDrawHero = TokenInt(a.w2);
  VehicleHeroX = TokenInt(a.w3);
  VehicleHeroY = TokenInt(a.w4);
  return 0;
}

// "end-show": the hero steps out of the door at the show's end point.
int32_t EndShowWord(const StatementArgs&) {
  HeroX = EndShowX;
  HeroY = EndShowY;
  HeroState = 0;
  HeroSavedState = 0;
  AdjustRating(kShowRating);
  SetHeroAnimation(kAnimExitDoor, 1);
  EnterArea();
  return 0;
}

// "hero-tele K": the hero to the first teleport point of id K, in any area;
// the area is entered only when it is another one.
int32_t HeroTeleWord(const StatementArgs& a) {
  const int32_t id = WordInt(a.w2);
  for (const auto& z : TriggerList) {
    if (z->tip != ZoneKind::TeleportPoint || z->id != id) continue;
    HeroX = static_cast<float>(z->x);
    HeroY = static_cast<float>(z->y);
    if (GetAreaOfX(pf::ToInt(HeroX), pf::ToInt(HeroY)) != CurrentArea) EnterArea();
    break;
  }
  return 0;
}

int32_t MusicWord(const StatementArgs& a) {
  SetMusic(WordInt(a.w2));
  return 0;
}

// "sound NAME": a built-in effect; blanks in its name are written "_".
int32_t SoundWord(const StatementArgs& a) {
  std::string name(a.w2);
  for (char& c : name)
    if (c == '_') c = ' ';
  PlaySfx(name, 0);
  return 0;
}

int32_t IsleOpenWord(const StatementArgs& a) {
  OpenSignsOfStage(TokenInt(a.w2));
  return 0;
}
int32_t IsleCloseWord(const StatementArgs& a) {
  const int32_t stage = TokenInt(a.w2);
  for (const auto& s : SignList)
    if (s->stage == stage) s->open = 0;
  return 0;
}

// "quake T [P]": the screen shakes for T frames, with power P or 10.
int32_t QuakeWord(const StatementArgs& a) {
  QuakeTime = WordInt(a.w2);
  const int32_t power = WordInt(a.w3);
  QuakePower = power == 0 ? 10 : power;
  return 0;
}

constexpr StatementRow kRows[] = {
    {"set-scale", &SetScaleWord},
    {"set-ang", &SetAngleWord},
    {"draw-subj", &DrawPictureWord},
    {"draw-text", &DrawTextWord},
    {"draw-pro", &Nothing},
    {"draw-enem", &DrawPictureWord},
    {"draw-lib3", &DrawPictureWord},
    {"draw-anim-lib3", &DrawPictureWord},
    {"draw-packitem", &DrawPictureWord},
    {"draw-pfx", &DrawPictureWord},
    {"draw-cup", &DrawPictureWord},
    {"draw-lock", &DrawPictureWord},
    {"draw-keyz", &DrawPictureWord},
    {"draw-superitem", &DrawPictureWord},
    {"draw-bagage", &DrawPictureWord},
    {"mouse-rotate", &MouseRotateWord},
    {"mouse-walk", &MouseWalkWord},
    {"hit-talk", &HitTalkWord},
    {"talk", &SpeechWord<kParticleSpeechBubble>},
    {"text", &SpeechWord<kParticleFloatingText>},
    {"talk-pause", &TalkPauseWord},
    {"area-text", &AreaTextWord},
    {"q-name1", &QuestName1Word},
    {"q-name2", &QuestName2Word},
    {"q-name", &QuestNameWord},
    {"scene", &SceneWord},
    {"help", &HelpWord},
    {"load-lvl", &LoadLevelWord},
    {"pelmo-run", &CallVehicleWord},
    {"vehicle", &VehicleWord},
    {"vehicle-on", &VehicleOnWord},
    {"v-drawhero", &VehicleDrawHeroWord},
    {"end-show", &EndShowWord},
    {"hero-tele", &HeroTeleWord},
    {"music", &MusicWord},
    {"sound", &SoundWord},
    {"isle-open", &IsleOpenWord},
    {"isle-close", &IsleCloseWord},
    {"quake", &QuakeWord},
};

}  // namespace

std::span<const StatementRow> FlowStatementRows() { return kRows; }
