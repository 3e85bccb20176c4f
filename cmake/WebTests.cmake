# The unit tests for the web, run by node (scripts/web-unit-tests: a few shards with the filter
# of web/excluded-tests.txt) rather than by ctest, since gtest_discover_tests would start node
# once per test. The test program gets link options of its own; the game's stay as they are.
# node reads the checkout's content and fixtures by their real paths (NODERAWFS) and sees the
# shell's environment (web/test-pre.js: TMPDIR, HOME); the exit code is the tests' result.
# -O1 at the link: the objects are optimised already, and wasm-opt's -O3 over the whole test
# program costs over a minute for little.
target_link_options(vantrel_tests PRIVATE -O1
  -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=128MB
  -sTOTAL_STACK=16MB
  "SHELL:--pre-js ${CMAKE_CURRENT_SOURCE_DIR}/web/test-pre.js"
  "SHELL:--js-library ${CMAKE_CURRENT_SOURCE_DIR}/web/test-library.js")
set_target_properties(vantrel_tests PROPERTIES
  LINK_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/web/test-pre.js;${CMAKE_CURRENT_SOURCE_DIR}/web/test-library.js")
