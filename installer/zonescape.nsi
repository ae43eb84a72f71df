; Zonescape's per-user installer: no administrator rights, installs into the user's own programs
; folder, where the program can write its settings and the user's locations beside itself.
;
; makensis /DARCH=x64|x86 /DVERSION=1.0.0 /DPROGRAM=Zonescape.exe /DSETUPAID=setupaid.dll
;          /DDOCS=folder-with-the-licence-page-text-LICENSE-page.txt
;          /DCONTACT_EMAIL=address-or-empty /DHOME_PAGE=address-or-empty
;          /DPROGRAM_ICON=zonescape.ico /DPROGRAM_FILES=program_files.nsh /DOUTFILE=setup.exe zonescape.nsi
;
; Options of the installer besides NSIS's own (/S, /D=): /STARTUP=yes|no ticks or clears "Start
; with Windows" (by default it is ticked when the Startup shortcut is there already).
; setupaid.dll is unloaded after every call (?u), so the plug-in folder in %TEMP% can go at the end.

Unicode true
!if "${ARCH}" == "x64"
  Target amd64-unicode
!else if "${ARCH}" == "x86"
  Target x86-unicode
!else
  !error "ARCH must be x64 or x86"
!endif

; The installer is named after the version the program's version resource carries.
!getdllversion "${PROGRAM}" PROGRAM_VERSION_
!if "${PROGRAM_VERSION_1}.${PROGRAM_VERSION_2}.${PROGRAM_VERSION_3}" != "${VERSION}"
  !error "Zonescape.exe carries version ${PROGRAM_VERSION_1}.${PROGRAM_VERSION_2}.${PROGRAM_VERSION_3}, not ${VERSION}"
!endif

!include "MUI2.nsh"
!include "LogicLib.nsh"
; ZS_INSTALL_PROGRAM_FILES and ZS_DELETE_PROGRAM_FILES: the program folder's files, made from
; installer/program_files.txt.
!include "${PROGRAM_FILES}"
!include "WinMessages.nsh"
!include "FileFunc.nsh"
!include "Sections.nsh"

!define PRODUCT "Zonescape"
!define PUBLISHER "The Zonescape developers"
; A running program is its instance mutex and its main window's class (setupaid's
; FindProgramWindow); the caption alone would match any window named after it, a folder's too.
!define INSTANCE_MUTEX "ZonescapeMutex"
!define WINDOW_CLASS "ZonescapeWindow"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Zonescape"
!define ID_APP_EXIT 57665
!define SYNCHRONIZE 0x00100000

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
RequestExecutionLevel user
; Sharp at any display scale: per-monitor aware where Windows knows it, system aware before.
ManifestDPIAware true
ManifestDPIAwareness "PerMonitorV2,System"
InstallDir "$LOCALAPPDATA\Programs\Zonescape"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
SetCompressor /SOLID lzma
BrandingText "${PRODUCT} ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=3081 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=3081 "FileDescription" "${PRODUCT} ${VERSION} setup"
VIAddVersionKey /LANG=3081 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=3081 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=3081 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=3081 "LegalCopyright" "Copyright (C) 2026 ${PUBLISHER}"

