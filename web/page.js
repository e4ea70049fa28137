// Starts the game in the page: checks for WebGL2, mounts the persistent store, loads the build.
(function () {
  'use strict';
  const message = document.getElementById('message');
  const canvas = document.getElementById('canvas');
  const DATA = '/persist';

  function say(text) {
    message.textContent = text;
    message.classList.remove('hidden');
  }

  if (!document.createElement('canvas').getContext('webgl2')) {
    say('This game needs WebGL 2, which this browser does not offer. ' +
        'Try a current version of Chrome, Firefox, Safari or Edge.');
    return;
  }

  let syncing = false;
  let again = false;
  let storageOk = true;
  // Copies the in-memory files to IndexedDB; a request during a copy runs once more after it.
  function persistSettings() {
    if (!storageOk) return 1;
    if (syncing) { again = true; return 1; }
    syncing = true;
    Module.FS.syncfs(false, function (err) {
      syncing = false;
      if (err) {
        storageOk = false;
        console.warn('storage: the browser refused to keep the save; playing from memory', err);
      }
      if (again) { again = false; persistSettings(); }
    });
    return 1;
  }

  // The newest change time of the data folder's files: a copy is due when it moves on.
  let copiedUpTo = 0;
  function newestChange() {
    let newest = 0;
    const FS = Module.FS;
    for (const name of FS.readdir(DATA)) {
      if (name === '.' || name === '..') continue;
      const st = FS.stat(DATA + '/' + name);
      newest = Math.max(newest, st.mtime.getTime(), st.ctime.getTime());
    }
    return newest;
  }
  function persistIfChanged() {
    if (!storageOk) return;
    const newest = newestChange();
    if (newest <= copiedUpTo) return;
    copiedUpTo = newest;
    persistSettings();
  }

  window.Module = {
    canvas: canvas,
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    gameStatus: '',
    persistSettings: persistSettings,
    persistIfChanged: persistIfChanged,
    onFirstFrame: function () { message.classList.add('hidden'); window.gameFirstFrameAt = performance.now(); },
    preRun: [function () {
      const FS = Module.FS;
      FS.mkdir(DATA);
      try {
        FS.mount(FS.filesystems.IDBFS, {}, DATA);
      } catch (e) {
        storageOk = false;
        console.warn('storage: no persistent storage in this browser; playing from memory', e);
        return;
      }
      Module.addRunDependency('persist');
      FS.syncfs(true, function (err) {
        if (err) {
          storageOk = false;
          console.warn('storage: the saved game could not be read; playing from memory', err);
        }
        Module.removeRunDependency('persist');
      });
    }],
    onAbort: function (what) { say('The game stopped: ' + what); },
  };

  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden' && Module.FS) persistSettings();
  });
  window.addEventListener('pagehide', function () { if (Module.FS) persistSettings(); });

  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    navigator.serviceWorker.register('sw.js').catch(function (e) {
      console.warn('offline play unavailable:', e);
    });
  }

  const script = document.createElement('script');
  script.src = 'rooftop-blade.js';
  script.onerror = function () { say('The game could not be loaded.'); };
  document.body.appendChild(script);
})();
