#pragma once

namespace ember {

class Registry;

/// Beams and mirrors, freezing water and melting snow, vanishing ice and the snowball thrower.
void RegisterRays(Registry& registry);

}  // namespace ember
