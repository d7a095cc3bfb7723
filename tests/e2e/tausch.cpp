// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into the program by a port test: right after the program has
// looked at the device VFO_TAUSCH_GERAET ("major:minor") with a stat call,
// and before it opens anything, the link VFO_TAUSCH_NEU is renamed over
// VFO_TAUSCH_ALT, once. The name the program checked then leads elsewhere, as
// when someone swaps it in that moment.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace {

std::atomic<bool> getauscht{false};

void gesehen(unsigned haupt, unsigned neben) {
  const char* geraet = std::getenv("VFO_TAUSCH_GERAET");
  const char* neu = std::getenv("VFO_TAUSCH_NEU");
  const char* alt = std::getenv("VFO_TAUSCH_ALT");
  unsigned h = 0, n = 0;
  if (geraet == nullptr || neu == nullptr || alt == nullptr ||
      std::sscanf(geraet, "%u:%u", &h, &n) != 2 || h != haupt || n != neben) {
    return;
  }
  if (!getauscht.exchange(true)) std::rename(neu, alt);
}

void gesehen(int ergebnis, const struct stat* st) {
  if (ergebnis == 0 && S_ISCHR(st->st_mode)) gesehen(major(st->st_rdev), minor(st->st_rdev));
}

template <typename F>
F echt(const char* name) {
  return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

int stat(const char* pfad, struct stat* st) noexcept {
  static const auto f = echt<int (*)(const char*, struct stat*)>("stat");
  const int r = f(pfad, st);
  gesehen(r, st);
  return r;
}

int fstat(int fd, struct stat* st) noexcept {
  static const auto f = echt<int (*)(int, struct stat*)>("fstat");
  const int r = f(fd, st);
  gesehen(r, st);
  return r;
}

int fstatat(int ordner, const char* pfad, struct stat* st, int art) noexcept {
  static const auto f = echt<int (*)(int, const char*, struct stat*, int)>("fstatat");
  const int r = f(ordner, pfad, st, art);
  gesehen(r, st);
  return r;
}

int statx(int ordner, const char* pfad, int art, unsigned maske, struct statx* st) noexcept {
  static const auto f = echt<int (*)(int, const char*, int, unsigned, struct statx*)>("statx");
  const int r = f(ordner, pfad, art, maske, st);
  if (r == 0 && S_ISCHR(st->stx_mode)) gesehen(st->stx_rdev_major, st->stx_rdev_minor);
  return r;
}

}  // extern "C"
