# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer: vfo.exe into Program Files, a Start-menu entry that
# keeps the settings in the user's own folder, and an uninstaller listed in
# Windows' Apps. /S installs or uninstalls without asking. Both speak German
# on a German Windows and English on any other; the last page offers to
# start the program.
#
#   makensis -DVERSION=1.0.0 -DPROGRAMM=vfo.exe -DLIZENZ=LICENSE \
#            -DAUSGABE=vfo-setup-1.0.0.exe vfo.nsi

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include "MUI2.nsh"
!include "FileFunc.nsh"

!define UNINSTALL "Software\Microsoft\Windows\CurrentVersion\Uninstall\vfo"
# The Start-menu entry's names in both languages: the uninstaller takes away
# whichever the installer made, whatever language Windows speaks by then.
!define NAME_DE "VFO-Steuerung"
!define NAME_EN "VFO control"

Name "$(Produkt)"
OutFile "${AUSGABE}"
InstallDir "$PROGRAMFILES64\vfo"

!define MUI_ICON "${__FILEDIR__}\..\..\assets\qwirp.ico"
!define MUI_UNICON "${__FILEDIR__}\..\..\assets\qwirp.ico"
!insertmacro MUI_PAGE_LICENSE "${LIZENZ}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
# Started as the Start-menu entry starts it, its settings in the user's folder.
!define MUI_FINISHPAGE_RUN "$INSTDIR\vfo.exe"
!define MUI_FINISHPAGE_RUN_PARAMETERS "--benutzerordner"
!define MUI_FINISHPAGE_RUN_TEXT "$(Starten)"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
# The first language is the one for a Windows that speaks neither.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"

LangString Produkt ${LANG_ENGLISH} "${NAME_EN}"
LangString Produkt ${LANG_GERMAN} "${NAME_DE}"
LangString Beschreibung ${LANG_ENGLISH} "Tune a home-built DDS VFO for amateur radio over a serial line"
LangString Beschreibung ${LANG_GERMAN} "Stimmt einen selbstgebauten DDS-VFO für den Amateurfunk über die serielle Schnittstelle ab"
LangString Starten ${LANG_ENGLISH} "Start vfo"
LangString Starten ${LANG_GERMAN} "vfo starten"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "${NAME_EN}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "${NAME_EN} setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "GPL-3.0-or-later"
VIAddVersionKey /LANG=${LANG_GERMAN} "ProductName" "${NAME_DE}"
VIAddVersionKey /LANG=${LANG_GERMAN} "FileDescription" "${NAME_DE} einrichten"
VIAddVersionKey /LANG=${LANG_GERMAN} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_GERMAN} "LegalCopyright" "GPL-3.0-or-later"

# For every user of the machine: 64-bit registry and the common Start menu.
Function .onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Function un.onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Section
  SetOutPath "$INSTDIR"
  File "/oname=vfo.exe" "${PROGRAMM}"
  File "/oname=LICENSE.txt" "${LIZENZ}"
  # The band plan built into vfo.exe, for a user to copy and make their own.
  File "/oname=bandplan.txt" "${__FILEDIR__}\..\..\bandplan\iaru_region1.txt"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  # The program keeps vfo.cfg in its current folder; started from the menu it
  # moves to %APPDATA%\vfo of whoever starts it, where that user may write.
  CreateShortCut "$SMPROGRAMS\$(Produkt).lnk" "$INSTDIR\vfo.exe" "--benutzerordner" \
    "$INSTDIR\vfo.exe" 0 SW_SHOWNORMAL "" "$(Beschreibung)"

  WriteRegStr HKLM "${UNINSTALL}" "DisplayName" "$(Produkt)"
  WriteRegStr HKLM "${UNINSTALL}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL}" "DisplayIcon" "$INSTDIR\vfo.exe,0"
  WriteRegStr HKLM "${UNINSTALL}" "Publisher" "vfo"
  WriteRegStr HKLM "${UNINSTALL}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKLM "${UNINSTALL}" "EstimatedSize" $0
SectionEnd

# The users' settings in %APPDATA%\vfo stay.
Section "Uninstall"
  Delete "$SMPROGRAMS\${NAME_DE}.lnk"
  Delete "$SMPROGRAMS\${NAME_EN}.lnk"
  Delete "$INSTDIR\vfo.exe"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\bandplan.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL}"
SectionEnd
