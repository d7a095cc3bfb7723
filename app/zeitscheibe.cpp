// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/zeitscheibe.h"

#ifdef __linux__
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace {

// sched_setattr's argument, its first version (glibc before 2.41 has no
// wrapper and no type of its own).
struct Planungswerte {
  std::uint32_t groesse = sizeof(Planungswerte);
  std::uint32_t politik = SCHED_OTHER;
  std::uint64_t schalter = 0;
  std::int32_t nice = 0;
  std::uint32_t prioritaet = 0;
  std::uint64_t laufzeit = 0;  // for SCHED_OTHER: the slice wished for, in ns
  std::uint64_t frist = 0;
  std::uint64_t periode = 0;
};
static_assert(sizeof(Planungswerte) == 48);

constexpr std::uint64_t kZeitscheibeNs = 1'000'000;

}  // namespace

void kurzeZeitscheibe() {
  if (sched_getscheduler(0) != SCHED_OTHER) return;
  errno = 0;
  const int nice = getpriority(PRIO_PROCESS, 0);
  if (errno != 0) return;
  Planungswerte werte;
  werte.nice = nice;
  werte.laufzeit = kZeitscheibeNs;
  syscall(SYS_sched_setattr, 0, &werte, 0);
}
#else
void kurzeZeitscheibe() {}
#endif
