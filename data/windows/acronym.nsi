; SPDX-FileCopyrightText: 2026 The acronym authors
; SPDX-License-Identifier: MIT
;
; The Windows installer, which scripts/windows makes with Debian's makensis:
;   makensis -INPUTCHARSET UTF8 -DVERSION=1.0.0 -DFOLDER=program-folder -DOUTFILE=setup.exe
;            -DICON=acronym.ico -DUNINSTALLED=uninstall.nsh acronym.nsi
; where uninstall.nsh deletes each file of the folder, and then each of its folders.
; It installs the program's folder in Program Files\acronym for every user, with a Start-menu
; entry under Education, the .acronym file type and an uninstaller that removes all of it. /S
; installs (and uninstalls) without a word, for a school's computers.

; A 64-bit installer for a 64-bit program, which runs where 32-bit programs cannot.
Target amd64-unicode
!include "MUI2.nsh"

!define NAME "acronym"
!define TITLE "Акроним"
!define FILETYPE "acronym.puzzle"
!define UNINSTALL "Software\Microsoft\Windows\CurrentVersion\Uninstall\${NAME}"
!define SHORTCUT "$SMPROGRAMS\Education\${TITLE}.lnk"

Name "${TITLE} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${NAME}"
RequestExecutionLevel admin
SetCompressor /SOLID lzma
ManifestDPIAware true

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\acronym.exe"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Bulgarian"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_BULGARIAN} "ProductName" "${TITLE}"
VIAddVersionKey /LANG=${LANG_BULGARIAN} "FileDescription" "${TITLE} ${VERSION}"
VIAddVersionKey /LANG=${LANG_BULGARIAN} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_BULGARIAN} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_BULGARIAN} "CompanyName" "The acronym authors"
VIAddVersionKey /LANG=${LANG_BULGARIAN} "LegalCopyright" "The acronym authors"

Function .onInit
    SetShellVarContext all
    SetRegView 64
FunctionEnd

Function un.onInit
    SetShellVarContext all
    SetRegView 64
FunctionEnd

Section
    SetOutPath "$INSTDIR"
    File /r "${FOLDER}\*.*"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    CreateDirectory "$SMPROGRAMS\Education"
    CreateShortcut "${SHORTCUT}" "$INSTDIR\acronym.exe" "" "$INSTDIR\acronym.exe" 0

    WriteRegStr HKCR ".acronym" "" "${FILETYPE}"
    WriteRegStr HKCR "${FILETYPE}" "" "Задача за акроним"
    WriteRegStr HKCR "${FILETYPE}\DefaultIcon" "" "$INSTDIR\acronym.exe,0"
    WriteRegStr HKCR "${FILETYPE}\shell\open\command" "" '"$INSTDIR\acronym.exe" "%1"'

    WriteRegStr HKLM "${UNINSTALL}" "DisplayName" "${TITLE}"
    WriteRegStr HKLM "${UNINSTALL}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL}" "DisplayIcon" "$INSTDIR\acronym.exe,0"
    WriteRegStr HKLM "${UNINSTALL}" "Publisher" "The acronym authors"
    WriteRegStr HKLM "${UNINSTALL}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL}" "NoRepair" 1

    ; Explorer shows the new file type's icon at once.
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Section "Uninstall"
    Delete "${SHORTCUT}"
    RMDir "$SMPROGRAMS\Education"
    DeleteRegKey HKCR ".acronym"
    DeleteRegKey HKCR "${FILETYPE}"
    DeleteRegKey HKLM "${UNINSTALL}"
    ; What was installed, file by file: the folder may have been chosen with other things in it.
    !include "${UNINSTALLED}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
