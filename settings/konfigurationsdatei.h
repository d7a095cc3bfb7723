// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// Where a file the program keeps for its user lies (vfo.conf, ports.ini): in
// $XDG_CONFIG_HOME/vfo/, ~/.config/vfo/ without it, on POSIX; in the roaming
// AppData folder's vfo\ on Windows. One source per platform.
std::string konfigurationsDatei(std::string_view name);
