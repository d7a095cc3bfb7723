#include "tuning/vfo_zustand.h"

VfoZustand vfoZustand;
