// Runtime helpers that SDL's audio backend calls from its own JavaScript: a reference from the
// browser host keeps them in the build.
mergeInto(LibraryManager.library, {
  game_keep_audio_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  game_keep_audio_helpers: function() {},
});
