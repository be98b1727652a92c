; The Tessaro installer. tools/package builds it with makensis, once per
; architecture:
;   makensis -DVERSION=1.2.1 -DARCH=x86_64 -DDIST_DIR=/abs/build/dist/x86_64 \
;            -DOUT_FILE=/abs/build/packages/tessaro-1.2.1-x86_64-setup.exe \
;            -DWIZARD_BITMAP=/abs/wizard.bmp packaging/tessaro.nsi
; (absolute paths: makensis works in the folder of this script)
; It installs the programs, the language packs and the help folder into
; Program Files\Tessaro, adds the Start-menu entries and registers the
; uninstaller. Silent runs take the defaults: /S installs without log-on
; start, the uninstaller's /S keeps the settings.

!ifndef VERSION | ARCH | DIST_DIR | OUT_FILE | WIZARD_BITMAP
  !error "define VERSION, ARCH, DIST_DIR, OUT_FILE and WIZARD_BITMAP"
!endif

!if "${ARCH}" == "x86_64"
  Target amd64-unicode
  !define PROGRAM_FILES "$PROGRAMFILES64"
!else if "${ARCH}" == "i686"
  Target x86-unicode
  !define PROGRAM_FILES "$PROGRAMFILES"
!else
  !error "ARCH must be i686 or x86_64, not ${ARCH}"
!endif

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include WinVer.nsh
!include WinMessages.nsh

!define PRODUCT "Tessaro"
!define PUBLISHER "Orvenset"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tessaro"
!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"
!define SETTINGS_KEY "Software\Orvenset\Tessaro"
!define UNINSTALLER "uninstall.exe"
; How long a running Tessaro program gets to end after WM_CLOSE (ms).
!define CLOSE_WAIT 5000

Name "${PRODUCT}"
OutFile "${OUT_FILE}"
InstallDir "${PROGRAM_FILES}\${PRODUCT}"
; A new version goes where the last one was installed.
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel admin
ManifestDPIAware true
SetCompressor /SOLID lzma
BrandingText "${PRODUCT} ${VERSION}"
ShowInstDetails show
ShowUninstDetails show

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT} Setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright ${PUBLISHER}"

; makensis works in this folder, so the icon is found from here.
!define MUI_ICON "../res/tessaro.ico"
!define MUI_UNICON "../res/tessaro.ico"
; The picture of the welcome and finish pages (164 x 314).
!define MUI_WELCOMEFINISHPAGE_BITMAP "${WIZARD_BITMAP}"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_NODESC
!define MUI_UNCOMPONENTSPAGE_NODESC

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

; The uninstaller's one page: where it removes Tessaro from, and whether the
; settings go too.
!define MUI_PAGE_HEADER_TEXT "Uninstall ${PRODUCT}"
!define MUI_PAGE_HEADER_SUBTEXT "Remove ${PRODUCT} from your computer."
!define MUI_COMPONENTSPAGE_TEXT_TOP "${PRODUCT} will be removed from $INSTDIR. Your settings are kept for a later installation unless you tick the box below. Click Uninstall to start."
!define MUI_COMPONENTSPAGE_TEXT_COMPLIST "Remove:"
!define MUI_PAGE_CUSTOMFUNCTION_SHOW un.HideSpaceRequired
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"

; Ends every running window of class $0 and title $1 with WM_CLOSE and waits
; for its process, so that its files can be replaced or removed; the panel
; saves its lists as it closes. A window that outlives its wait is left.
!macro CLOSE_WINDOWS_FUNCTION UN
Function ${UN}CloseWindows
  Push $2
  Push $3
  Push $4
  ${Do}
    FindWindow $2 $0 $1
    ${If} $2 == 0
      ${ExitDo}
    ${EndIf}
    DetailPrint "Closing $1"
    System::Call 'user32::GetWindowThreadProcessId(p r2, *i 0 r3)'
    System::Call 'kernel32::OpenProcess(i 0x00100000, i 0, i r3) p .r4'
    System::Call 'user32::PostMessageW(p r2, i ${WM_CLOSE}, p 0, p 0)'
    ${If} $4 P<> 0
      System::Call 'kernel32::WaitForSingleObject(p r4, i ${CLOSE_WAIT})'
      System::Call 'kernel32::CloseHandle(p r4)'
    ${Else}
      Sleep ${CLOSE_WAIT}
    ${EndIf}
    IsWindow $2 0 +2
    ${ExitDo}
  ${Loop}
  Pop $4
  Pop $3
  Pop $2
