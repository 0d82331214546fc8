/*
 * Shows the boxes that wait for the player, and the speech bubbles that do not. AskYesNo,
 * EnterPlayerName and ShowScriptMessage each run a loop of their own that draws, reads input and
 * flips until there is an answer, and input is flushed on the way in and out so that a press meant
 * for one stage does not reach the next. LayoutScriptMessage fixes a message box once in world
 * points, and ShowScriptMessage subtracts the camera on each pass. DrawBubbleFrame serves both the
 * message and DrawSpeechBubble, which draws once and returns.
 */
#include "ui/dialogs.h"

#include <algorithm>
#include <climits>

#include "frame/builtin_images.h"
#include "frame/font_text.h"
#include "frame/game_main.h"
#include "frame/game_state.h"
#include "frame/input_utils.h"
#include "frame/sound.h"
#include "frame/text_sets.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/numbers.h"
#include "play/particles.h"
#include "play/weather.h"
#include "ui/level_drawing.h"
#include "ui/menu_common.h"

namespace {

constexpr int kVkBackspace = 8, kVkEnter = 13, kVkEsc = 27, kVkSpace = 32;
constexpr int kVkLeft = 37, kVkRight = 39, kVkN = 78, kVkY = 89;
constexpr size_t kMaxNameLength = 11;
constexpr int32_t kMaxMessageLines = 9;
constexpr int32_t kMessageQuietMs = 400;

// a + b held to the int32 range: points come from scripts and particles.
int32_t AddSat(int64_t a, int64_t b) {
  // The sum is formed in 64 bits and clamped before the cast, so INT32_MAX + 40 gives INT32_MAX
  // instead of wrapping to a negative point.
  return static_cast<int32_t>(std::clamp<int64_t>(a + b, INT32_MIN, INT32_MAX));
}

// The width of a bubble for a longest line of n characters.
int32_t BubbleWidth(size_t n) {
  // 12 pixels for each character and 10 for the margin: 20 characters give 250. The length is
  // capped first so that the product fits in 64 bits.
  return AddSat(12 * static_cast<int64_t>(std::min<size_t>(n, INT32_MAX)), 10);
}

void FlushInput() {
  pf::FlushKeys();
  pf::FlushMouse();
}

// The keys of the question, in their order of precedence: the answer, or -1
// while there is none. Left and Right each move the selection s.
int32_t ReadYesNoKeys(int32_t& s) {
  if (pf::KeyHit(kVkY)) return 1;
  if (pf::KeyHit(kVkN)) return 0;
  if (pf::KeyHit(kVkEsc)) return 0;
  // s is 0 or 1, so both arrows flip it, and both in one pass cancel out. Enter is tested after
  // them and answers with the flipped value.
  if (pf::KeyHit(kVkLeft)) {
    s = 1 - s;
    PlaySfx("list", 0);
  }
  if (pf::KeyHit(kVkRight)) {
    s = 1 - s;
    PlaySfx("list", 0);
  }
  if (pf::KeyHit(kVkEnter)) return s == 1 ? 1 : 0;
  return -1;
}

bool MouseInDesignRect(float x, float y, float w, float h) {
  return IsPointInRect(pf::MouseX(), pf::MouseY(), DesignPixels(x), DesignPixels(y),
                       DesignPixels(w), DesignPixels(h)) == 1;
}

// The white frame of a bubble of w x h centred on the screen point (cx, cy):
// the filled body, the four edges stretched along their side and the four
// corners, in the current colour. Leaves scale 1 and rotation 0.
void DrawBubbleFrame(float cx, float cy, int32_t w, int32_t h) {
  // The centre minus or plus these halves gives the sides of the body, on which the edge and
  // corner pictures are placed.
  const float hw = static_cast<float>(w) * 0.5f;
  const float hh = static_cast<float>(h) * 0.5f;
  pf::SetScale(1.0f, 1.0f);
  pf::SetRotation(0.0f);
  pf::DrawRect(cx - hw, cy - hh, static_cast<float>(w), static_cast<float>(h));
  pf::SetScale(1.0f, static_cast<float>(h) * 0.1f);
  pf::DrawPicture(TalkCImage, cx - hw, cy);
  pf::SetRotation(180.0f);
  pf::DrawPicture(TalkCImage, cx + hw, cy);
  // After the quarter turn the picture's y axis runs along the top and bottom edges, so the width
  // goes into the y factor: a width of 250 gives 25.
  pf::SetScale(1.0f, static_cast<float>(w) * 0.1f);
  pf::SetRotation(90.0f);
  pf::DrawPicture(TalkCImage, cx, cy - hh);
  pf::SetRotation(-90.0f);
  pf::DrawPicture(TalkCImage, cx, cy + hh);
  pf::SetRotation(0.0f);
  pf::SetScale(1.0f, 1.0f);
  pf::DrawPicture(TalkBImage, cx - hw, cy - hh);
  // One corner picture serves all four corners; a negative factor mirrors it on that axis.
  pf::SetScale(1.0f, -1.0f);
  pf::DrawPicture(TalkBImage, cx - hw, cy + hh);
  pf::SetScale(-1.0f, 1.0f);
  pf::DrawPicture(TalkBImage, cx + hw, cy - hh);
  pf::SetScale(-1.0f, -1.0f);
  pf::DrawPicture(TalkBImage, cx + hw, cy + hh);
  pf::SetScale(1.0f, 1.0f);
}

// Marks the message box open for as long as it is shown, also when the
// program ends from inside it.
bool messageOpen = false;
// Copying is deleted because the first of two copies to end would clear the flag while the box is
// still open.
struct OpenMessage {
  OpenMessage() { messageOpen = true; }
  ~OpenMessage() { messageOpen = false; }
  OpenMessage(const OpenMessage&) = delete;
  OpenMessage& operator=(const OpenMessage&) = delete;
};

}  // namespace

