; The NSIS peer of the installer benchmark: a Modern UI 2 installer in Simplified Chinese (Unicode)
; with a directory page, an install page and a finish page, which installs the folder PAYLOAD.
; makensis -INPUTCHARSET UTF8 -DOUTFILE=OUT.exe [-DPAYLOAD=DIR] [-DSTORED] talvo.nsi
;   PAYLOAD  the folder whose files are installed; none: an empty installer (the stub)
;   STORED   no compression; otherwise solid LZMA
Unicode true
!ifdef STORED
  SetCompress off
!else
  SetCompressor /SOLID lzma
!endif

!include "MUI2.nsh"

Name "Talvo物流软件 V3.1"
OutFile "${OUTFILE}"
InstallDir "D:\Program Files\"
RequestExecutionLevel user
ShowInstDetails nevershow

!define MUI_FINISHPAGE_RUN "$INSTDIR\Orvik\KORVANTA\KORVANTA.exe"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_LANGUAGE "SimpChinese"

Section "Talvo"
  SetOutPath "$INSTDIR"
!ifdef PAYLOAD
  File /r "${PAYLOAD}\*"
!endif
SectionEnd
