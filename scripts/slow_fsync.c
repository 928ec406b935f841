/* SPDX-License-Identifier: MIT */
/* A disk made slow on purpose, for measuring what waits for it: loaded with LD_PRELOAD, every fsync
 * and fdatasync sleeps SLOW_FSYNC_MS milliseconds (default 50) before it runs. Built and used by
 * scripts/disk_stalls.py. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdlib.h>
#include <time.h>

static void Sleep(void) {
  const char* ms = getenv("SLOW_FSYNC_MS");
  long v = ms ? atol(ms) : 50;
  struct timespec t = {v / 1000, (v % 1000) * 1000000L};
  while (nanosleep(&t, &t) != 0) {
  }
}

int fsync(int fd) {
  static int (*real)(int);
  if (!real) real = (int (*)(int))dlsym(RTLD_NEXT, "fsync");
  Sleep();
  return real(fd);
}

int fdatasync(int fd) {
  static int (*real)(int);
  if (!real) real = (int (*)(int))dlsym(RTLD_NEXT, "fdatasync");
  Sleep();
  return real(fd);
}
