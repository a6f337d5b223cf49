/*
 * Opens an EGL display and makes a GL ES 3.0 context current without a window. Create works in
 * stages: display, API, config, context, optional surface, then binding; failure at a required
 * stage returns null with a message. The finished object holds the three EGL handles, binds them
 * again in MakeCurrent and releases the context and surface when destroyed.
 */
#include "engine/render/headless_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/format.h>

#include <cstdlib>

#include "engine/base/log.h"

namespace ostov {

namespace {

// Mesa offers newer GL ES versions than phones do. Asking it for 3.0 keeps every shader
// and call within what the game may rely on. A value already in the environment wins.
void KeepToGles30() { setenv("MESA_GLES_VERSION_OVERRIDE", "3.0", 0); }

EGLDisplay OpenDisplay() {
  // The entry point belongs to an extension, so it is looked up at run time and may be null.
  auto getPlatformDisplay =
      reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
  // A query with no display returns the client extensions, or null where EGL does not support that
  // query; null is turned into text the search below can handle.
  const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  const std::string clientExtensions = extensions != nullptr ? extensions : "";
  // Surfaceless needs neither X nor a GPU device; the default display is the fallback.
  if (getPlatformDisplay != nullptr && clientExtensions.find("EGL_MESA_platform_surfaceless") != std::string::npos) {
    EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr) == EGL_TRUE) return display;
  }
  EGLDisplay display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
  if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr) == EGL_TRUE) return display;
  return EGL_NO_DISPLAY;
}

}  // namespace

std::unique_ptr<HeadlessContext> HeadlessContext::Create(std::string* errorOut) {
  // The message goes to errorOut if the caller gave one and to the log otherwise, not to both.
  // eglGetError also resets the stored error code.
  auto fail = [&](const std::string& why) -> std::unique_ptr<HeadlessContext> {
    const std::string text = fmt::format("no headless GL ES 3.0 context: {} (EGL error 0x{:x})", why, eglGetError());
    if (errorOut != nullptr) {
      *errorOut = text;
    } else {
      Log::Error("{}", text);
    }
    return nullptr;
  };
  // Has to run before the display is opened, so that the driver sees the variable when it starts
  // up.
  KeepToGles30();
  EGLDisplay display = OpenDisplay();
  if (display == EGL_NO_DISPLAY) return fail("no EGL display");
  if (eglBindAPI(EGL_OPENGL_ES_API) != EGL_TRUE) return fail("EGL has no GL ES");

  const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE,
                                     EGL_OPENGL_ES3_BIT,
                                     EGL_SURFACE_TYPE,
                                     EGL_PBUFFER_BIT,
                                     EGL_RED_SIZE,
                                     8,
                                     EGL_GREEN_SIZE,
                                     8,
                                     EGL_BLUE_SIZE,
                                     8,
                                     EGL_ALPHA_SIZE,
                                     8,
                                     EGL_DEPTH_SIZE,
                                     24,
                                     EGL_NONE};
  EGLConfig config = nullptr;
  EGLint count = 0;
  // Finding no matching config is not fatal here: the context is still tried with a null config,
  // which drivers that support contexts without a config accept. The pbuffer below does need one
  // and is skipped.
  if (eglChooseConfig(display, configAttributes, &config, 1, &count) != EGL_TRUE || count == 0) config = nullptr;

  const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
  EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
  if (context == EGL_NO_CONTEXT) return fail("the driver refused a GL ES 3.0 context");

  // Without surfaceless contexts, a small pbuffer stands in as the surface.
  EGLSurface surface = EGL_NO_SURFACE;
  const std::string extensions = eglQueryString(display, EGL_EXTENSIONS);
  if (extensions.find("EGL_KHR_surfaceless_context") == std::string::npos && config != nullptr) {
    const EGLint pbufferAttributes[] = {EGL_WIDTH, 16, EGL_HEIGHT, 16, EGL_NONE};
    surface = eglCreatePbufferSurface(display, config, pbufferAttributes);
  }
  // With surfaceless contexts the surface is still EGL_NO_SURFACE here, so drawing needs a
  // framebuffer object of its own.
  if (eglMakeCurrent(display, surface, surface, context) != EGL_TRUE) {
    eglDestroyContext(display, context);
    return fail("the context cannot be made current");
  }
  // The object is made only after the context is current, so a caller gets either a context ready
  // for GL calls on this thread or null.
  auto result = std::make_unique<HeadlessContext>(Key{});
  result->_display = display;
  result->_context = context;
  result->_surface = surface;
  return result;
}

HeadlessContext::~HeadlessContext() {
  // Unbinds first, because EGL puts off destroying a context or surface for as long as it is
  // current.
  eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  if (_surface != EGL_NO_SURFACE) eglDestroySurface(_display, _surface);
  eglDestroyContext(_display, _context);
}

// A context is current per thread, so this binds it on the calling thread, with the same surface
// for drawing and reading.
void HeadlessContext::MakeCurrent() const {
  eglMakeCurrent(_display, static_cast<EGLSurface>(_surface), static_cast<EGLSurface>(_surface),
                 static_cast<EGLContext>(_context));
}

}  // namespace ostov
