// SPDX-License-Identifier: GPL-3.0-or-later
#include "serial/serial_port.h"

#include <windows.h>

namespace {

// INVALID_HANDLE_VALUE is also the pseudo-handle of the current process, so
// neither "no port" nor "open failed" is ever passed to the system.
bool offen(PortHandleTyp handle) {
  return handle != kKeinPort && handle != kPortFehler;
}

// The reason for GetLastError() after a failed CreateFileA. A port that
// another program holds answers "access denied".
PortGrund grundAusFehler(DWORD fehler) {
  switch (fehler) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
      return PortGrund::keinGeraet;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
      return PortGrund::belegt;
    default:
      return PortGrund::anderer;
  }
}

}  // namespace

PortHandleTyp PortOeffnen(std::uint8_t index, PortGrund& grund) {
  if (index >= kAnzahlPorts) {
    grund = PortGrund::keinGeraet;
    return kPortFehler;
  }
  const std::string name = geraetePfad(index);
  // Share mode 0: nobody else can open the port while we hold it. No
  // overlapped flag, so every write is synchronous.
  const HANDLE handle = CreateFileA(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  grund = handle == INVALID_HANDLE_VALUE ? grundAusFehler(GetLastError()) : PortGrund::offen;
  return handle;
}

PortGrund portEinrichten(int portIndex, std::int32_t baudrate, PortHandleTyp& handle,
                         PortDcbTyp& dcb) {
  PortGrund grund = PortGrund::keinerGewaehlt;
  if (portIndex >= 0 && portIndex < kAnzahlPorts) {
    handle = PortOeffnen(static_cast<std::uint8_t>(portIndex), grund);
  }
  if (!offen(handle)) return grund;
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
  return grund;
}

void portSchreiben(PortHandleTyp handle, const std::uint8_t* daten,
                   std::uint32_t anzahl, std::uint32_t& geschrieben) {
  geschrieben = 0;
  if (!offen(handle)) return;
  // The result is ignored: the program has no way to repair a line, and the
  // next tuning message carries the whole word again.
  DWORD anzahlGeschrieben = 0;
  WriteFile(handle, daten, anzahl, &anzahlGeschrieben, nullptr);
  geschrieben = anzahlGeschrieben;
}

std::string geraetePfad(int index) {
  // The name as it stands, with no device-namespace prefix: COM1..COM4.
  if (index < 0 || index >= kAnzahlPorts) return std::string();
  return "COM" + std::to_string(index + 1);
}

bool geraetZuordnen(int, const std::string&) { return false; }
