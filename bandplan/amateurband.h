// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The band item (index into kBaender) whose amateur band holds hz by the
// IARU Region 1 edges: the segments of the built-in band plan, which the
// band-plan line shows, each naming its band; -1 outside every band.
int amateurband(std::int64_t hz);