int32_t AskYesNo(const std::string& question) {
  FlushInput();
  PlaySfx("win 2", 0);
  // The selection starts at 0, so Enter pressed at once answers no.
  int32_t s = 0;
  int32_t answer = -1;
  const int32_t spacing = DesignPixels(16.0f);
  while (answer < 0) {
    PollInputMode(0);
    pf::SetAlpha(1.0f);
    SetDesignScale(1.0f);
    pf::SetColor(255, 255, 255);
    pf::DrawPicture(SlotImage, DesignToScreen(512.0f), DesignToScreen(384.0f));
    pf::SetColor(255, 0, 0);
    SetDesignScale(0.8f);
    DrawFontText(0, question, DesignToScreen(535.0f), DesignToScreen(425.0f), spacing, 1);
    SetMenuItemColor(1, s, 0, 75, 255);
    DrawFontText(3, "other", DesignToScreen(500.0f), DesignToScreen(460.0f), spacing, 0);
    SetMenuItemColor(0, s, 0, 75, 255);
    DrawFontText(4, "other", DesignToScreen(575.0f), DesignToScreen(460.0f), spacing, 0);
    answer = ReadYesNoKeys(s);
    // A key answer leaves before the mouse is looked at, so it wins over a click in the same pass.
    if (answer >= 0) break;
    if (InputMode == 1) {
      const bool overYes = MouseInDesignRect(480.0f, 448.0f, 60.0f, 30.0f);
      if (overYes) s = 1;
      if (MouseInDesignRect(562.0f, 449.0f, 60.0f, 30.0f)) s = 0;
      if (pf::MouseHit(1)) {
        // Only the area of the first word gives 1; a click anywhere else, also outside both words,
        // answers 0.
        answer = overYes ? 1 : 0;
        break;
      }
    }
    PollAppEvents();
    DrawMenuPointer();
    pf::Flip();
    pf::Cls();
  }
  pf::SetScale(1.0f, 1.0f);
  // Drops what is left of the answering key or click, so the caller does not react to it as well.
  FlushInput();
  return answer;
}

// Handles one character per call and returns a new string. At 11 characters further ones are
// ignored, but Backspace still works.
std::string EditNameText(const std::string& text) {
  const int c = pf::GetChar();
  std::string edited = text;
  if (c == kVkBackspace) {
    // pop_back on an empty string is undefined, so Backspace on an empty name has to be skipped.
    if (!edited.empty()) edited.pop_back();
  } else if (c >= 32 && edited.size() < kMaxNameLength) {
    // Control characters (Tab, Enter, ...) are no part of a name.
    edited.push_back(static_cast<char>(c));
  }
  return edited;
}