!define MUI_ICON "${PROGRAM_ICON}"
!define MUI_UNICON "${PROGRAM_ICON}"
!define MUI_ABORTWARNING
; Setup installs for this user alone and touches no system files, so NSIS's usual advice to close
; all other programs first does not apply.
!define MUI_WELCOMEPAGE_TEXT "Setup will install Zonescape ${VERSION}, a desktop world clock, for you alone: into your own programs folder, without changing any system files or needing an administrator.$\r$\n$\r$\nIf Zonescape is running, setup closes it first (your settings and locations are saved and kept).$\r$\n$\r$\nClick Next to continue."
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "Start Zonescape"
!define MUI_FINISHPAGE_RUN_FUNCTION StartInstalledProgram

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${DOCS}\LICENSE-page.txt"
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; Closes a running Zonescape through its own Exit command, so that it saves its settings and the
; user's locations as it always does, and waits for its process to end. $0: 1 to ask the user
; first (not in a silent run). Aborts when the user declines or the program does not end.
!macro CLOSE_RUNNING_PROGRAM un message
Function ${un}CloseRunningProgram
  Pop $0
  System::Call "$PLUGINSDIR\setupaid.dll::FindProgramWindow(p 0, w '${INSTANCE_MUTEX}', w '${WINDOW_CLASS}') p .r1 ?u"
  ${If} $1 P= 0
    Return
  ${EndIf}
  ${If} $0 == 1
    MessageBox MB_OKCANCEL|MB_ICONINFORMATION "${message}" /SD IDOK IDOK +2
    Abort
  ${EndIf}
  System::Call "user32::GetWindowThreadProcessId(p r1, *i .r2)"
  System::Call "kernel32::OpenProcess(i ${SYNCHRONIZE}, i 0, i r2) p .r3"
  System::Call "user32::PostMessageW(p r1, i ${WM_COMMAND}, p ${ID_APP_EXIT}, p 0)"
  ${If} $3 P<> 0
    System::Call "kernel32::WaitForSingleObject(p r3, i 20000) i .r4"
    System::Call "kernel32::CloseHandle(p r3)"
  ${Else}
    StrCpy $4 0
  ${EndIf}
  ; Without a process handle, or if it still runs, the window tells.
  System::Call "$PLUGINSDIR\setupaid.dll::FindProgramWindow(p 0, w '${INSTANCE_MUTEX}', w '${WINDOW_CLASS}') p .r1 ?u"
  ${If} $1 P<> 0
    MessageBox MB_OK|MB_ICONSTOP "Zonescape did not close. Please exit it and try again." /SD IDOK
    Abort
  ${EndIf}
FunctionEnd
!macroend
!insertmacro CLOSE_RUNNING_PROGRAM "" \
  "Zonescape is running. It will be closed (your settings are saved) before setup goes on."
!insertmacro CLOSE_RUNNING_PROGRAM "un." \
  "Zonescape is running. It will be closed (your settings are saved) before it is removed."

; The wide form, so that a folder named outside the system's code page starts the program too.
Function StartInstalledProgram
  System::Call "$PLUGINSDIR\setupaid.dll::LaunchAppW(p 0, p 0, w '$\"$INSTDIR\Zonescape.exe$\"') i .r0 ?u"
  ${If} $0 == 0
    MessageBox MB_OK|MB_ICONEXCLAMATION "Zonescape could not be started from $INSTDIR." /SD IDOK
  ${EndIf}
FunctionEnd

Section "Zonescape" SectionProgram
  SectionIn RO
  Push 1
  Call CloseRunningProgram
  SetOutPath "$INSTDIR"
  ; Zonescape.ini and Location.usr are the user's: an upgrade never touches them.
  !insertmacro ZS_INSTALL_PROGRAM_FILES
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Zonescape.lnk" "$INSTDIR\Zonescape.exe"
  ; The Startup section puts it back when it is ticked; unticked, an earlier one must go.
  Delete "$SMSTARTUP\Zonescape.lnk"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Zonescape.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
!if "${HOME_PAGE}" != ""
  WriteRegStr HKCU "${UNINSTALL_KEY}" "URLInfoAbout" "${HOME_PAGE}"
!endif
!if "${CONTACT_EMAIL}" != ""
  WriteRegStr HKCU "${UNINSTALL_KEY}" "HelpLink" "mailto:${CONTACT_EMAIL}"
!else if "${HOME_PAGE}" != ""
  WriteRegStr HKCU "${UNINSTALL_KEY}" "HelpLink" "${HOME_PAGE}"
!endif
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  SectionGetSize ${SectionProgram} $0
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; The components page's list is narrow: a short name, the description says the rest.
Section /o "Start with Windows" SectionStartup
  CreateShortcut "$SMSTARTUP\Zonescape.lnk" "$INSTDIR\Zonescape.exe"
SectionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
  !insertmacro MUI_DESCRIPTION_TEXT ${SectionProgram} "The program, its time-zone and location data and its help."
  !insertmacro MUI_DESCRIPTION_TEXT ${SectionStartup} "Start Zonescape when you sign in to Windows (a shortcut in your Startup folder)."
!insertmacro MUI_FUNCTION_DESCRIPTION_END

Function .onInit
  InitPluginsDir
  File "/oname=$PLUGINSDIR\setupaid.dll" "${SETUPAID}"
  ; Re-installing keeps the user's choice unless the command line says otherwise.
  ${If} ${FileExists} "$SMSTARTUP\Zonescape.lnk"
    !insertmacro SelectSection ${SectionStartup}
  ${EndIf}
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/STARTUP=" $1
  ${IfNot} ${Errors}
    ${If} $1 == "yes"
      !insertmacro SelectSection ${SectionStartup}
    ${ElseIf} $1 == "no"
      !insertmacro UnselectSection ${SectionStartup}
    ${EndIf}
  ${EndIf}
FunctionEnd

Function un.onInit
  InitPluginsDir
  File "/oname=$PLUGINSDIR\setupaid.dll" "${SETUPAID}"
FunctionEnd

Section "Uninstall"
  Push 1
  Call un.CloseRunningProgram
  !insertmacro ZS_DELETE_PROGRAM_FILES
  Delete "$SMPROGRAMS\Zonescape.lnk"
  Delete "$SMSTARTUP\Zonescape.lnk"
  ; What a save ended halfway may leave: new files never finished go; an old file set aside is
  ; the user's own while its file is missing, so it then goes only with the user's files.
  Delete "$INSTDIR\Zonescape.ini.new"
  Delete "$INSTDIR\Location.usr.new"
  Delete "$INSTDIR\Zonescape write test.tmp"
  ${If} ${FileExists} "$INSTDIR\Zonescape.ini"
    Delete "$INSTDIR\Zonescape.ini.old"
  ${EndIf}
  ${If} ${FileExists} "$INSTDIR\Location.usr"
    Delete "$INSTDIR\Location.usr.old"
  ${EndIf}
  ; The settings and the user's own locations (with the copies kept of damaged lists) go only when
  ; the user says so; a silent removal keeps them.
  ${If} ${FileExists} "$INSTDIR\Zonescape.ini"
  ${OrIf} ${FileExists} "$INSTDIR\Location.usr"
  ${OrIf} ${FileExists} "$INSTDIR\Zonescape.ini.old"
  ${OrIf} ${FileExists} "$INSTDIR\Location.usr.old"
  ${OrIf} ${FileExists} "$INSTDIR\Location.usr.*.bak"
    MessageBox MB_YESNO|MB_ICONQUESTION|MB_DEFBUTTON2 \
      "Delete your Zonescape settings and your own locations as well?" /SD IDNO IDNO keep_user_files
    Delete "$INSTDIR\Zonescape.ini"
    Delete "$INSTDIR\Zonescape.ini.old"
    Delete "$INSTDIR\Location.usr"
    Delete "$INSTDIR\Location.usr.old"
    Delete "$INSTDIR\Location.usr.bak"
    Delete "$INSTDIR\Location.usr.*.bak"
    keep_user_files:
  ${EndIf}
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  ; The uninstaller runs from a copy of itself in %TEMP% (~nsu*.tmp), which cannot delete itself:
  ; a hidden command removes that folder as soon as this process has ended, instead of Windows at
  ; the next restart.
  ; Only that folder: named ~nsu*, directly in %TEMP%.
  ${GetFileName} "$EXEDIR" $0
  ${GetParent} "$EXEDIR" $1
  StrCpy $0 $0 4
  ${If} $0 == "~nsu"
  ${AndIf} $1 == $TEMP
    ; Exec starts the command in $OUTDIR: not inside the folder it removes.
    SetOutPath "$TEMP"
    Exec '"$SYSDIR\cmd.exe" /c for /l %i in (1,1,60) do @(ping -n 2 127.0.0.1 >nul & rd /s /q "$EXEDIR" 2>nul & if not exist "$EXEDIR" exit)'
  ${EndIf}
SectionEnd
