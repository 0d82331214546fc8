#include "ui/dialogs.h"

#include "frame/game_main.h"
#include "frame/input_utils.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/input.h"

// Stand-in until the dialogs land: the keys of the question box without its
// drawing. Y or Enter on "yes" answer yes; N, Esc or Enter on "no" answer no;
// Left and Right move the choice. Starts on "no".
int32_t AskYesNo(const std::string& /*question*/) {
  pf::FlushKeys();
  pf::FlushMouse();
  int32_t s = 0;
  int32_t answer = -1;
  while (answer < 0) {
    PollInputMode(0);
    if (pf::KeyHit(89)) answer = 1;
    else if (pf::KeyHit(78)) answer = 0;
    else if (pf::KeyHit(27)) answer = 0;
    else {
      if (pf::KeyHit(37)) s = 1 - s;
      if (pf::KeyHit(39)) s = 1 - s;
      if (pf::KeyHit(13)) answer = s;
    }
    if (answer >= 0) break;
    PollAppEvents();
    pf::Flip();
    pf::Cls();
  }
  pf::FlushKeys();
  pf::FlushMouse();
  return answer;
}