std::string EnterPlayerName(int32_t slot) {
  std::string name;
  FlushInput();
  const int32_t spacing = DesignPixels(18.0f);
  while (true) {
    PollInputMode(0);
    SetDesignScale(1.0f);
    pf::SetColor(255, 255, 255);
    pf::DrawPicture(LogoImage, DesignToScreen(512.0f), DesignToScreen(384.0f));
    pf::SetColor(255, 0, 0);
    DrawFontText(9, "other", DesignToScreen(520.0f), DesignToScreen(400.0f), spacing, 1);
    pf::SetColor(255, 255, 0);
    // The cursor blinks with the clock read as degrees: a period of 360 ms.
    const char* cursor = pf::SinD(static_cast<float>(pf::MilliSecs())) > 0.0f ? "-" : " ";
    DrawFontText(0, name + cursor, DesignToScreen(523.0f), DesignToScreen(440.0f), spacing, 0);
    // Enter and Esc both accept what has been typed so far; Esc does not discard it. The test
    // comes before EditNameText, so the closing key is not edited into the name.
    if (pf::KeyHit(kVkEnter) || pf::KeyHit(kVkEsc)) break;
    name = EditNameText(name);
    // Worked out in any input mode, because the click below counts in all of them; only the
    // button's highlight depends on the mode.
    const bool underMouse = MouseInDesignRect(464.0f, 476.0f, 150.0f, 50.0f);
    if (InputMode == 1) {
      if (underMouse)
        pf::SetColor(255, 0, 0);
      else
        pf::SetColor(255, 255, 255);
    }
    pf::DrawPicture(Bar2Image, DesignToScreen(525.0f), DesignToScreen(495.0f));
    DrawFontText(5, "level", DesignToScreen(525.0f), DesignToScreen(495.0f), spacing, 0);
    PollAppEvents();
    if (pf::MouseHit(1) && underMouse) break;
    DrawMenuPointer();
    pf::Flip();
    pf::Cls();
  }
  // Leaving the box without typing still gives a name: slot 2 becomes "player 2".
  if (name.empty()) name = "player " + std::to_string(slot);
  pf::SetScale(1.0f, 1.0f);
  FlushInput();
  return name;
}

// Tests held keys and buttons, so one still down from earlier counts at once; the flush keeps the
// same press from being read again. A nonzero noEvents leaves the call of PollAppEvents to the
// caller.
int32_t PollAnyKey(int32_t noEvents) {
  if (pf::KeyDown(kVkEnter) || pf::KeyDown(kVkSpace) || pf::KeyDown(kVkEsc) ||
      pf::MouseDown(1) || pf::MouseDown(2) || pf::MouseDown(3)) {
    FlushInput();
    return 1;
  }
  if (noEvents == 0) PollAppEvents();
  return 0;
}

// The play keys count too, so a walking hero's held key would end the wait at once;
// ShowScriptMessage keeps a quiet time before it calls this.
int32_t PollAnyKeyOrControl() {
  if (pf::KeyDown(kVkEnter) || pf::KeyDown(kVkSpace) || pf::KeyDown(kVkEsc) ||
      pf::MouseDown(1) || pf::MouseDown(2) || pf::MouseDown(3) || pf::KeyDown(KeyLeft) ||
      pf::KeyDown(KeyRight) || pf::KeyDown(KeyUse) || pf::KeyDown(KeyJump)) {
    FlushInput();
    return 1;
  }
  PollAppEvents();
  return 0;
}

ScriptMessageLayout LayoutScriptMessage(const std::string& text, int32_t x, int32_t y) {
  ScriptMessageLayout box;
  // Lines 1.. between the "/"; a text with more than nine keeps the first nine.
  size_t from = 0;
  // Lines are stored from index 1: "ab/c" gives "ab" and "c". An empty text still gives one empty
  // line, and a "/" at the end adds an empty last one.
  while (box.count < kMaxMessageLines) {
    const size_t slash = text.find('/', from);
    ++box.count;
    box.lines[static_cast<size_t>(box.count)] = text.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
    if (slash == std::string::npos) break;
    from = slash + 1;
  }
  size_t longest = 0;
  for (int32_t i = 1; i <= box.count; ++i)
    longest = std::max(longest, box.lines[static_cast<size_t>(i)].size());
  box.w = BubbleWidth(longest);
  // With three lines, the longest of 12 characters, the box is 154 wide and 60 high.
  box.h = 20 * box.count;
  box.bx = AddSat(x, 40);
  // Half the height plus 50 puts the lower edge 50 above y for any number of lines: with three
  // lines the centre is at y - 80 and the edge 30 below it.
  box.by = pf::ToInt(static_cast<float>(y) -
                     (static_cast<float>(box.count) * 0.5f * 20.0f + 50.0f));
  // Inside the view (world points), 10 pixels from its edges.
  const float hw = static_cast<float>(box.w) * 0.5f;
  const float hh = static_cast<float>(box.h) * 0.5f;
  const float viewW = static_cast<float>(pf::DisplayWidth());
  const float viewH = static_cast<float>(pf::DisplayHeight());
  // For x = 10, a width of 154 and the camera at 0, the wanted centre 50 would put the left side
  // at -27, so it moves to 87. The right and lower tests come second, so a box larger than the
  // view ends up aligned to those edges.
  if (static_cast<float>(box.bx) - hw < CameraX) box.bx = pf::ToInt(hw + CameraX + 10.0f);
  if (static_cast<float>(box.bx) + hw > CameraX + viewW)
    box.bx = pf::ToInt(CameraX + viewW - hw - 10.0f);
  if (static_cast<float>(box.by) - hh < CameraY) box.by = pf::ToInt(hh + CameraY + 10.0f);
  if (static_cast<float>(box.by) + hh > CameraY + viewH)
    box.by = pf::ToInt(CameraY + viewH - hh - 10.0f);
  // -1 mirrors the tail when the box was pushed left of its wanted centre x + 40; a box left in
  // place or pushed right keeps 1.
  box.tail = box.bx < AddSat(x, 40) ? -1 : 1;
  return box;
}

