#pragma once
// The player's body in a shooting scene: the object tagged "Player", or, in a scene whose rig
// does not tag it, the rig's character body.

namespace ostov {
class Object;
class World;
}  // namespace ostov

namespace talvorek {

ostov::Object* FindPlayerBody(const ostov::World& world);

}  // namespace talvorek
