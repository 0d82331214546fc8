/*
 * Prepares menu tests with blank pictures of set sizes, a few short text sets and a poll limit
 * that breaks out of endless loops. A test feeds input through the headless queue and then reads
 * the screen back from the recorded draw calls. TextsOf joins single glyph draws into strings, so
 * it depends on FontImage being the picture the text was drawn with. Sounds are read from the
 * headless log by file name.
 */
#include "support/menu_fixture.h"

#include <cmath>
#include <memory>

#include "frame/builtin_images.h"
#include "frame/game_main.h"
#include "frame/game_state.h"
#include "frame/sound.h"
#include "platform/input.h"
#include "platform/resources.h"
#include "support/saves_fixture.h"

namespace testsupport {

namespace hl = pf::headless;

namespace {

// The character that a font frame stands for (Cyrillic letters as '#').
char GlyphChar(int frame) {
  // Frames 1 to 26 give a to z, 27 to 36 give 0 to 9, and 37 to 49 index the 13 marks below, so 37
  // is "-" and 49 is "?". Frame 0 and frames from 50 up become "#".
  if (frame >= 1 && frame <= 26) return static_cast<char>('a' + frame - 1);
  if (frame >= 27 && frame <= 36) return static_cast<char>('0' + frame - 27);
  static const char kPunctuation[] = "-!</.,:%$'+=?";
  if (frame >= 37 && frame <= 49) return kPunctuation[frame - 37];
  return '#';
}

void AddTextSet(const std::string& name, std::vector<std::pair<int, std::string>> lines) {
  auto set = std::make_shared<TXType>();
  set->name = name;
  for (auto& [i, text] : lines) set->mass[static_cast<size_t>(i)] = text;
  GameTextSets.Append(set);
}

pf::Picture Sized(int w, int h, int frames = 1) {
  pf::Picture p = pf::CreatePicture(w, h, frames);
  pf::MidHandlePicture(p);
  return p;
}

}  // namespace

void MenuTest::SetUp() {
  GameTest::SetUp();
  UseResolution(2);
  SoundOn = 1;
  LoadTestSounds();
  FontImage = Sized(32, 32, 83);
  SmallFontImage = Sized(16, 16, 83);
  TitlePicture = Sized(1024, 768);
  LogoImage = Sized(400, 300);
  SlotImage = Sized(300, 150);
  Bar2Image = Sized(150, 50);
  TalkImage = Sized(400, 200);
  TalkAImage = Sized(20, 22);
  TalkBImage = Sized(10, 10);
  TalkCImage = Sized(10, 10);
  // Made without Sized, since its handle belongs at (1, 1) near the top left corner and not in the
  // middle.
  CursorImage = pf::CreatePicture(16, 16);
  pf::SetPictureHandle(CursorImage, 1.0f, 1.0f);
  SensorImage = Sized(10, 10);
  BigBoxImage = Sized(60, 60);
  AddTextSet("title", {{1, "hi "}, {2, "sub"}, {3, "play"}, {4, "cups"}, {5, "options"}, {6, "exit"}});
  AddTextSet("menu", {{1, "resume"}, {2, "restart"}});
  AddTextSet("other", {{2, "quit?"}, {3, "yes"}, {4, "no"}, {9, "name"}});
  AddTextSet("level", {{5, "ok"}});
  // No test waits for ever on a modal loop.
  OnEveryPoll(nullptr, 5000);
}

void MenuTest::UseResolution(int index) {
  static const int kW[3] = {640, 800, 1024}, kH[3] = {480, 600, 768};
  // The scale is the width over 1024: 640 / 1024 = 0.625 and 800 / 1024 = 0.78125. The index is
  // not checked and must be 0, 1 or 2.
  static const float kScale[3] = {0.625f, 0.78125f, 1.0f};
  ResolutionIndex = index;
  ScreenWidth = kW[index];
  ScreenHeight = kH[index];
  UIScale = kScale[index];
  pf::OpenDisplay(ScreenWidth, ScreenHeight, false, 0);
}

void MenuTest::OnEveryPoll(std::function<void(int)> hook, int limit) {
  firstPoll_ = hl::PollCount();
  // The limit counts from this call: after 300 polls a limit of 5000 lets poll 5300 through and
  // throws at 5301. Installing another hook starts the count anew.
  const int last = firstPoll_ + limit;
  hl::SetPollHook([hook, last](int poll) {
    // Checked before the hook and also without one, so a null hook still bounds the loop. The
    // exception unwinds out of a modal loop that would not return by itself.
    if (poll > last) throw RunawayLoop{poll};
    if (hook) hook(poll);
  });
}

void MenuTest::PointAt(int x, int y) {
  hl::InputEvent e;
  e.type = hl::InputEvent::MouseMove;
  e.x = x;
  e.y = y;
  hl::QueueInput(e);
  // Polls at once, so the queued move is taken in before the function returns.
  pf::PollEvents();
  InputMode = 1;
}

std::vector<DrawnText> MenuTest::TextsOf(const std::vector<hl::DrawCall>& frame) {
  std::vector<DrawnText> texts;
  bool open = false;
  float lastX = 0, lastY = 0;
  for (const hl::DrawCall& c : frame) {
    const bool glyph = c.kind == hl::DrawKind::Picture && c.picture == FontImage;
    if (!glyph) {
      // Any other draw ends the current text, which keeps two strings apart even when they share
      // colour, scale and height.
      open = false;
      continue;
    }
    bool same = open;
    if (same) {
      const DrawnText& t = texts.back();
      // A glyph joins the text when it lies to the right of the last one, within 4 in height, in
      // the same colour and scale. After glyphs at x 100 and 120, one at x 100 starts a new text.
      // A wide gap neither splits the text nor adds a space, and alpha is kept from the first
      // glyph only.
      same = t.r == c.r && t.g == c.g && t.b == c.b && t.scale == c.scaleX &&
             std::fabs(c.y - lastY) <= 4.0f && c.x > lastX;
    }
    if (!same) {
      DrawnText t;
      t.x = c.x;
      t.y = c.y;
      t.r = c.r;
      t.g = c.g;
      t.b = c.b;
      t.alpha = c.alpha;
      t.scale = c.scaleX;
      texts.push_back(t);
      open = true;
    }
    texts.back().text.push_back(GlyphChar(c.frame));
    lastX = c.x;
    lastY = c.y;
  }
  return texts;
}

// Returns the first exact match as a pointer into texts, so the caller must keep that vector alive
// and unchanged while using it.
const DrawnText* MenuTest::FindText(const std::vector<DrawnText>& texts, const std::string& text) {
  for (const DrawnText& t : texts)
    if (t.text == text) return &t;
  return nullptr;
}

std::vector<hl::DrawCall> MenuTest::CallsOf(const std::vector<hl::DrawCall>& frame,
                                            const pf::Picture& picture) {
  std::vector<hl::DrawCall> calls;
  for (const hl::DrawCall& c : frame)
    if (c.picture == picture && c.kind != hl::DrawKind::Rect) calls.push_back(c);
  return calls;
}

std::vector<std::string> MenuTest::SoundsPlayed() {
  std::vector<std::string> files;
  const std::string prefix = pf::Embedded("sound\\");
  for (const hl::SoundEvent& e : hl::SoundLog()) {
    // Only sources that start with the embedded sound folder count; sounds played from elsewhere
    // are left out.
    if (e.type != hl::SoundEvent::Play || e.source.rfind(prefix, 0) != 0) continue;
    std::string name = e.source.substr(prefix.size());
    if (name.size() > 4) name.resize(name.size() - 4);  // ".ogg"
    files.push_back(name);
  }
  return files;
}

std::string SfxFile(const std::string& name) {
  const SfxEntry* e = FindSfx(name);
  // Sound numbers start at 1 and the name table at 0, so sound 1 reads entry 0 and sound 44 entry
  // 43. An unknown effect or a number outside that range gives an empty name.
  if (e == nullptr || e->sound < 1 || e->sound > 44) return std::string();
  return kSoundFileNames[e->sound - 1];
}

}  // namespace testsupport
