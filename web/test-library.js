// The page's calls for the unit tests under node, in place of web/library.js: files are the real
// ones (NODERAWFS), so there is nothing to flush, and node has no animation frames to wait for.
mergeInto(LibraryManager.library, {
  vantrel_web_flush: function () {},
  vantrel_web_next_frame: function () {},
  // A wasm process starts no others; the tests' helpers that would are told so as on a desktop
  // without the program (ENOSYS).
  posix_spawnp: function () {
    return 52;
  },
});