int32_t ShowScriptMessage(int32_t textIndex, const std::string& text, int32_t x, int32_t y) {
  // The level drawing inside the box runs the "draw" script, which could ask
  // for a message again, and again: one box at a time.
  if (messageOpen) return 0;
  OpenMessage open;
  const std::string shown = GetText(textIndex, text);
  FlushInput();
  const int32_t start = pf::MilliSecs();
  PlaySfx("list", 0);
  // Laid out once, with the camera of this moment. The loop subtracts the current camera, so the
  // box stays at its world point if the view moves.
  const ScriptMessageLayout box = LayoutScriptMessage(shown, x, y);
  while (true) {
    HitUse = 0;
    if (pf::MilliSecsSince(start) > kMessageQuietMs) {
      if (PollAnyKeyOrControl()) break;
    } else {
      // Nothing pressed in the first moments counts.
      FlushInput();
    }
    pf::SetColor(255, 255, 255);
    pf::SetScale(1.0f, 1.0f);
    pf::SetRotation(0.0f);
    // Particles and weather go on moving while the box waits. DrawLevel then repaints the view, so
    // the bubble has to be drawn after it.
    UpdateParticles();
    UpdateWeather();
    DrawLevel();
    const float cx = static_cast<float>(box.bx) - CameraX;
    const float cy = static_cast<float>(box.by) - CameraY;
    pf::SetColor(255, 255, 255);
    DrawBubbleFrame(cx, cy, box.w, box.h);
    pf::SetScale(static_cast<float>(box.tail), 1.0f);
    pf::DrawPicture(TalkAImage, cx, cy + static_cast<float>(box.h) * 0.5f + 11.0f);
    pf::SetColor(0, 0, 0);
    pf::SetScale(0.45f, 0.45f);
    pf::SetRotation(0.0f);
    // The rows are centred on cy: with three lines the offsets are -20, 0 and 20.
    for (int32_t i = 1; i <= box.count; ++i)
      DrawFontText(0, box.lines[static_cast<size_t>(i)], cx - 6.0f,
                   cy + static_cast<float>(20 * i - 10 * (box.count + 1)), 11, 0);
    pf::Flip();
    pf::Delay(1);
  }
  pf::SetScale(1.0f, 1.0f);
  return 0;
}

// Draws a single line: a "/" is not split, and the bubble is not moved to stay inside the view as
// a script message is.
int32_t DrawSpeechBubble(const std::string& text, int32_t x, int32_t y, float alpha) {
  const int32_t bx = AddSat(x, 40);
  // With a height of 20 the lower edge lies at y - 50, the same gap as under a script message.
  const int32_t by = AddSat(y, -60);
  const int32_t w = BubbleWidth(text.size());
  const int32_t h = 20;
  const float cx = static_cast<float>(bx) - CameraX;
  const float cy = static_cast<float>(by) - CameraY;
  pf::SetColor(TintRed, TintGreen, TintBlue);
  DrawBubbleFrame(cx, cy, w, h);
  pf::DrawPicture(TalkAImage, cx, cy + static_cast<float>(h) * 0.5f + 11.0f);
  pf::SetColor(0, 0, 0);
  pf::SetScale(0.45f, 0.45f);
  pf::SetRotation(0.0f);
  // Set only after the frame and tail are drawn, so alpha fades the text alone; it goes back to 1
  // for what is drawn next.
  pf::SetAlpha(alpha);
  DrawFontText(0, text, cx - 6.0f, cy, 11, 0);
  pf::SetAlpha(1.0f);
  pf::SetScale(1.0f, 1.0f);
  // Hands the tint colour back to the caller instead of the black used for the text.
  pf::SetColor(TintRed, TintGreen, TintBlue);
  return 0;
}
