// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/dateisystem.h"

#include <windows.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "settings/ea_fehler.h"

namespace {

// The names are UTF-8, as every text of the program; Windows takes them in
// UTF-16 through the W calls, so that any name opens, whatever code page
// the system runs with (a list named "日本.csv" on a German Windows).
std::wstring breit(const std::string& name) {
  const int laenge =
      MultiByteToWideChar(CP_UTF8, 0, name.data(), static_cast<int>(name.size()), nullptr, 0);
  std::wstring text(static_cast<std::size_t>(laenge), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, name.data(), static_cast<int>(name.size()), text.data(), laenge);
  return text;
}

// Windows's own error codes are the numbers the messages belong to. A full
// disk is the exception: Windows has two codes for it, the messages call it
// 101, and the POSIX side reports it the same way.
std::optional<int> meldungsCode(DWORD fehler) {
  switch (fehler) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_TOO_MANY_OPEN_FILES:
    case ERROR_ACCESS_DENIED:
      return static_cast<int>(fehler);
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_DISK_FULL:
      return 101;
    default:
      return std::nullopt;
  }
}

// Any other code keeps its number and gets no message of its own: Windows's
// 100, 101 and 106 are semaphore errors, not the end of a file.
EAFehler eaFehler(DWORD fehler) {
  if (const auto code = meldungsCode(fehler)) return EAFehler(*code);
  return EAFehler::ohneMeldung(static_cast<int>(fehler));
}

[[noreturn]] void eaFehlerWerfen(DWORD fehler) { throw eaFehler(fehler); }

