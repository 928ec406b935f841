// Library functions of the web build that replace emscripten's own.
mergeInto(LibraryManager.library, {
  // The canvas follows the page's size at its pixel ratio, capped at 2: a 3x phone would otherwise
  // draw 9 pixels for each CSS pixel, for no picture a player could tell apart.
  emscripten_get_device_pixel_ratio: function() {
    var r = (typeof devicePixelRatio == 'number' && devicePixelRatio) || 1.0;
    return Math.min(r, 2);
  },
});
