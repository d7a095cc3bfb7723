#pragma once

// The settings file variable: bound to "vfo.cfg" at start-up.
class TextDatei {};
