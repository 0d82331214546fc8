// The modal dialogs and waits: the yes/no question, the player-name entry,
// the script message box, the any-key tests and the one-line speech bubble.
// The question, the name entry and the message box run their own frame loops
// inside the caller (poll the window, draw, present) and return only when
// answered; the main loop and the game frame stand still meanwhile.
#pragma once
#include <array>
#include <cstdint>
#include <string>

// Asks a yes/no question in the slot box: 1 yes, 0 no. Starts on "no"; Y,
// N, Esc, Enter, Left/Right and the mouse answer. A close request of the
// window meanwhile asks its own question inside this one.
int32_t AskYesNo(const std::string& question);

// Lets the player type a name (at most 11 characters) until Enter, Esc or a
// click on the OK button; an empty name becomes "player " + slot.
std::string EnterPlayerName(int32_t slot);
// One step of typing into text: the next typed character is appended (while
// the text is shorter than 11), Backspace removes the last one; control
// characters are not added.
std::string EditNameText(const std::string& text);

// 1 (after flushing keys and mouse) when Enter, Space, Escape or a mouse
// button is held; else polls the window (unless noEvents is not 0) and gives 0.
int32_t PollAnyKey(int32_t noEvents);
// As PollAnyKey(0), with the four control keys of the options also counting.
int32_t PollAnyKeyOrControl();

// The layout of a script message box: the text split at "/" into lines
// 1..count (index 0 stays empty; at most nine lines, further ones are
// dropped), the box size, its centre (world point) kept inside the view, and
// the tail's direction (-1 mirrored to the left, 1 to the right).
struct ScriptMessageLayout {
  std::array<std::string, 10> lines;
  int32_t count = 0;
  int32_t w = 0, h = 0;
  int32_t bx = 0, by = 0;
  int32_t tail = 1;
};
ScriptMessageLayout LayoutScriptMessage(const std::string& text, int32_t x, int32_t y);

// Shows the text reference (textIndex, text) in a box above the speaker at
// the world point (x, y) until a key, a mouse button or a control key is
// pressed (presses in the first 400 ms do not count). The level keeps being
// drawn and the particles and the weather keep moving; nothing else runs.
// Asked while a message box is already open, it returns at once.
int32_t ShowScriptMessage(int32_t textIndex, const std::string& text, int32_t x, int32_t y);

// The one-line bubble of a speech-bubble particle above the world point
// (x, y), in the tint; only the text fades with alpha.
int32_t DrawSpeechBubble(const std::string& text, int32_t x, int32_t y, float alpha);
