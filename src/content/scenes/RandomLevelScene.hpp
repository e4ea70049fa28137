#pragma once

namespace content {

// A level from the random generator: two to four roofs scattered between a start and an end
// marker, enemies on each. The stage controller travels the generator's stops; each building's
// enemies form the gang of its stop. A tap starts the run.
void BuildRandomLevelScene();

}  // namespace content
