// One frame of each menu screen and of the cutscene, rating and help screens.
#pragma once
#include <cstdint>

int32_t DrawPretitle();           // "pretitle"
int32_t UpdateTitleMenu();        // "title"
int32_t UpdatePauseMenu();        // "main"
int32_t DrawPlayerListIntro();    // "preplayers"
int32_t UpdatePlayerList();       // "players"
int32_t UpdateOptionsScreen();    // "options"
int32_t UpdateCupsScreen();       // "cups"
int32_t UpdateMagicRoomScreen();  // "mroom"
int32_t DrawGameOver();           // "gameover" (game_over.cpp)
// The three interruptions of play (interlude_screens.cpp).
int32_t UpdateCutsceneScreen();   // "cutscene"
int32_t UpdateRatingScreen();     // "rating"
int32_t UpdateHelpScreen();       // "help"
