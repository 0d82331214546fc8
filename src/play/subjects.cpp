#include "play/subjects.h"

// Subjects come later; until then they stand still.
int32_t UpdateSubjects() { return 0; }
