#include "mechanisms/rays/rays.h"

#include "engine/scene/registry.h"
#include "mechanisms/rays/beams.h"
#include "mechanisms/rays/ice.h"
#include "mechanisms/rays/mirrors.h"
#include "mechanisms/rays/snowballs.h"

namespace ember {

// Adds the component types of this folder to the registry, beams and mirrors in one call, ice and
// snow in another.
void RegisterRays(Registry& registry) {
    registry.Add<tia, ReflectRays, tia2, tialv3, TiaController, RopeMove>();
    registry.Add<dongBang, tanBang, iceBienMat, nemTuyet, snowBall>();
}

}  // namespace ember
