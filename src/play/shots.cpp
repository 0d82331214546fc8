#include "play/shots.h"

// Until the shots land, a shot stands still and stays.
bool StepShotParticle(PType& /*p*/, const pf::Picture& /*heroBox*/) { return false; }