// The new content goes to a file of its own beside the target and takes the
// target's place only when it is complete. On every other way out it is
// closed and deleted again.
class Zwischendatei {
 public:
  explicit Zwischendatei(const std::string& ziel) {
    // CREATE_NEW never opens what is already there; a name left over by an
    // earlier process of the same id just means another try.
    const std::string stamm = ziel + ".~" + std::to_string(GetCurrentProcessId()) + '-';
    for (int versuch = 0; versuch < 100; ++versuch) {
      std::string name = stamm + std::to_string(versuch);
      DateiHandle handle(CreateFileW(breit(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                     FILE_ATTRIBUTE_NORMAL, nullptr));
      if (handle.offen()) {
        handle_ = std::move(handle);
        name_ = std::move(name);
        return;
      }
      const DWORD fehler = GetLastError();
      if (fehler != ERROR_FILE_EXISTS) eaFehlerWerfen(fehler);
    }
    eaFehlerWerfen(ERROR_FILE_EXISTS);
  }
  Zwischendatei(const Zwischendatei&) = delete;
  Zwischendatei& operator=(const Zwischendatei&) = delete;
  ~Zwischendatei() {
    // An open file cannot be deleted.
    handle_.schliessen();
    if (!name_.empty()) DeleteFileW(breit(name_).c_str());
  }

  void schreiben(std::string_view inhalt) {
    while (!inhalt.empty()) {
      const auto anzahl = static_cast<DWORD>(std::min<std::size_t>(inhalt.size(), MAXDWORD));
      DWORD geschrieben = 0;
      if (!WriteFile(handle_.handle(), inhalt.data(), anzahl, &geschrieben, nullptr)) {
        eaFehlerWerfen(GetLastError());
      }
      inhalt.remove_prefix(geschrieben);
    }
  }

  // On disk before the move: otherwise a crash right after it can leave an
  // empty file in the target's place.
  void sichern() {
    if (!FlushFileBuffers(handle_.handle())) eaFehlerWerfen(GetLastError());
  }

  void schliessen() {
    if (!CloseHandle(handle_.freigeben())) eaFehlerWerfen(GetLastError());
  }

  // One step: the target is either the old file or the new one. A target
  // that another program holds open without FILE_SHARE_DELETE, or a folder
  // of that name, makes this fail.
  void anStelleVon(const std::string& ziel) {
    if (!MoveFileExW(breit(name_).c_str(), breit(ziel).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
      eaFehlerWerfen(GetLastError());
    }
    name_.clear();
  }

 private:
  DateiHandle handle_;
  std::string name_;
};

// Whether the folder has an entry of that name, also one that leads
// nowhere: Windows finds a link to a file that is not there; Wine, which
// cannot describe a host link to nothing, answers "no more files" rather
// than "not found".
bool eintragDa(const std::string& name) {
  WIN32_FIND_DATAW eintrag;
  const HANDLE suche = FindFirstFileW(breit(name).c_str(), &eintrag);
  if (suche != INVALID_HANDLE_VALUE) {
    FindClose(suche);
    return true;
  }
  return GetLastError() == ERROR_NO_MORE_FILES;
}

// The file the new content replaces. A link named like the file (Windows'
// own, or a host link under Wine) leads to the file it names, as an editor
// saves through it and as the Linux program does; otherwise the move would
// put a file in the link's place and the link's file would no longer be
// kept. A link to a file that is not there is not followed to create it,
// and only a file on a disk is replaced, never a folder, a device or a
// pipe. A file its owner marked read-only is not replaced either, although
// the folder would allow it: Windows would refuse only at the move, after
// the whole new file is written; Wine would not refuse at all.
std::string wohin(const std::string& name) {
  const DateiHandle datei(CreateFileW(breit(name).c_str(), FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!datei.offen()) {
    const DWORD fehler = GetLastError();
    if (fehler != ERROR_FILE_NOT_FOUND) eaFehlerWerfen(fehler);
    if (eintragDa(name)) eaFehlerWerfen(ERROR_FILE_NOT_FOUND);
    return name;
  }
  BY_HANDLE_FILE_INFORMATION info{};
  if (GetFileType(datei.handle()) != FILE_TYPE_DISK ||
      !GetFileInformationByHandle(datei.handle(), &info) ||
      (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0) {
    eaFehlerWerfen(ERROR_ACCESS_DENIED);
  }
  std::wstring pfad(MAX_PATH, L'\0');
  for (;;) {
    const DWORD laenge = GetFinalPathNameByHandleW(datei.handle(), pfad.data(),
                                                   static_cast<DWORD>(pfad.size()),
                                                   FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (laenge == 0) eaFehlerWerfen(GetLastError());
    // Too small a buffer gives the size needed, with the final zero.
    if (laenge < pfad.size()) {
      pfad.resize(laenge);
      return dateiname(pfad);
    }
    pfad.resize(laenge);
  }
}

}  // namespace

// Windows says ERROR_PATH_NOT_FOUND for a missing folder on the way; 3 is
// no other of its errors here.
bool dateiFehlt(const EAFehler& fehler) {
  return fehler.code() == ERROR_FILE_NOT_FOUND || fehler.code() == ERROR_PATH_NOT_FOUND;
}

std::optional<EAFehler> dateiOeffnenLesen(const std::string& name, DateiHandle& handle) {
  handle.schliessen();
  // Others may read the file meanwhile, but not write it. A folder does not
  // open this way (that would take FILE_FLAG_BACKUP_SEMANTICS).
  DateiHandle datei(CreateFileW(breit(name).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!datei.offen()) return eaFehler(GetLastError());
  // Only a file on a disk is read, never a device or a pipe.
  if (GetFileType(datei.handle()) != FILE_TYPE_DISK) return eaFehler(ERROR_ACCESS_DENIED);
  handle = std::move(datei);
  return std::nullopt;
}

std::size_t dateiLesen(const DateiHandle& handle, char* ziel, std::size_t groesse) {
  const auto anzahl = static_cast<DWORD>(std::min<std::size_t>(groesse, MAXDWORD));
  DWORD gelesen = 0;
  if (!ReadFile(handle.handle(), ziel, anzahl, &gelesen, nullptr)) {
    eaFehlerWerfen(GetLastError());
  }
  return gelesen;
}

void dateiErsetzen(const std::string& name, std::string_view inhalt) {
  const std::string ziel = wohin(name);
  Zwischendatei neu(ziel);
  neu.schreiben(inhalt);
  neu.sichern();
  neu.schliessen();
  neu.anStelleVon(ziel);
}

void ordnerAnlegen(const std::string& datei) {
  const std::size_t schnitt = datei.find_last_of("\\/");
  if (schnitt == std::string::npos || schnitt == 0) return;
  const std::string ordner = datei.substr(0, schnitt);
  if (CreateDirectoryW(breit(ordner).c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS) return;
  if (GetLastError() != ERROR_PATH_NOT_FOUND) eaFehlerWerfen(GetLastError());
  // Only what is missing is made: the folders further up (a drive, a
  // network share) stay untouched.
  ordnerAnlegen(ordner);
  if (!CreateDirectoryW(breit(ordner).c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
    eaFehlerWerfen(GetLastError());
  }
}

std::string dateiname(const std::wstring& name) {
  // A lone surrogate has no UTF-8: empty rather than a name with '?' that
  // could name another file.
  const int laenge = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, name.data(),
                                         static_cast<int>(name.size()), nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<std::size_t>(laenge), '\0');
  WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, name.data(), static_cast<int>(name.size()),
                      text.data(), laenge, nullptr, nullptr);
  return text;
}
