; The Windows installer: for the current user only, with no administrator
; rights, into the folder where per-user programs live, with the learners'
; guide beside the program, a Start menu shortcut to each and an entry in
; Apps & features, and an uninstaller that takes away exactly what was
; installed. Built by CMake (packaging/windows), which
; passes every name and number below with -D, so that each lives in one
; place:
;   VERSION (1.00), FILE_VERSION (1.0.0.0), DISPLAY_NAME, PUBLISHER,
;   PROGRAM, LICENSE, NOTICES, ICON and GUIDE (files), GUIDE_NAME (the
;   guide's name, the file's without .html), WINDOW_CLASS, OUTFILE.
; makensis reads this file as UTF-8 (-INPUTCHARSET UTF8).

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestSupportedOS all
ManifestDPIAware true

!include "MUI2.nsh"
!include "FileFunc.nsh"

!define APP_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\infix2postfix"
!define SHORTCUT "$SMPROGRAMS\${DISPLAY_NAME}.lnk"
; Named with the program's name, as it stands in the list beside it.
!define GUIDE_SHORTCUT "$SMPROGRAMS\${DISPLAY_NAME} ${GUIDE_NAME}.lnk"

Name "${DISPLAY_NAME}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\infix2postfix"
; Installing again goes where the last installation went.
InstallDirRegKey HKCU "${APP_KEY}" "InstallLocation"
; A file in use stops the installation with an error, never with a dialog
; that a silent run could not answer.
AllowSkipFiles off

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\infix2postfix.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "SimpChinese"

VIProductVersion "${FILE_VERSION}"
VIFileVersion "${FILE_VERSION}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "ProductName" "${DISPLAY_NAME}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "FileDescription" "${DISPLAY_NAME} 安装程序"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "LegalCopyright" "Copyright (c) 2026 the infix2postfix authors, MIT licence"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "ProductVersion" "${VERSION}"

; Neither the installer nor the uninstaller changes anything while the
; program runs: it asks for the window to be closed, and a silent run,
; which cannot ask, ends with exit code 2.
!macro WaitUntilClosed ID
    retry_${ID}:
    FindWindow $0 "${WINDOW_CLASS}"
    StrCmp $0 0 closed_${ID}
    IfSilent stop_${ID}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "${DISPLAY_NAME}正在运行。请先关闭它，再按“重试”。" \
        IDRETRY retry_${ID}
    stop_${ID}:
    SetErrorLevel 2
    Quit
    closed_${ID}:
!macroend

Function .onInit
    !insertmacro WaitUntilClosed install_start
FunctionEnd

Function un.onInit
    !insertmacro WaitUntilClosed uninstall_start
FunctionEnd

Section "${DISPLAY_NAME}"
    ; The program may have been started while the pages were shown.
    !insertmacro WaitUntilClosed install
    SetOutPath "$INSTDIR"
    File "/oname=infix2postfix.exe" "${PROGRAM}"
    File "/oname=LICENSE.txt" "${LICENSE}"
    File "/oname=NOTICES.txt" "${NOTICES}"
    File "/oname=${GUIDE_NAME}.html" "${GUIDE}"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "${SHORTCUT}" "$INSTDIR\infix2postfix.exe"
    ; The guide opens in the browser that opens pages.
    CreateShortcut "${GUIDE_SHORTCUT}" "$INSTDIR\${GUIDE_NAME}.html"

    WriteRegStr HKCU "${APP_KEY}" "DisplayName" "${DISPLAY_NAME}"
    WriteRegStr HKCU "${APP_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${APP_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKCU "${APP_KEY}" "DisplayIcon" "$INSTDIR\infix2postfix.exe"
    WriteRegStr HKCU "${APP_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${APP_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${APP_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${APP_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${APP_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    IntFmt $0 "0x%08X" $0
    WriteRegDWORD HKCU "${APP_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
    !insertmacro WaitUntilClosed uninstall
    ; What the installer put there and nothing else: a file the user left
    ; in the folder keeps the folder.
    Delete "$INSTDIR\infix2postfix.exe"
    Delete "$INSTDIR\LICENSE.txt"
    Delete "$INSTDIR\NOTICES.txt"
    Delete "$INSTDIR\${GUIDE_NAME}.html"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    Delete "${SHORTCUT}"
    Delete "${GUIDE_SHORTCUT}"
    DeleteRegKey HKCU "${APP_KEY}"
SectionEnd
