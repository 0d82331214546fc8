#include "ui/logo.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "frame/builtin_images.h"
#include "frame/game_state.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/numbers.h"
#include "platform/stream.h"
#include "platform/system.h"
#include "ui/dialogs.h"
#include "ui/menu_common.h"
#include "world/world_loader.h"

namespace {

constexpr int32_t kBlankFrames = 26;
constexpr int32_t kLogoMinHold = 100;   // ms from the logo's start before a key counts
constexpr int32_t kLogoMaxHold = 5000;  // ms from the logo's start
constexpr int32_t kSplashHold = 2000;

// Shows the frame, then starts the next one from a cleared screen.
void PresentFrame() {
  pf::Flip();
  pf::Cls();
}

float LogoCentreX() { return 512.0f * UIScale; }
float LogoCentreY() { return 384.0f * UIScale; }

// One frame of a logo: the background in its colour less i, the logo in the
// grey 255 - i (i = 0 is the full picture).
void DrawLogoFrame(const pf::Picture& logo, int32_t r, int32_t g, int32_t b, int32_t i) {
  pf::SetColor(std::clamp(r - i, 0, 255), std::clamp(g - i, 0, 255), std::clamp(b - i, 0, 255));
  pf::DrawRect(0.0f, 0.0f, 1024.0f, 768.0f);
  pf::SetColor(255 - i, 255 - i, 255 - i);
  pf::DrawPicture(logo, LogoCentreX(), LogoCentreY());
  PresentFrame();
}

bool LogoHoldGoesOn() {
  const int32_t held = pf::MilliSecsSince(ScreenStartTime);
  if (held > kLogoMaxHold) return false;
  // The key test runs only once the first 100 ms have passed.
  return held <= kLogoMinHold || PollAnyKey(1) == 0;
}

void PlayLogo(const pf::Picture& logo, int32_t r, int32_t g, int32_t b) {
  for (int32_t i = 255; i >= 0; i -= 15) DrawLogoFrame(logo, r, g, b, i);
  while (LogoHoldGoesOn()) DrawLogoFrame(logo, r, g, b, 0);
  for (int32_t i = 0; i <= 255; i += 15) DrawLogoFrame(logo, r, g, b, i);
}

// A fade of the splash picture: grey (elapsed ms) / 4, up to 255, shown in
// that grey or (falling) in 255 minus it.
void FadeSplash(const pf::Picture& picture, bool falling) {
  const int32_t start = pf::MilliSecs();
  int32_t grey = 0;
  do {
    const int32_t since = pf::MilliSecsSince(start);
    grey = std::clamp(since / 4, 0, 255);
    const int32_t shade = falling ? 255 - grey : grey;
    pf::SetColor(shade, shade, shade);
    pf::DrawPicture(picture, LogoCentreX(), LogoCentreY());
    PresentFrame();
  } while (grey < 255);
}

}  // namespace

int32_t FadeLogoImage(const pf::Picture& picture) {
  const int32_t w = pf::PictureWidth(picture);
  const int32_t h = pf::PictureHeight(picture);
  if (w <= 0 || h <= 0) return 0;
  pf::SetScale(static_cast<float>(pf::DisplayWidth()) / static_cast<float>(w),
               static_cast<float>(pf::DisplayHeight()) / static_cast<float>(h));
  FadeSplash(picture, false);
  const int32_t holdStart = pf::MilliSecs();
  for (int32_t held = 0; held < kSplashHold; held = pf::MilliSecsSince(holdStart)) {
    pf::SetColor(255, 255, 255);
    pf::DrawPicture(picture, LogoCentreX(), LogoCentreY());
    PresentFrame();
  }
  FadeSplash(picture, true);
  return 0;
}

int32_t ParseLogoLine(std::string& line, int32_t& red, int32_t& green, int32_t& blue) {
  if (line.empty() || line.back() != ' ') line.push_back(' ');
  std::array<std::string, 5> words;
  size_t count = 0, from = 0;
  while (count < words.size()) {
    const size_t blank = line.find(' ', from);
    if (blank == std::string::npos) break;
    words[count++] = line.substr(from, blank - from);
    from = blank + 1;
  }
  line = words[0];
  red = pf::ParseLeadingInt(words[1]);
  green = pf::ParseLeadingInt(words[2]);
  blue = pf::ParseLeadingInt(words[3]);
  return 0;
}

int32_t PlayLogoSequence() {
  if (SplashImage2) FadeLogoImage(SplashImage2);
  if (SplashImage1) FadeLogoImage(SplashImage1);
  std::optional<pf::Bytes> bytes = pf::ReadWholeFile("logo\\logo.dat");
  if (bytes) {
    pf::ByteReader list(std::move(*bytes));
    pf::SetScale(UIScale, UIScale);
    while (true) {
      for (int32_t i = 0; i < kBlankFrames; ++i) PresentFrame();
      if (list.Eof()) break;
      std::string name = list.ReadLine();
      int32_t r = 0, g = 0, b = 0;
      ParseLogoLine(name, r, g, b);
      // The name comes from data and becomes part of a path.
      if (!IsSafeDataName(name)) continue;
      pf::SetMaskColor(r, g, b);
      const pf::Picture logo = pf::LoadPicture("logo\\" + name);
      if (!logo) continue;
      ScreenStartTime = pf::MilliSecs();
      PlayLogo(logo, r, g, b);
    }
  }
  pf::FlushKeys();
  pf::FlushMouse();
  return 0;
}

int32_t DrawWebButton(int32_t x, int32_t y) {
  const float s = UIScale;
  pf::SetScale(s, s);
  pf::DrawPicture(WebTextImage, 700.0f * s, 720.0f * s);
  if (!WebButtonImage || !WebButtonHoverImage) return 0;
  const float w = static_cast<float>(pf::PictureWidth(WebButtonImage));
  const float h = static_cast<float>(pf::PictureHeight(WebButtonImage));
  const float fx = static_cast<float>(x), fy = static_cast<float>(y);
  const bool inside =
      IsPointInRect(pf::MouseX(), pf::MouseY(), pf::ToInt(fx - w * 0.5f * s),
                    pf::ToInt(fy - h * 0.5f * s), pf::ToInt(w * s), pf::ToInt(h * s)) == 1;
  if (!inside) {
    pf::DrawPicture(WebButtonImage, fx, fy);
    return 1;
  }
  pf::DrawPicture(WebButtonHoverImage, fx, fy);
  if (pf::MouseDown(1) && pf::GetFileType("website.url") == pf::FileType::File) {
    // Flushed, so that one press opens the shortcut once.
    pf::FlushMouse();
    pf::OpenWithDesktop("website.url");
  }
  return 1;
}
