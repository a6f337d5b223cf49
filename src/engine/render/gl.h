#pragma once
// The one place that includes the GL headers. Only the renderer's .cpp files include this.

#include <GLES3/gl3.h>
