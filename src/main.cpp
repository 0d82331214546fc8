#include "frame/game_main.h"
#include "platform/embedded_assets.h"

// The program entry: everything happens in GameMain.
int main() {
  RegisterEmbeddedAssets();
  return GameMain();
}
