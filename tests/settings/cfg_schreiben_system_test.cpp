// SPDX-License-Identifier: GPL-3.0-or-later
// Write failures that only the system can cause: a read-only mount, a full
// disk, missing rights. CI runs as root, whom permission bits do not stop, so
// each test makes the failure real in a child process: in a mount namespace
// of its own, or after giving up root.

#include "settings/cfg_schreiben.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "settings/ea_fehler.h"
#include "testordner.h"

namespace fs = std::filesystem;

namespace {

const std::string kAlt = "Startfrequenz    =7050000\r\nEndfrequenz      =30000000\r\n";
const std::string kNeu = "Startfrequenz    =14000000\r\n";

std::string systemFehler(const std::string& was) { return was + ": " + std::strerror(errno); }

struct Bericht {
  std::string vorbereitung;  // why the child could not set the case up
  std::string meldung;       // of the write's error
  std::string inhalt;        // of "vfo.cfg" after it
  std::string eintraege;     // of the folder after it
};

Bericht gescheitert(std::string warum) {
  Bericht b;
  b.vorbereitung = std::move(warum);
  return b;
}

// Sets the case up in a child process with vorbereiten (which returns an
// error text, or "" when all is ready), writes "vfo.cfg" there and reports
// what came of it. Whatever the child mounted vanishes with it.
Bericht imKindprozess(const fs::path& ordner, const std::function<std::string()>& vorbereiten) {
  std::array<int, 2> rohr{};
  if (::pipe(rohr.data()) != 0) return gescheitert(systemFehler("pipe"));
  const pid_t kind = ::fork();
  if (kind < 0) return gescheitert(systemFehler("fork"));

  if (kind == 0) {
    ::close(rohr[0]);
    std::string bericht;
    try {
      bericht = vorbereiten();
      if (bericht.empty()) {
        TextDatei cfg;
        cfg.zuweisen((ordner / "vfo.cfg").string());
        std::string meldung = "no error";
        try {
          cfgSchreiben(cfg, kNeu);
        } catch (const EAFehler& e) {
          meldung = e.what();
        }
        std::string namen;
        for (const auto& name : eintraege(ordner)) namen += name + " ";
        bericht = '\0' + meldung + '\0' + dateiLesen(ordner / "vfo.cfg") + '\0' + namen;
      }
    } catch (const std::exception& e) {
      bericht = e.what();
    }
    std::string_view rest = bericht;
    while (!rest.empty()) {
      const ssize_t n = ::write(rohr[1], rest.data(), rest.size());
      if (n <= 0) break;
      rest.remove_prefix(static_cast<std::size_t>(n));
    }
    ::_exit(0);
  }

  ::close(rohr[1]);
  std::string text;
  std::array<char, 4096> block;
  for (ssize_t n; (n = ::read(rohr[0], block.data(), block.size())) > 0;) {
    text.append(block.data(), static_cast<std::size_t>(n));
  }
  ::close(rohr[0]);
  int status = 0;
  ::waitpid(kind, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return gescheitert("the child process failed");

  std::vector<std::string> felder(1);
  for (const char c : text) {
    if (c == '\0') {
      felder.emplace_back();
    } else {
      felder.back() += c;
    }
  }
  if (felder.size() != 4) return gescheitert(felder[0].empty() ? "garbled report" : felder[0]);
  return {felder[0], felder[1], felder[2], felder[3]};
}

// Mounts made from here on are seen by this process alone.
std::string eigenerMountNamensraum() {
  if (::unshare(CLONE_NEWNS) != 0) return systemFehler("unshare(CLONE_NEWNS)");
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
    return systemFehler("mount --make-rprivate /");
  }
  return "";
}

TEST(CfgSchreibenSystem, ReadOnlyFileSystem) {
  Testordner ordner;
  dateiSchreiben(ordner.cfg(), kAlt);
  const std::string p = ordner.pfad().string();

  const Bericht b = imKindprozess(ordner.pfad(), [&]() -> std::string {
    if (auto fehler = eigenerMountNamensraum(); !fehler.empty()) return fehler;
    if (::mount(p.c_str(), p.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
        ::mount(nullptr, p.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
      return systemFehler("read-only bind mount");
    }
    return "";
  });

  ASSERT_EQ(b.vorbereitung, "");
  EXPECT_EQ(b.meldung, "Dateizugriff verweigert");
  EXPECT_EQ(b.inhalt, kAlt);
  EXPECT_EQ(b.eintraege, "vfo.cfg ");
  EXPECT_EQ(dateiLesen(ordner.cfg()), kAlt);
}

TEST(CfgSchreibenSystem, FullDisk) {
  Testordner ordner;
  const std::string p = ordner.pfad().string();

  const Bericht b = imKindprozess(ordner.pfad(), [&]() -> std::string {
    if (auto fehler = eigenerMountNamensraum(); !fehler.empty()) return fehler;
    if (::mount("tmpfs", p.c_str(), "tmpfs", 0, "size=16k,mode=0700") != 0) {
      return systemFehler("mount tmpfs");
    }
    dateiSchreiben(ordner.cfg(), kAlt);
    const int fd = ::open((p + "/ballast").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return systemFehler("open ballast");
    const std::array<char, 1024> block{};
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    const int fehler = errno;
    ::close(fd);
    return fehler == ENOSPC ? "" : "filling the disk: " + std::string(std::strerror(fehler));
  });

  ASSERT_EQ(b.vorbereitung, "");
  EXPECT_EQ(b.meldung, "Zu wenig Speicherplatz");
  EXPECT_EQ(b.inhalt, kAlt);
  EXPECT_EQ(b.eintraege, "ballast vfo.cfg ");
}

// Without root's privilege: a read-only file in a folder anyone may write
// to, and a writable file in a folder its user may not write to.
TEST(CfgSchreibenSystem, AccessDenied) {
  const struct {
    const char* name;
    fs::perms ordnerRechte;
    fs::perms dateiRechte;
  } faelle[] = {
      {"read-only file", fs::perms::all, static_cast<fs::perms>(0644)},
      {"read-only folder", static_cast<fs::perms>(0755), fs::perms::all},
  };
  for (const auto& f : faelle) {
    Testordner ordner;
    dateiSchreiben(ordner.cfg(), kAlt);
    fs::permissions(ordner.pfad(), f.ordnerRechte);
    fs::permissions(ordner.cfg(), f.dateiRechte);

    const Bericht b = imKindprozess(ordner.pfad(), []() -> std::string {
      constexpr uid_t kNobody = 65534;
      if (::setgroups(0, nullptr) != 0 || ::setresgid(kNobody, kNobody, kNobody) != 0 ||
          ::setresuid(kNobody, kNobody, kNobody) != 0) {
        return systemFehler("giving up root");
      }
      return "";
    });

    ASSERT_EQ(b.vorbereitung, "") << f.name;
    EXPECT_EQ(b.meldung, "Dateizugriff verweigert") << f.name;
    EXPECT_EQ(b.inhalt, kAlt) << f.name;
    EXPECT_EQ(b.eintraege, "vfo.cfg ") << f.name;
  }
}

}  // namespace
