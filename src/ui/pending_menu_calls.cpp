// STAND-INS for operations owned elsewhere; see pending_menu_calls.h.
#include "ui/pending_menu_calls.h"

int32_t DrawWebButton(int32_t /*x*/, int32_t /*y*/) { return 0; }
