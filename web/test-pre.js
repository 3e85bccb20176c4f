// The unit tests under node: the process's environment is the program's (emscripten's own
// default is a fixed one), so TMPDIR and HOME point where the test command says.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  Object.assign(ENV, process.env);
});
