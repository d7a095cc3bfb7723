#include "zeilen_modell.h"

std::vector<std::string> zeilenModell(std::string_view inhalt) {
  inhalt = inhalt.substr(0, inhalt.find('\x1a'));
  std::vector<std::string> zeilen;
  while (!inhalt.empty()) {
    const std::size_t cr = inhalt.find('\r');
    zeilen.emplace_back(inhalt.substr(0, cr));
    if (cr == std::string_view::npos) break;
    inhalt.remove_prefix(cr + 1);
    if (inhalt.starts_with('\n')) inhalt.remove_prefix(1);
  }
  return zeilen;
}
