#pragma once

namespace ostov {
class TypeRegistry;
}  // namespace ostov

namespace talvorek::missions {

// The open network map's pieces, flag capture, the attack bots and the showcase scripts.
void RegisterNetwork(ostov::TypeRegistry& registry);

}  // namespace talvorek::missions
