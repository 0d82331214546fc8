#include "ui/menus.h"

// Placeholders until the screens land: each frame does nothing.
int32_t DrawPretitle() { return 0; }
int32_t UpdateTitleMenu() { return 0; }
int32_t UpdatePauseMenu() { return 0; }
int32_t DrawPlayerListIntro() { return 0; }
int32_t UpdatePlayerList() { return 0; }
int32_t UpdateOptionsScreen() { return 0; }
int32_t UpdateCupsScreen() { return 0; }
int32_t UpdateMagicRoomScreen() { return 0; }
int32_t DrawGameOver() { return 0; }
int32_t UpdateCutsceneScreen() { return 0; }
int32_t UpdateRatingScreen() { return 0; }
int32_t UpdateHelpScreen() { return 0; }
