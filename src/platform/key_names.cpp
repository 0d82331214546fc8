// Readable names of the virtual keys the input layer reports.
#include <array>
#include <string>

#include "platform/input.h"

namespace pf {
namespace {

// MakeNames uses the code as an index without a test, so it must lie in 0..kKeyCount - 1.
struct NamedKey {
  int vk;
  const char* name;
};

constexpr NamedKey kNamedKeys[] = {
    {8, "Backspace"}, {9, "Tab"}, {12, "Clear"}, {13, "Enter"}, {16, "Shift"}, {17, "Ctrl"},
    {18, "Alt"}, {19, "Pause"}, {20, "Caps Lock"}, {27, "Esc"}, {32, "Space"}, {33, "Page Up"},
    {34, "Page Down"}, {35, "End"}, {36, "Home"}, {37, "Left"}, {38, "Up"}, {39, "Right"},
    {40, "Down"}, {44, "Print Screen"}, {45, "Insert"}, {46, "Delete"}, {47, "Help"},
    {91, "Left Windows"}, {92, "Right Windows"}, {93, "Menu"},
    {106, "Numpad *"}, {107, "Numpad +"}, {109, "Numpad -"}, {110, "Numpad ."}, {111, "Numpad /"},
    {144, "Num Lock"}, {145, "Scroll Lock"},
    {160, "Left Shift"}, {161, "Right Shift"}, {162, "Left Ctrl"}, {163, "Right Ctrl"},
    {164, "Left Alt"}, {165, "Right Alt"},
    {186, ";"}, {187, "="}, {188, ","}, {189, "-"}, {190, "."}, {191, "/"}, {192, "`"},
    {219, "["}, {220, "\\"}, {221, "]"}, {222, "'"}, {226, "<>"},
};

// Letters and digits have their ASCII codes as virtual keys ('A' is 65, '0' is 48), so loops can
// name them. The fixed list is applied last and would override a loop's name for the same code.
// Entries nobody fills stay empty.
std::array<std::string, kKeyCount> MakeNames() {
  std::array<std::string, kKeyCount> names;
  for (int c = 'A'; c <= 'Z'; ++c) names[c] = std::string(1, static_cast<char>(c));
  for (int c = '0'; c <= '9'; ++c) names[c] = std::string(1, static_cast<char>(c));
  for (int n = 0; n <= 9; ++n) names[96 + n] = "Numpad " + std::to_string(n);
  // F1 is 112 and F12 is 123, hence the base of 111 for a count that starts at 1.
  for (int n = 1; n <= 12; ++n) names[111 + n] = "F" + std::to_string(n);
  for (const NamedKey& k : kNamedKeys) names[k.vk] = k.name;
  return names;
}

}  // namespace

// The table is built on the first call and lives until the program exits, so the returned pointers
// stay valid and callers must not free them.
const char* KeyName(int vk) {
  static const std::array<std::string, kKeyCount> names = MakeNames();
  if (vk < 0 || vk >= kKeyCount) return "";
  return names[vk].c_str();
}

}  // namespace pf
