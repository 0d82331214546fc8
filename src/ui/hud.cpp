#include "ui/hud.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "frame/builtin_images.h"
#include "frame/clocks.h"
#include "frame/font_text.h"
#include "frame/game_state.h"
#include "frame/text_sets.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/numbers.h"
#include "play/items.h"
#include "script/runners.h"
#include "ui/picture_banks.h"
#include "world/level_setup.h"

int32_t StatusPanelSide = 1;
int32_t StatusPanelSlide = 0;
int32_t AirBarX = 0;
float KeyBobFrame = 0.0f;
float KeyBobStep = 0.25f;

void ResetHudState() {
  StatusPanelSide = 1;
  StatusPanelSlide = 0;
  AirBarX = 0;
  KeyBobFrame = 0.0f;
  KeyBobStep = 0.25f;
}

namespace {

constexpr int32_t kPanelSlideMax = 64;
constexpr int32_t kAirBarOut = -10, kAirBarIn = 25, kAirBarHidden = -7;
constexpr int32_t kAirFillMax = 70;
constexpr float kKeyBobTop = 7.0f;
constexpr int32_t kGoldBagIconFrame = 4;
// The arrow looks for a target this far at most, takes a later one only when
// it is this much nearer, and shows no way to an exit that is this near.
constexpr int32_t kArrowFarthest = 100000, kArrowBetterBy = 50, kArrowExitNear = 125;

float Ms() { return static_cast<float>(pf::MilliSecs()); }

void RestoreTint() { pf::SetColor(TintRed, TintGreen, TintBlue); }
void SetUiScale(float f = 1.0f) { pf::SetScale(f * UIScale, f * UIScale); }

// A text spacing of the design space.
int32_t Spacing(float s) { return pf::ToInt(s * UIScale); }

// Frame f of p at the design point (x, y).
void DrawDesign(const pf::Picture& p, float x, float y, int32_t frame = 0) {
  pf::DrawPicture(p, x * UIScale, y * UIScale, frame);
}

// A text reference at the design point (x, y) with a design spacing.
void TextDesign(int32_t index, const std::string& text, float x, float y, float spacing,
                int32_t style) {
  DrawFontText(index, text, x * UIScale, y * UIScale, Spacing(spacing), style);
}

void DrawIdleDot() {
  if (ScreenName != "game" || IdleDotAlpha <= 0) return;
  pf::SetAlpha(static_cast<float>(IdleDotAlpha) * 0.01f);
  pf::SetColor(Wobble * 50 + 100, Wobble * 20 + 200, 200);
  pf::SetScale(1.0f, 1.0f);
  pf::DrawPicture(PictureOf(EffectImages, 1), HeroX - CameraX,
                  HeroY - 55.0f + static_cast<float>(Wobble) - CameraY);
  SetUiScale();
  pf::SetAlpha(1.0f);
  RestoreTint();
}

void DrawCountdown() {
  if (FadeCounter == 1) {
    if (CountdownAlpha < 1.0f) CountdownAlpha += 0.05f;
  } else if (CountdownAlpha > 0.0f) {
    CountdownAlpha -= 0.05f;
  }
  if (CountdownAlpha <= 0.01f) return;
  pf::SetAlpha(CountdownAlpha);
  DrawDesign(CountdownPanelImage, 940.0f, 733.0f);
  TextDesign(0, std::to_string(CountdownMinutes), 910.0f, 739.0f, 18.0f, 0);
  const std::string seconds =
      (CountdownSeconds <= 9 ? "0" : "") + std::to_string(CountdownSeconds);
  TextDesign(0, seconds, 962.0f, 739.0f, 18.0f, 0);
  pf::SetAlpha(1.0f);
}

// The keys held, in a small panel; shown while some key count is exactly 1.
void DrawKeys() {
  if (std::find(HeroKeys.begin(), HeroKeys.end(), 1) == HeroKeys.end()) return;
  KeyBobFrame += KeyBobStep;
  if (KeyBobFrame > kKeyBobTop) {
    KeyBobFrame = kKeyBobTop;
    KeyBobStep = -0.25f;
  }
  if (KeyBobFrame < 0.0f) {
    KeyBobFrame = 0.0f;
    KeyBobStep = 0.25f;
  }
  DrawDesign(Bar2Image, 75.0f, 733.0f);
  for (int32_t c = 0; c < static_cast<int32_t>(HeroKeys.size()); ++c)
    if (HeroKeys[static_cast<size_t>(c)] != 0)
      DrawDesign(KeyImages[static_cast<size_t>(c)], 50.0f + 25.0f * static_cast<float>(c), 726.0f,
                 pf::ToInt(KeyBobFrame));
}

// The goal's caption below the goal box, in small letters.
void GoalCaption(int32_t line) {
  SetUiScale(0.5f);
  TextDesign(line, "level", 950.0f, 64.0f, 9.0f, 0);
  SetUiScale();
}

void DrawGoalBox() {
  if (QuestMode >= 4) {
    SetUiScale(0.8f);
    TextDesign(0, QuestName1, 945.0f, 38.0f, 18.0f, 0);
    SetUiScale(0.5f);
    TextDesign(0, QuestName2, 950.0f, 64.0f, 9.0f, 0);
    SetUiScale();
    return;
  }
  if (FairiesLeft <= 0) {  // the goal is met
    SetUiScale(0.8f);
    TextDesign(5, "level", 950.0f, 38.0f, 18.0f, 0);
    SetUiScale(0.5f);
    TextDesign(6, "level", 950.0f, 64.0f, 9.0f, 0);
    SetUiScale();
    DrawDesign(TickImage, 900.0f, 30.0f);
    return;
  }
  const auto count = [] { TextDesign(0, std::to_string(FairiesLeft), 965.0f, 38.0f, 18.0f, 0); };
  switch (QuestMode) {
    case QuestType::Fairies:
      DrawDesign(PictureOf(PackItemImages, 0), 905.0f, 33.0f);
      GoalCaption(2);
      count();
      break;
    case QuestType::Coins:
      DrawDesign(TreasureGoalImage, 915.0f, 38.0f);
      GoalCaption(3);
      count();
      break;
    case QuestType::Enemies:
      DrawDesign(EnemyGoalImage, 910.0f, 34.0f);
      GoalCaption(4);
      count();
      break;
    case QuestType::Bosses: {
      const int32_t* full = ElementAt(BossMax, BossKind);
      const std::string* name = ElementAt(BossName, BossKind);
      if (BossHp <= 0 || full == nullptr || name == nullptr) break;
      // Percent of the boss's full hit points; a boss without a maximum
      // shows no bar, and hit points above it fill the bar only.
      if (*full > 0) {
        const float width = static_cast<float>(BossHp) / (static_cast<float>(*full) * 0.01f);
        pf::DrawPictureRect(BossGoalImage, 955.0f * UIScale, 39.0f * UIScale,
                            std::min(width, 100.0f), 33.0f);
      }
      SetUiScale(0.5f);
      TextDesign(0, *name, 950.0f, 64.0f, 9.0f, 0);
      SetUiScale();
      break;
    }
    default:
      break;
  }
}

void DrawTopBar() {
  DrawDesign(BarImage, 100.0f, 40.0f);
  DrawDesign(Bar4Image, 505.0f, 35.0f);
  TextDesign(0, std::to_string(Lives), 52.0f, 35.0f, 18.0f, 0);
  TextDesign(0, std::to_string(Treasure), 140.0f, 44.0f, 18.0f, 0);
  TextDesign(0, std::to_string(Score), 512.0f, 42.0f, 18.0f, 0);
  pf::DrawPictureRect(HealthImage, 60.0f * UIScale, 58.0f * UIScale,
                      static_cast<float>(HeroHp), 12.0f);
  DrawDesign(Bar2Image, 955.0f, 38.0f);
  DrawGoalBox();
}

// The frame of the tv side room in place of the counters.
void DrawTvFrame() {
  DrawDesign(DemoImage, 980.0f, 728.0f);
  DrawDesign(PictureOf(EffectImages, 20), 100.0f, 100.0f);
  DrawDesign(PictureOf(EffectImages, 21), 512.0f, 32.0f);
  DrawDesign(PictureOf(EffectImages, 22), 512.0f, 736.0f);
  DrawDesign(PictureOf(EffectImages, 23), 32.0f, 384.0f);
  DrawDesign(PictureOf(EffectImages, 24), 992.0f, 384.0f);
}

// The area's text, pulsing, or in the first area the level's number.
void DrawCaption() {
  SetUiScale(0.75f);
  if (!AreaText.empty()) {
    pf::SetColor(pf::ToInt(55.0f + 200.0f * pf::SinD(Ms() * 0.3f)), 255, 0);
    TextDesign(0, AreaText, 512.0f, 740.0f, 14.0f, 1);
    pf::SetColor(255, 255, 255);
  } else if (CurrentArea == 1) {
    TextDesign(0, GetText(1, "level") + std::to_string(LevelNumber), 512.0f, 740.0f, 14.0f, 1);
  }
  SetUiScale();
}

// The pause screen's lines under the panel: the rating, the skills and what
// the world's progress script writes.
void DrawPauseLines() {
  pf::SetColor(0, 255, 0);
  TextDesign(0, GetText(3, "menu") + std::to_string(Rating) + "%", 512.0f, 105.0f, 20.0f, 0);
  TextDesign(0, GetText(4, "menu") + std::to_string(SkillShield) + "%", 512.0f, 135.0f, 23.0f, 0);
  TextDesign(0, GetText(5, "menu") + std::to_string(SkillKungFu), 512.0f, 165.0f, 20.0f, 0);
  pf::SetColor(255, 0, 0);
  RunBinScript("progress");
  RestoreTint();
}

}  // namespace

