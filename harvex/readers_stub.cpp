// Placeholders until the planet, fleet and starbase readers exist: their
// sections are not acted on.
#include "readers.h"

namespace harvex {

void ReadPlanetReport(RunState&, bool) {}
void ReadFleetList(RunState&) {}
void ReadStarbaseList(RunState&) {}

}  // namespace harvex
