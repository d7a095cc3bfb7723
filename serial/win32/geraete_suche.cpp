// SPDX-License-Identifier: GPL-3.0-or-later
// The port list on Windows (serial/geraete_liste.h): the devices of the
// Ports class that SetupAPI knows, each with its friendly name ("USB-SERIAL
// CH340 (COM7)") and its port name from the device's registry key. Wine has
// no such devices; its ports are only in HARDWARE\DEVICEMAP\SERIALCOMM,
// which Windows fills too, so that list adds the ports SetupAPI did not name.
#include <windows.h>
#include <devguid.h>
#include <setupapi.h>

#include <algorithm>
#include <string>

#include "serial/geraete_liste.h"
#include "serial/serial_port.h"

namespace {

std::string utf8(const std::wstring& text) {
  const int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                    nullptr, 0, nullptr, nullptr);
  std::string aus(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), aus.data(), n,
                      nullptr, nullptr);
  return aus;
}

// A string of the registry as it stands, without the terminating zeros.
std::wstring zeichen(const std::wstring& roh) {
  return roh.substr(0, std::min(roh.size(), roh.find(L'\0')));
}

std::wstring eigenschaft(HDEVINFO liste, SP_DEVINFO_DATA& geraet, DWORD welche) {
  std::wstring wert(256, L'\0');
  DWORD groesse = 0;
  if (!SetupDiGetDeviceRegistryPropertyW(liste, &geraet, welche, nullptr,
                                         reinterpret_cast<BYTE*>(wert.data()),
                                         static_cast<DWORD>(wert.size() * sizeof(wchar_t)),
                                         &groesse)) {
    return {};
  }
  return zeichen(wert);
}

// The port name the device's own key holds ("COM7"), the name to open.
std::wstring portName(HDEVINFO liste, SP_DEVINFO_DATA& geraet) {
  const HKEY schluessel =
      SetupDiOpenDevRegKey(liste, &geraet, DICS_FLAG_GLOBAL, 0, DIREG_DEV, KEY_READ);
  if (schluessel == INVALID_HANDLE_VALUE) return {};
  std::wstring wert(64, L'\0');
  DWORD groesse = static_cast<DWORD>(wert.size() * sizeof(wchar_t));
  DWORD typ = 0;
  const LSTATUS s = RegQueryValueExW(schluessel, L"PortName", nullptr, &typ,
                                     reinterpret_cast<BYTE*>(wert.data()), &groesse);
  RegCloseKey(schluessel);
  return s == ERROR_SUCCESS && typ == REG_SZ ? zeichen(wert) : std::wstring();
}

void setupApi(std::vector<GeraetEintrag>& liste) {
  const HDEVINFO geraete = SetupDiGetClassDevsW(&GUID_DEVCLASS_PORTS, nullptr, nullptr, DIGCF_PRESENT);
  if (geraete == INVALID_HANDLE_VALUE) return;
  SP_DEVINFO_DATA geraet{};
  geraet.cbSize = sizeof geraet;
  for (DWORD i = 0; SetupDiEnumDeviceInfo(geraete, i, &geraet); ++i) {
    // Printer ports (LPT) are of the same class.
    const auto name = geraetName(utf8(portName(geraete, geraet)));
    if (!name) continue;
    liste.push_back({*name, {}, utf8(eigenschaft(geraete, geraet, SPDRP_FRIENDLYNAME)),
                     utf8(eigenschaft(geraete, geraet, SPDRP_MFG)), {}});
  }
  SetupDiDestroyDeviceInfoList(geraete);
}

// The values of SERIALCOMM: a device name each, with its port name as data.
void geraetekarte(std::vector<GeraetEintrag>& liste) {
  HKEY karte = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"HARDWARE\\DEVICEMAP\\SERIALCOMM", 0, KEY_READ, &karte) !=
      ERROR_SUCCESS) {
    return;
  }
  for (DWORD i = 0;; ++i) {
    wchar_t wertName[256];
    DWORD nameLaenge = 256;
    std::wstring daten(64, L'\0');
    DWORD groesse = static_cast<DWORD>(daten.size() * sizeof(wchar_t));
    DWORD typ = 0;
    const LSTATUS s = RegEnumValueW(karte, i, wertName, &nameLaenge, nullptr, &typ,
                                    reinterpret_cast<BYTE*>(daten.data()), &groesse);
    if (s == ERROR_NO_MORE_ITEMS) break;
    if (s != ERROR_SUCCESS || typ != REG_SZ) continue;
    const auto name = geraetName(utf8(zeichen(daten)));
    if (!name || std::any_of(liste.begin(), liste.end(),
                             [&](const GeraetEintrag& g) { return g.pfad == *name; })) {
      continue;
    }
    liste.push_back({*name, {}, {}, {}, {}});
  }
  RegCloseKey(karte);
}

int nummer(const GeraetEintrag& g) { return std::stoi(g.pfad.substr(3)); }

}  // namespace

std::vector<GeraetEintrag> geraeteErkennen() {
  std::vector<GeraetEintrag> liste;
  setupApi(liste);
  geraetekarte(liste);
  std::sort(liste.begin(), liste.end(),
            [](const GeraetEintrag& a, const GeraetEintrag& b) { return nummer(a) < nummer(b); });
  return liste;
}
