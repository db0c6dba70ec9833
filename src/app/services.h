// Which implementation serves each of the client's interfaces.
#pragma once

namespace ZUVI {

class World;

/// Provides the services and asks for the first scene. The profile and the built-in content are open by now.
void StartServices(World& world);

}  // namespace ZUVI
