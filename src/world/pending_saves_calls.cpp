// STAND-INS, see pending_saves_calls.h: delete each once its owner lands.
#include "world/pending_saves_calls.h"

#include "frame/game_state.h"

std::string EnterPlayerName(int32_t slot) { return "player " + std::to_string(slot); }
