// The page's side of the web build: the data folder's durable mirror, the phone's keyboard, full
// screen, and the game's end. Runs before the game's main().
(function() {
  var DATA = '/libsdl';  // SDL's preference path lies below it; the data folder is there
  var refusedText = 'the data folder cannot be written: the browser refuses to store it';
  var fullText = 'the data folder cannot be written: the browser\'s storage is full';

  // --- the data folder, mirrored into IndexedDB --------------------------------------------
  // Read back before main() starts; then each group of writes is mirrored (one sync at a time, the
  // next one coalescing what came meanwhile), and so is whatever is there when the page is left.
  // Said once, over the game, when the browser will not keep the data; the game plays on, and
  // its saves fail as they do on a folder that cannot be written.
  var told = false;
  function tell(text) {
    if (told || typeof document === 'undefined') return;
    told = true;
    var note = document.createElement('div');
    note.id = 'storage-note';
    note.textContent = '浏览器不允许保存进度 · ' + text.charAt(0).toUpperCase() + text.slice(1);
    note.style.cssText = 'position:fixed;left:50%;top:12px;transform:translateX(-50%);z-index:3;' +
      'background:#2d3850;color:#fff;border:2px solid #ffd45a;border-radius:10px;padding:8px 14px;' +
      'font:15px sans-serif;max-width:90vw;text-align:center;transition:opacity .6s';
    var put = function() {
      document.body.appendChild(note);
      setTimeout(function() { note.style.opacity = '0'; }, 6000);
      setTimeout(function() { note.style.display = 'none'; }, 7000);
    };
    if (document.body) put(); else window.addEventListener('DOMContentLoaded', put);
  }
  var syncing = false, again = false;
  function sync() {
    if (Module.flailStorageRefused || !Module.flailMounted) return;
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, function(err) {
      syncing = false;
      if (err) {
        var quota = err && (err.name === 'QuotaExceededError' || /quota/i.test(String(err.message || err)));
        Module.flailStorageRefused = quota ? fullText : refusedText;
        console.warn('Flail Arena: ' + Module.flailStorageRefused);
        tell(Module.flailStorageRefused);
        return;
      }
      if (again) { again = false; sync(); }
    });
  }
  Module.flailSync = sync;
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function() {
    try { FS.mkdir(DATA); } catch (e) {}
    var refused = function(why) {
      Module.flailStorageRefused = refusedText;
      console.warn('Flail Arena: ' + refusedText + ' (' + why + ')');
      tell(refusedText);
    };
    if (typeof indexedDB === 'undefined' || !indexedDB) { refused('no IndexedDB'); return; }
    try {
      FS.mount(IDBFS, {}, DATA);
    } catch (e) { refused(e); return; }
    addRunDependency('flail-data');
    FS.syncfs(true, function(err) {
      if (err) refused(err); else Module.flailMounted = true;
      removeRunDependency('flail-data');
    });
    // Asks the browser to keep the data through storage pressure (Safari evicts it otherwise).
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function() {});
  });
  if (typeof window !== 'undefined') {
    window.addEventListener('pagehide', sync);
    document.addEventListener('visibilitychange', function() { if (document.hidden) sync(); });
  }

  // --- the phone's keyboard ------------------------------------------------------------------
  // SDL's text comes only from key presses. A phone shows its keyboard (and input method) for a
  // focused text element: a hidden one takes the focus while a text field of the game wants text,
  // and what it receives goes to the game: committed text, and the editing keys a phone's keyboard
  // sends as changes of the element's content rather than as keys.
  var input = null, composing = false, SENTINEL = ' ', keyBackspaceAt = -1;
  function send(text) { if (text) Module.ccall('flail_web_text', null, ['string'], [text]); }
  function reset() { input.value = SENTINEL; input.setSelectionRange(1, 1); }
  function makeInput() {
    input = document.createElement('input');
    input.id = 'flail-text';
    input.type = 'text';
    input.autocomplete = 'off';
    input.setAttribute('autocapitalize', 'off');
    input.setAttribute('autocorrect', 'off');
    input.setAttribute('enterkeyhint', 'done');
    input.spellcheck = false;
    input.setAttribute('aria-label', 'text');
    document.body.appendChild(input);
    // Key presses of a real keyboard reach SDL through the window; its text arrives here instead.
    input.addEventListener('keypress', function(e) { e.stopPropagation(); });
    input.addEventListener('compositionstart', function() { composing = true; });
    input.addEventListener('compositionend', function(e) {
      composing = false;
      send(e.data);
      reset();
    });
    input.addEventListener('input', function(e) {
      if (composing || e.isComposing) return;
      var t = e.inputType || '';
      if (t.indexOf('delete') === 0) {
        if (performance.now() - keyBackspaceAt > 200) Module.ccall('flail_web_edit', null, ['number'], [1]);
      }
      else if (t === 'insertLineBreak') Module.ccall('flail_web_edit', null, ['number'], [2]);
      else if (e.data) send(e.data);
      else if (input.value.length > 1) send(input.value.slice(1));  // pasted or auto-filled
      reset();
    });
    // A real keyboard's Backspace reaches the game as a key already; a phone's comes only as a
    // deletion in the element.
    input.addEventListener('keydown', function(e) {
      if (e.key === 'Backspace' && e.keyCode !== 229) keyBackspaceAt = performance.now();
    });
  }
  var wanted = false;
  Module.flailTextInput = function(on) {
    if (!input) makeInput();
    wanted = on;
    if (on) {
      reset();
      input.focus({preventScroll: true});
    } else {
      input.blur();
    }
  };

  // Some browsers (iOS Safari) bring up the keyboard only for a focus given inside a touch's own
  // handler: a touch while the game wants text focuses the element there too.
  if (typeof window !== 'undefined') {
    window.addEventListener('touchend', function() {
      if (wanted && input && document.activeElement !== input) input.focus({preventScroll: true});
    }, true);
  }

  // --- full screen, landscape, upright --------------------------------------------------------
  function firstTouch() {
    window.removeEventListener('touchend', firstTouch, true);
    var el = document.documentElement;
    var req = el.requestFullscreen || el.webkitRequestFullscreen;
    if (!req) return;
    try {
      var p = req.call(el, {navigationUI: 'hide'});
      var lock = function() {
        if (screen.orientation && screen.orientation.lock) screen.orientation.lock('landscape').catch(function() {});
      };
      if (p && p.then) p.then(lock).catch(function() {}); else lock();
    } catch (e) {}
  }
  if (typeof window !== 'undefined') {
    window.addEventListener('touchend', firstTouch, true);
    var upright = window.matchMedia ? window.matchMedia('(orientation: portrait)') : null;
    var onTurn = function() {
      if (upright && upright.matches && Module.calledRun) Module.ccall('flail_web_background', null, [], []);
    };
    if (upright) {
      if (upright.addEventListener) upright.addEventListener('change', onTurn); else upright.addListener(onTurn);
    }
  }

  // --- the end of a run -------------------------------------------------------------------------
  Module.flailEnded = function(status) {
    sync();
    var el = document.getElementById('ended');
    if (el) el.style.display = 'flex';
  };
})();
