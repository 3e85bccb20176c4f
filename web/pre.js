// Runs before main: mounts the player's data folder on IndexedDB and waits for its files, so the
// game reads last session's coins and progress as it would from disk.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var folder = '/home/web_user/.local/share/vantrel';
  FS.mkdirTree(folder);
  FS.mount(IDBFS, {}, folder);
  addRunDependency('vantrel-store');
  FS.syncfs(true, function (error) {
    if (error) console.error('vantrel: cannot read browser storage: ' + error);
    removeRunDependency('vantrel-store');
  });

  // A frame that touched no file in the folder costs nothing: every call that changes a file
  // marks the folder dirty.
  var dirty = false;
  var within = function (path) { return typeof path === 'string' && path.indexOf(folder) === 0; };
  ['write', 'unlink', 'rename', 'truncate', 'ftruncate'].forEach(function (name) {
    var original = FS[name];
    FS[name] = function (target) {
      if (within(target) || (target && within(target.path)) || typeof target === 'number') dirty = true;
      return original.apply(this, arguments);
    };
  });

  // syncfs writes only what changed; one at a time, a request made while one runs is done
  // right after it.
  var running = false, again = false;
  Module.vantrelFlush = function (always) {
    if (!dirty && !always) return;
    dirty = false;
    if (running) { again = true; return; }
    running = true;
    FS.syncfs(false, function (error) {
      running = false;
      if (error) console.error('vantrel: cannot write browser storage: ' + error);
      if (again) { again = false; Module.vantrelFlush(true); }
    });
  };
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') Module.vantrelFlush(true);
  });
  window.addEventListener('pagehide', function () { Module.vantrelFlush(true); });
});