int32_t DrawStatusPanel() {
  // The panel slides out when the hero comes to its half of the screen and
  // comes back in at the other edge.
  const bool heroRight =
      HeroX - CameraX >= static_cast<float>(pf::DisplayWidth()) * 0.5f;
  const int32_t sideOfHero = heroRight ? -1 : 1;
  if (StatusPanelSide == sideOfHero)
    StatusPanelSlide -= 1;
  else if (StatusPanelSlide < kPanelSlideMax)
    StatusPanelSlide += 1;
  if (StatusPanelSlide < 0) StatusPanelSide = -StatusPanelSide;

  const float edge = StatusPanelSide > 0 ? -30.0f : 1054.0f;
  const int32_t x = pf::ToInt(
      (edge + static_cast<float>(StatusPanelSlide * StatusPanelSide)) * UIScale);
  pf::SetAlpha(static_cast<float>(StatusPanelSlide) * 0.0175f);
  SetUiScale(0.75f);
  const float iconX =
      static_cast<float>(x) + static_cast<float>(StatusPanelSide * 25) * UIScale;
  const float numberX =
      static_cast<float>(x) - static_cast<float>(StatusPanelSide >= 0 ? 12 : -5) * UIScale;
  const pf::Picture goldBag = UseSlotPicture(ItemKind::GoldBag);
  const pf::Picture greatFairy = UseSlotPicture(ItemKind::GreatFairy);
  struct Row {
    pf::Picture icon;
    int32_t frame;
    int32_t number;
  };
  const Row rows[] = {{goldBag, UseSlotFrame(goldBag, kGoldBagIconFrame), Gold},
                      {PictureOf(EffectImages, 19), 0, Tickets},
                      {greatFairy, 0, GreatFairies}};
  const int32_t shown = GreatFairies > 0 ? 3 : 2;
  for (int32_t k = 0; k < shown; ++k) {
    const Row& row = rows[k];
    const float y = static_cast<float>(pf::ToInt((90.0f + 35.0f * static_cast<float>(k)) * UIScale));
    pf::DrawPicture(Bar2Image, static_cast<float>(x), y);
    pf::DrawPicture(row.icon, iconX, y, row.frame);
    DrawFontText(0, std::to_string(row.number), numberX, y, Spacing(12.0f), 0);
  }
  SetUiScale();
  pf::SetAlpha(1.0f);

  if (ScreenName == "main") {  // the pause screen: fully in at the left
    StatusPanelSide = 1;
    StatusPanelSlide = kPanelSlideMax;
    DrawPauseLines();
  }
  return 0;
}

