// STAND-INS: functions that the save slots use but that other modules own.
// Each is the smallest form that lets this code link and run; delete an entry
// here (and its body in pending_saves_calls.cpp) once its owner lands, and
// include the owner's header instead.
#pragma once
#include <cstdint>
#include <string>

// Owned by the modal dialogs. Stand-in: the name that confirming an empty
// entry gives, "player " + the slot number; no dialog is shown.
std::string EnterPlayerName(int32_t slot);
