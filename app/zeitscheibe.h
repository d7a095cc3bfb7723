// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Asks Linux for time slices of 1 ms for the calling thread and the threads
// and processes it starts from then on: call first thing in main. The
// window thread runs in short bursts: a command takes tens of microseconds,
// a frame under a millisecond. With the default slice the kernel's worker
// that carries a command's first write on to a pty, or another task the
// command wakes, preempts it before its second write and its answer; with a
// slice its bursts fit, the command finishes first. Only a hint: the share
// of the processor stays the same, a policy or nice value the program was
// started with stays, and a kernel without slices (before 6.12) ignores it.
void kurzeZeitscheibe();
