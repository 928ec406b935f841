// SPDX-License-Identifier: MIT
// What the browser has and node 20 lacks, for the node build of the game: the preferred languages
// (SDL reads navigator's), taken from the environment as the desktop takes them.
if (typeof globalThis.navigator === 'undefined') {
  const lang = (process.env.LC_ALL || process.env.LC_MESSAGES || process.env.LANG || '').split('.')[0];
  const tag = lang && lang !== 'C' && lang !== 'POSIX' ? lang.replace('_', '-') : '';
  globalThis.navigator = { language: tag, languages: tag ? [tag] : [] };
}
