#include "engine/base/memory.h"

#include <cstdlib>  // names the C library, which the test below needs

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace ostov {

void ReturnFreeMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace ostov
