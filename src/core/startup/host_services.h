#pragma once
// Connects the core services to the running engine: the render size and quality presets of
// its renderer, and scene switching over its content. The application calls it once, before
// the first scene loads.

namespace ostov {
class Host;
}

namespace talvorek::core {

void ConnectServices(ostov::Host& host);

}  // namespace talvorek::core
