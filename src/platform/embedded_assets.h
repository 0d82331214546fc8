// The game's built-in pictures, sounds and music (generated at build time).
#pragma once

// Registers every embedded file under its game path ("draw\font.png") with
// pf::RegisterEmbedded. Call once at start, before anything loads.
void RegisterEmbeddedAssets();
