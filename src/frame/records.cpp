/*
 * Builds the stage markers in the shared SignList; NextSignTip must be set before Create, because
 * each new sign copies it then.
 */
#include "frame/records.h"

#include <memory>

#include "frame/game_state.h"

int32_t NextSignTip = 0;

int32_t Sign::Create(int32_t x, int32_t y, int32_t stage) {
  auto s = std::make_shared<Sign>();
  s->x = x;
  s->y = y;
  s->stage = stage;
  s->tip = NextSignTip;
  s->open = 0;
  SignList.Append(std::move(s));
  return 0;
}

int32_t Sign::Draw(int32_t /*index*/) { return 0; }

int32_t Sign::ALLDestroy() {
  SignList.Clear();
  return 0;
}
