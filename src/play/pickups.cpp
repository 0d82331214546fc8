#include "play/pickups.h"

// Until these kinds land, such a particle stands still and stays.
bool StepPickupParticle(PType& /*p*/, const pf::Picture& /*heroBox*/) { return false; }
