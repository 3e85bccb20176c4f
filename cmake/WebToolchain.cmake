# The web build: Debian's emscripten, finding SDL2, Bullet, SQLite and the header-only libraries
# only in the prefix scripts/web-deps built (VANTREL_WEB_PREFIX), never in /usr.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
# CMake's own check projects read this file again; they get the prefix passed on.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VANTREL_WEB_PREFIX)
if(NOT VANTREL_WEB_PREFIX)
  message(FATAL_ERROR "VANTREL_WEB_PREFIX must name the folder scripts/web-deps built")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH ${VANTREL_WEB_PREFIX})
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/node --no-experimental-fetch)
# The web build of the unit tests finds GoogleTest in its own prefix (scripts/web-gtest).
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VANTREL_WEB_GTEST_PREFIX)
if(VANTREL_WEB_GTEST_PREFIX)
  list(APPEND CMAKE_FIND_ROOT_PATH ${VANTREL_WEB_GTEST_PREFIX})
endif()