int32_t DrawAirBar() {
  if (Oxygen <= 1) {
    if (AirBarX > kAirBarOut) AirBarX -= 1;
  } else if (AirBarX < kAirBarIn) {
    AirBarX += 1;
  }
  if (AirBarX <= kAirBarHidden) return 0;
  const float x = static_cast<float>(AirBarX);
  DrawDesign(OxygenBarImage, x, 340.0f);
  // The fill rises from y 410 by one pixel per 70th of the limit. A limit
  // below 70 has no such step: any air used fills the meter.
  const int64_t step = std::llabs(static_cast<int64_t>(MaxOxygen)) / kAirFillMax;
  int64_t fill = 0;
  if (Oxygen != 0) fill = step == 0 ? (Oxygen > 0 ? kAirFillMax : 0) : Oxygen / step;
  const auto f = static_cast<int32_t>(std::clamp<int64_t>(fill, 0, kAirFillMax));
  pf::DrawPictureRect(OxygenFillImage, x * UIScale, (410.0f - static_cast<float>(f)) * UIScale,
                      12.0f, static_cast<float>(f));
  pf::SetScale(0.5f, 0.5f);
  const bool white = f > 55 && pf::ToInt(Ms() * 0.01f) % 2 != 0;
  if (white)
    pf::SetColor(255, 255, 255);
  else
    pf::SetColor(255, 0, 0);
  TextDesign(7, "level", x + 10.0f, 300.0f, 9.0f, 1);
  pf::SetColor(255, 255, 255);
  SetUiScale();
  return 0;
}

