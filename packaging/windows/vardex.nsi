; The per-user installer of Vardex for Windows, made by packaging/windows/package.sh:
;   makensis -DVERSION=... -DSOURCE=<the portable folder> -DOUTFILE=... -DICON=...
;            -DUNINSTALL_LIST=<Delete and RMDir lines of the folder's files> vardex.nsi
; It needs no administrator: the program goes to %LOCALAPPDATA%\Programs\Vardex, the Start-menu
; entry to the user's own menu and the uninstall entry to HKCU. The operator's files in C:\Vardex
; are never touched, neither by the installer nor by the uninstaller.
Unicode true
; A 32-bit installer does nothing at all under a 64-bit-only Wine (and exits 0).
Target amd64-unicode
RequestExecutionLevel user
SetCompressor /SOLID lzma

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Vardex"

Name "Vardex ${VERSION}"
OutFile "${OUTFILE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
InstallDir "$LOCALAPPDATA\Programs\Vardex"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
ShowInstDetails show

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section "Vardex"
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File /r "${SOURCE}\*.*"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortCut "$SMPROGRAMS\Vardex.lnk" "$INSTDIR\vardex.exe" "" "$INSTDIR\vardex.exe" 0
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Vardex"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The Vardex developers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\vardex.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\Vardex.lnk"
  ; Only the files the installer put there, then the folders if they are left empty: whatever
  ; else stands in the chosen folder stays, and so do the working folders in C:\Vardex.
  !include "${UNINSTALL_LIST}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
