// The script's own globals (the skip counter, the lookup results, the fairy
// position, the last map sign, "know").
#pragma once

// Puts every global of the script back to its start value.
void ResetScriptState();