FunctionEnd

; The about box and the configuration window first: while the configuration
; program runs, a panel that started it does not answer.
Function ${UN}CloseTessaro
  Push $0
  Push $1
  StrCpy $0 "TessaroForm"
  StrCpy $1 "About Tessaro"
  Call ${UN}CloseWindows
  StrCpy $1 "Tessaro Configuration"
  Call ${UN}CloseWindows
  StrCpy $1 "Tessaro"
  Call ${UN}CloseWindows
  Pop $1
  Pop $0
FunctionEnd
!macroend
!insertmacro CLOSE_WINDOWS_FUNCTION ""
!insertmacro CLOSE_WINDOWS_FUNCTION "un."

; Removing needs no space: the uninstaller's page does not count it.
Function un.HideSpaceRequired
  ShowWindow $mui.ComponentsPage.SpaceRequired ${SW_HIDE}
FunctionEnd

Section "${PRODUCT}"
  SectionIn RO
  SetShellVarContext all
  Call CloseTessaro

  SetOutPath "$INSTDIR"
  File "${DIST_DIR}/tessaro.exe"
  File "${DIST_DIR}/config.exe"
  File "${DIST_DIR}/*.lng"
  File /r "${DIST_DIR}/HELP"
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"

  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\tessaro.exe" "" "$INSTDIR\tessaro.exe" 0 \
    SW_SHOWNORMAL "" "Launcher panel"
  CreateShortcut "$SMPROGRAMS\${PRODUCT} Configuration.lnk" "$INSTDIR\config.exe" "" "$INSTDIR\config.exe" 0 \
    SW_SHOWNORMAL "" "Settings of the Tessaro panel"

  ; The log-on section below writes it again when chosen.
  DeleteRegValue HKCU "${RUN_KEY}" "${PRODUCT}"

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tessaro.exe,0"
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section /o "Start Tessaro when I log on" SecLogOn
  WriteRegStr HKCU "${RUN_KEY}" "${PRODUCT}" '"$INSTDIR\tessaro.exe"'
SectionEnd

Function .onInit
  ${IfNot} ${AtLeastWin7}
    MessageBox MB_OK|MB_ICONSTOP "${PRODUCT} needs Windows 7 or later." /SD IDOK
    Abort
  ${EndIf}
  ; Whoever starts Tessaro at log-on keeps it on an upgrade.
  ClearErrors
  ReadRegStr $0 HKCU "${RUN_KEY}" "${PRODUCT}"
  ${IfNot} ${Errors}
    SectionSetFlags ${SecLogOn} ${SF_SELECTED}
  ${EndIf}
FunctionEnd

Section "un.${PRODUCT}"
  SectionIn RO
  SetShellVarContext all
  Call un.CloseTessaro

  Delete "$INSTDIR\tessaro.exe"
  Delete "$INSTDIR\config.exe"
  Delete "$INSTDIR\*.lng"
  RMDir /r "$INSTDIR\HELP"
  Delete "$INSTDIR\${UNINSTALLER}"
  RMDir "$INSTDIR"

  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  Delete "$SMPROGRAMS\${PRODUCT} Configuration.lnk"
  DeleteRegValue HKCU "${RUN_KEY}" "${PRODUCT}"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd

Section /o "un.Remove my settings"
  DeleteRegKey HKCU "${SETTINGS_KEY}"
  DeleteRegKey /ifempty HKCU "Software\${PUBLISHER}"
SectionEnd
