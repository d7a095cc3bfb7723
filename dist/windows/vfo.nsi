# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer: vfo.exe into Program Files, a Start-menu entry that
# keeps the settings in the user's own folder, and an uninstaller listed in
# Windows' Apps. /S installs or uninstalls without asking.
#
#   makensis -DVERSION=1.0.0 -DPROGRAMM=vfo.exe -DLIZENZ=LICENSE \
#            -DAUSGABE=vfo-setup-1.0.0.exe vfo.nsi

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include "MUI2.nsh"
!include "FileFunc.nsh"

!define NAME "VFO-Steuerung"
!define UNINSTALL "Software\Microsoft\Windows\CurrentVersion\Uninstall\vfo"

Name "${NAME}"
OutFile "${AUSGABE}"
InstallDir "$PROGRAMFILES64\vfo"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1031 "ProductName" "${NAME}"
VIAddVersionKey /LANG=1031 "FileDescription" "${NAME} einrichten"
VIAddVersionKey /LANG=1031 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "LegalCopyright" "GPL-3.0-or-later"

!define MUI_ICON "${__FILEDIR__}\..\..\assets\qwirp.ico"
!define MUI_UNICON "${__FILEDIR__}\..\..\assets\qwirp.ico"
!insertmacro MUI_PAGE_LICENSE "${LIZENZ}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "German"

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
  CreateShortCut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\vfo.exe" "--benutzerordner" \
    "$INSTDIR\vfo.exe" 0

  WriteRegStr HKLM "${UNINSTALL}" "DisplayName" "${NAME}"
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
  Delete "$SMPROGRAMS\${NAME}.lnk"
  Delete "$INSTDIR\vfo.exe"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\bandplan.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL}"
SectionEnd
