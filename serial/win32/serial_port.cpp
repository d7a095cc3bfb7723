// SPDX-License-Identifier: GPL-3.0-or-later
#include "serial/win32/win32_port.h"

#include <array>
#include <cctype>
#include <charconv>

namespace {

// Windows numbers its serial ports COM1..COM256.
constexpr unsigned kHoechsterPort = 256;

// The ports behind COM1..COM4: Windows' own names unless the user puts
// another there.
std::array<std::string, kAnzahlPorts> geraete{"COM1", "COM2", "COM3", "COM4"};
std::array<bool, kAnzahlPorts> zugeordnet{};

// The name CreateFile takes: COM1..COM9 as they are, as always; from COM10
// on only the device namespace knows them.
std::string oeffnungsName(const std::string& name) {
  return name.size() > 4 ? "\\\\.\\" + name : name;
}

}  // namespace

PortGrund grundAusFehler(DWORD fehler) {
  switch (fehler) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_DEV_NOT_EXIST:
      return PortGrund::keinGeraet;
    // On a COM port "access denied" means that another program holds it.
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
      return PortGrund::belegt;
    case ERROR_PRIVILEGE_NOT_HELD:
      return PortGrund::keineBerechtigung;
    case ERROR_GEN_FAILURE:
    case ERROR_DEVICE_NOT_CONNECTED:
    case ERROR_OPERATION_ABORTED:
      return PortGrund::antwortetNicht;
    default:
      return PortGrund::anderer;
  }
}

HANDLE geraetOeffnen(const std::string& name, PortGrund& grund) {
  // An entry of ports.ini that names no port (eintragZuordnen) opens
  // nothing: CreateFile would take "COM 7" or "COM07" for something else.
  if (geraetName(name) != name) {
    grund = PortGrund::keinPortname;
    return kPortFehler;
  }
  // Share mode 0: nobody else can open the port while we hold it.
  // Overlapped: no write ever waits for the port (the sender, kanal.cpp).
  const HANDLE handle =
      CreateFileA(oeffnungsName(name).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OVERLAPPED, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    grund = grundAusFehler(GetLastError());
    return kPortFehler;
  }
  DCB dcb{};
  dcb.DCBlength = sizeof dcb;
  if (!GetCommState(handle, &dcb)) {
    CloseHandle(handle);
    grund = PortGrund::keinGeraet;
    return kPortFehler;
  }
  grund = PortGrund::offen;
  return handle;
}

void leitungEinrichten(HANDLE handle, std::int32_t baudrate, DCB& dcb) {
  // Queues of 2 bytes in and 5 out: the output queue holds one tuning message.
  SetupComm(handle, 2, 5);
  GetCommState(handle, &dcb);
  dcb.BaudRate = static_cast<DWORD>(baudrate);
  dcb.ByteSize = 8;
  dcb.Parity = NOPARITY;
  dcb.StopBits = ONESTOPBIT;
  // The bit-field word after BaudRate becomes exactly 1: binary mode on,
  // every other flag off, the reserved bits cleared. Set field by field,
  // because the compiler decides how bit-fields are packed.
  dcb.fBinary = 1;
  dcb.fParity = 0;
  dcb.fOutxCtsFlow = 0;
  dcb.fOutxDsrFlow = 0;
  dcb.fDtrControl = DTR_CONTROL_DISABLE;
  dcb.fDsrSensitivity = 0;
  dcb.fTXContinueOnXoff = 0;
  dcb.fOutX = 0;
  dcb.fInX = 0;
  dcb.fErrorChar = 0;
  dcb.fNull = 0;
  dcb.fRtsControl = RTS_CONTROL_DISABLE;
  dcb.fAbortOnError = 0;
  dcb.fDummy2 = 0;
  SetCommState(handle, &dcb);
  // A write ends when the port has taken every byte, however long that takes.
  COMMTIMEOUTS zeiten{};
  SetCommTimeouts(handle, &zeiten);
}

void portSchreiben(PortHandleTyp handle, const std::uint8_t* daten,
                   std::uint32_t anzahl, std::uint32_t& geschrieben) {
  geschrieben = 0;
  if (!portOffen(handle)) return;
  // The port is opened for overlapped writes; this one waits for its end.
  OVERLAPPED ol{};
  ol.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  if (ol.hEvent == nullptr) return;
  DWORD anzahlGeschrieben = 0;
  if (WriteFile(handle, daten, anzahl, nullptr, &ol) || GetLastError() == ERROR_IO_PENDING) {
    if (GetOverlappedResult(handle, &ol, &anzahlGeschrieben, TRUE)) geschrieben = anzahlGeschrieben;
  }
  CloseHandle(ol.hEvent);
}

std::string geraetePfad(int index) {
  return index >= 0 && index < kAnzahlPorts ? geraete[static_cast<std::size_t>(index)]
                                            : std::string();
}

std::optional<std::string> geraetName(const std::string& eingabe) {
  const std::size_t anfang = eingabe.find_first_not_of(" \t");
  if (anfang == std::string::npos) return std::nullopt;
  std::string name = eingabe.substr(anfang, eingabe.find_last_not_of(" \t") + 1 - anfang);
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (name.starts_with("\\\\.\\")) name.erase(0, 4);
  if (name.size() < 4 || !name.starts_with("COM") || name[3] == '0') return std::nullopt;
  unsigned nummer = 0;
  const auto [ende, fehler] = std::from_chars(name.data() + 3, name.data() + name.size(), nummer);
  if (fehler != std::errc() || ende != name.data() + name.size() || nummer < 1 ||
      nummer > kHoechsterPort) {
    return std::nullopt;
  }
  return "COM" + std::to_string(nummer);
}

bool geraetZuordnen(int index, const std::string& pfad) {
  const std::optional<std::string> name = geraetName(pfad);
  if (index < 0 || index >= kAnzahlPorts || !name) return false;
  geraete[static_cast<std::size_t>(index)] = *name;
  zugeordnet[static_cast<std::size_t>(index)] = true;
  return true;
}

void eintragZuordnen(int index, const std::string& eintrag) {
  if (index < 0 || index >= kAnzahlPorts || geraetZuordnen(index, eintrag)) return;
  geraete[static_cast<std::size_t>(index)] = eintrag;
  zugeordnet[static_cast<std::size_t>(index)] = false;
}

bool geraetZugeordnet(int index) {
  return index >= 0 && index < kAnzahlPorts && zugeordnet[static_cast<std::size_t>(index)];
}
