/*
 * Puts the script's skip counter, lookup results and stored values back to zero; ScriptLocals is
 * not touched.
 */
#include "script/script_state.h"

#include "script/conditions.h"
#include "script/lookup.h"
#include "script/runners.h"
#include "script/variable_words.h"

void ResetScriptState() {
  ScriptSkip = 0;
  BValueX = 0.0f;
  BValueY = 0.0f;
  XYFound = 0;
  XYX = 0;
  XYY = 0;
  LastDistance = 0;
  LastMapSign = 0;
  Know = 0;
}
