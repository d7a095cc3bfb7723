// SPDX-License-Identifier: GPL-3.0-or-later
// The short time slice the program asks for at start: taken where the
// kernel knows slices, and never at the cost of a nice value or a policy
// the user started it with. Each case runs in a child of its own, since the
// slice stays with the thread.
#include "app/zeitscheibe.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "tests/gemeinsam/zeitscheibe_lesen.h"

namespace {

struct Planung {
  int politik;
  int nice;
  long scheibe;  // ns, -1: not shown
};

// Sets the starting state in a child, calls kurzeZeitscheibe there and
// reports what the thread has afterwards.
Planung nachAufruf(int politik, int nice) {
  int rohr[2];
  if (pipe(rohr) != 0) return {-1, 0, -1};
  const pid_t kind = fork();
  if (kind == 0) {
    setpriority(PRIO_PROCESS, 0, nice);
    const sched_param null{};
    sched_setscheduler(0, politik, &null);
    kurzeZeitscheibe();
    const Planung p{sched_getscheduler(0), getpriority(PRIO_PROCESS, 0),
                    zeitscheibe("/proc/thread-self/sched").value_or(-1)};
    [[maybe_unused]] const ssize_t n = write(rohr[1], &p, sizeof p);
    _exit(0);
  }
  close(rohr[1]);
  Planung p{-1, 0, -1};
  const bool gelesen = read(rohr[0], &p, sizeof p) == sizeof p;
  close(rohr[0]);
  waitpid(kind, nullptr, 0);
  return gelesen ? p : Planung{-1, 0, -1};
}

TEST(Zeitscheibe, ShortSliceKeepsTheUsersNiceAndPolicy) {
  const long vorgabe = zeitscheibe("/proc/thread-self/sched").value_or(-1);
  if (vorgabe < 0) GTEST_SKIP() << "this kernel shows no time slices";
  const bool kennt = kernKenntZeitscheiben();
  enum Scheibe { kurz, wieVorher, keine };  // 1 ms; the one before; none shown (idle tasks)
  const struct {
    const char* fall;
    int politik, nice;
    Scheibe scheibe;
  } faelle[] = {
      {"default", SCHED_OTHER, 0, kurz},
      {"started with nice 7", SCHED_OTHER, 7, kurz},
      {"started as a batch job", SCHED_BATCH, 0, wieVorher},
      {"started idle", SCHED_IDLE, 0, keine},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    const Planung p = nachAufruf(f.politik, f.nice);
    EXPECT_EQ(p.politik, f.politik);
    EXPECT_EQ(p.nice, f.nice);
    if (!kennt) continue;
    EXPECT_EQ(p.scheibe, f.scheibe == kurz ? 1'000'000 : f.scheibe == wieVorher ? vorgabe : -1);
  }
}

}  // namespace