int32_t DrawGoalArrow(float pulse) {
  const int32_t kind = FairiesLeft > 0 ? ItemKind::Fairy : ItemKind::LevelExit;
  const int32_t hx = pf::ToInt(HeroX), hy = pf::ToInt(HeroY);
  int32_t best = kArrowFarthest;
  int32_t tx = 0, ty = 0;
  bool on = false;
  for (const std::shared_ptr<IType>& item : UseList) {
    if (item->tip != kind) continue;
    const int32_t ix = pf::ToInt(item->x), iy = pf::ToInt(item->y);
    const int32_t d = GetManhattanDistance(hx, hy, ix, iy);
    if (d < best - kArrowBetterBy) {
      tx = ix;
      ty = iy;
      best = d;
      on = !(kind == ItemKind::LevelExit && d < kArrowExitNear);
    }
  }
  if (!on) return 0;

  // Kept inside the view, 40 design pixels from its edges.
  const int32_t x0 = tx, y0 = ty;
  const float m = static_cast<float>(pf::ToInt(40.0f * UIScale));
  const float w = static_cast<float>(pf::DisplayWidth());
  const float h = static_cast<float>(pf::DisplayHeight());
  bool clamped = false;
  const auto clampTo = [&clamped](int32_t& v, float low, float high) {
    if (static_cast<float>(v) < low) {
      v = pf::ToInt(low);
      clamped = true;
    }
    if (static_cast<float>(v) > high) {
      v = pf::ToInt(high);
      clamped = true;
    }
  };
  clampTo(tx, CameraX + m, CameraX + w - m);
  clampTo(ty, CameraY + m, CameraY + h - m);

  const int32_t k = pf::ToInt(5.0f * pf::CosD(180.0f + Ms() * 0.5f));
  pf::SetColor(45 * k + 125, 30 * k + 145, 255);
  pf::SetScale(pulse - 0.1f, pulse - 0.1f);
  // The picture points up at rotation 0; the rotation turns it clockwise
  // towards the target (from the arrow at the edge when it was kept inside).
  const float dx = clamped ? static_cast<float>(x0 - tx) : static_cast<float>(tx) - HeroX;
  const float dy = clamped ? static_cast<float>(y0 - ty) : static_cast<float>(ty) - HeroY;
  pf::SetRotation(180.0f - pf::ATan2D(dx, dy));
  pf::DrawPicture(ArrowImage, static_cast<float>(tx) - CameraX, static_cast<float>(ty) - CameraY);
  pf::SetRotation(0.0f);
  pf::SetScale(1.0f, 1.0f);
  RestoreTint();
  return 0;
}

int32_t DrawMapLabel(const std::string& text, int32_t x, int32_t y) {
  DrawFontText(0, text, static_cast<float>(x) - CameraX - 100.0f,
               static_cast<float>(y) - CameraY + 50.0f, 12, 2);
  return 0;
}

int32_t DrawHud() {
  if (WorldMapOn == 0) {
    DrawStatusPanel();
    DrawAirBar();
  }
  if (TvMode == 0) {
    DrawIdleDot();
    DrawCountdown();
    DrawKeys();
    if (WorldMapOn == 0) DrawTopBar();
  } else {
    DrawTvFrame();
  }
  DrawCaption();
  return 0;
}
