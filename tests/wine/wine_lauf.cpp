// SPDX-License-Identifier: GPL-3.0-or-later
#include "wine_lauf.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

extern char** environ;

namespace fs = std::filesystem;

namespace {

const std::string kOrdner = VFO_WINE_ORDNER;
const char* const kWine = "/usr/lib/wine/wine64";

[[noreturn]] void systemFehler(const std::string& was) {
  throw std::system_error(errno, std::generic_category(), was);
}

// This process's environment without what would steer Wine elsewhere (a
// display, another prefix, its debug output), plus ours.
std::vector<std::string> umgebungFuerWine(const std::vector<std::string>& dazu) {
  static const char* const kWeg[] = {"DISPLAY=", "WAYLAND_DISPLAY=", "WINEPREFIX=",
                                     "WINEDEBUG=", "WINEDLLOVERRIDES="};
  std::vector<std::string> umgebung;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string eintrag = *e;
    if (std::none_of(std::begin(kWeg), std::end(kWeg),
                     [&](const char* weg) { return eintrag.starts_with(weg); })) {
      umgebung.push_back(eintrag);
    }
  }
  umgebung.push_back("WINEPREFIX=" + kOrdner + "/praefix");
  umgebung.push_back("WINEDEBUG=-all");
  umgebung.insert(umgebung.end(), dazu.begin(), dazu.end());
  return umgebung;
}

std::vector<char*> zeiger(std::vector<std::string>& texte) {
  std::vector<char*> z;
  for (auto& t : texte) z.push_back(t.data());
  z.push_back(nullptr);
  return z;
}

}  // namespace

WineLauf windowsTestsLaufen(const std::string& filter, const std::vector<std::string>& umgebung) {
  // Wine's services, started by the first program, live on and inherit its
  // descriptors: the report goes to a file, not to a pipe that would then
  // never see its end, and nothing else of this process is passed on.
  std::string ausgabeName = (fs::temp_directory_path() / "vfo-wine-ausgabe.XXXXXX").string();
  const int ausgabe = ::mkostemp(ausgabeName.data(), O_CLOEXEC);
  if (ausgabe < 0) systemFehler("mkostemp");
  ::unlink(ausgabeName.c_str());
  const int fehler = ::open((kOrdner + "/wine-stderr.log").c_str(),
                            O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  const int nichts = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (fehler < 0 || nichts < 0) systemFehler("open");

  std::vector<std::string> argumente = {kWine, VFO_WINDOWS_TESTPROGRAMM,
                                        "--gtest_filter=" + filter};
  std::vector<std::string> env = umgebungFuerWine(umgebung);
  const auto argv = zeiger(argumente);
  const auto envp = zeiger(env);

  const pid_t kind = ::fork();
  if (kind < 0) systemFehler("fork");
  if (kind == 0) {
    if (::dup2(nichts, 0) < 0 || ::dup2(ausgabe, 1) < 0 || ::dup2(fehler, 2) < 0) ::_exit(126);
    ::close_range(3, ~0U, 0);
    ::execve(kWine, argv.data(), envp.data());
    ::_exit(127);
  }
  ::close(nichts);
  ::close(fehler);

  int status = 0;
  while (::waitpid(kind, &status, 0) < 0) {
    if (errno != EINTR) systemFehler("waitpid");
  }
  WineLauf lauf;
  if (WIFEXITED(status)) lauf.status = WEXITSTATUS(status);
  char block[4096];
  ::lseek(ausgabe, 0, SEEK_SET);
  for (ssize_t n; (n = ::read(ausgabe, block, sizeof block)) > 0;) {
    lauf.ausgabe.append(block, static_cast<std::size_t>(n));
  }
  ::close(ausgabe);
  return lauf;
}

bool bestanden(const WineLauf& lauf, const std::string& test) {
  return lauf.status == 0 && lauf.ausgabe.find("[       OK ] " + test + " (") != std::string::npos;
}

void comVerweisen(int nummer, const std::string& pfad) {
  const fs::path link = fs::path(kOrdner) / "ports" / ("com" + std::to_string(nummer));
  const fs::path neu = link.string() + ".neu";
  fs::remove(neu);
  fs::create_symlink(pfad, neu);
  fs::rename(neu, link);
}

std::string windowsPfad(const std::string& pfad) {
  std::string name = "Z:" + pfad;
  std::replace(name.begin(), name.end(), '/', '\\');
  return name;
}
