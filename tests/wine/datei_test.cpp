// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file with the Windows file calls, under Wine.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "../settings/testordner.h"
#include "wine_lauf.h"

namespace {

// Everything the Windows test program checks by itself but the control port:
// opening, reading and writing the settings file and the ways replacing it
// fails, the texts in both languages, the window's description and its
// handlers.
TEST(WindowsTestprogramm, FileTestsPassUnderWine) {
  alleBestanden(windowsTestsLaufen("-VonLinux.*:Steuerport*"), 0);
}

// A small file system of its own over a test folder, filled to the last
// block; unmounted with the object.
class VollePlatte {
 public:
  explicit VollePlatte(const std::filesystem::path& ordner) : ordner_(ordner) {
    if (::mount("tmpfs", ordner.c_str(), "tmpfs", 0, "size=16k,mode=0755") != 0) {
      fehler_ = std::string("mount tmpfs: ") + std::strerror(errno);
    }
  }
  ~VollePlatte() {
    if (fehler_.empty()) ::umount2(ordner_.c_str(), MNT_DETACH);
  }
  VollePlatte(const VollePlatte&) = delete;
  VollePlatte& operator=(const VollePlatte&) = delete;

  // "" when mounted and full, otherwise why not.
  std::string fuellen() {
    if (!fehler_.empty()) return fehler_;
    const int fd = ::open((ordner_ / "ballast").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return std::string("open ballast: ") + std::strerror(errno);
    const std::array<char, 1024> block{};
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    const int grund = errno;
    ::close(fd);
    return grund == ENOSPC ? "" : std::string("filling: ") + std::strerror(grund);
  }

 private:
  std::filesystem::path ordner_;
  std::string fehler_;
};

TEST(WineVollePlatte, WriteFailsWithTooLittleSpaceAndTheOldFileStays) {
  const std::string kTest = "VonLinux.FullDiskRaisesTooLittleSpaceAndKeepsTheOldFile";
  const std::string kAlt = "Startfrequenz    =7050000\r\nEndfrequenz      =30000000\r\n";
  Testordner ordner;
  VollePlatte platte(ordner.pfad());
  dateiSchreiben(ordner.cfg(), kAlt);
  ASSERT_EQ(platte.fuellen(), "");

  const WineLauf lauf =
      windowsTestsLaufen(kTest, {"VFO_ORDNER=" + windowsPfad(ordner.pfad().string())});

  ASSERT_TRUE(bestanden(lauf, kTest)) << "exit " << lauf.status << "\n" << lauf.ausgabe;
  EXPECT_EQ(dateiLesen(ordner.cfg()), kAlt);
  EXPECT_EQ(eintraege(ordner.pfad()), (std::vector<std::string>{"ballast", "vfo.cfg"}));
}

}  // namespace
