#pragma once

// The one place that names the OpenGL headers: libepoxy on the desktop, the GL ES 3 headers
// (WebGL2) in the browser.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
