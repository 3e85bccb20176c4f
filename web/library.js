// Browser storage for the player's files: the data folder lives on IDBFS (mounted in pre.js),
// flushed after every frame in which a file changed, and when the page is hidden or closed.
mergeInto(LibraryManager.library, {
  vantrel_web_flush__deps: ['$FS'],
  vantrel_web_flush: function () {
    if (Module.vantrelFlush) Module.vantrelFlush();
  },
});
