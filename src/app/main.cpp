#include "engine/base/log.h"

int main() {
  ostov::Log::Info("Talvorek starting");
  return 0;
}
