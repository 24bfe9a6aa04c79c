# shellcheck shell=bash
# make-setup's awkward payloads, one row a case: `row NAME EXPECT TEXT ENTRY... [-- OPTION...]`.
#   EXPECT  refuse   make-setup exits 1, says TEXT and writes nothing
#           usage    make-setup exits 2 and says TEXT
#           install  make-setup makes the installer and says TEXT (a warning, or "" for none),
#                    and the install writes exactly the payload and the entries of the options
#   ENTRY   the payload, as payload_kit.sh's make_payload takes it
#   OPTION  make-setup's options after the payload and -o; @DATA@ is a small data file
# Each runner defines `row` and sources this file: natively every row runs on make-setup,
# under Wine the rows that install are installed with setup.exe.

long100a=$(rep 100 a)
long100b=$(rep 100 b)

# --- the main program ------------------------------------------------------------------------
row "no main program" refuse "the payload has no Orvik/KORVANTA/KORVANTA.exe" \
  file:Orvik/KORVANTA/readme.txt
row "the main program in lower case" refuse "the payload has no Orvik/KORVANTA/KORVANTA.exe" \
  file:orvik/korvanta/korvanta.exe
row "a main program that is not a Windows program" refuse \
  'Orvik/KORVANTA/KORVANTA.exe: the main program is not a Windows program (it does not start with "MZ")' \
  nonpe
row "... taken with --allow-non-pe" install "" nonpe file:readme.txt -- --allow-non-pe

# --- names Windows cannot hold -----------------------------------------------------------------
row "a name outside code page 936" refuse \
  'กข.txt: the name cannot be written in code page 936, the installer'"'"'s ANSI code page ("ก"' \
  main file:กข.txt
row "a name of 262 bytes" refuse "its name is 262 bytes in code page 936, and a package name holds at most 259" \
  main "file:$long100a/$long100b/$(rep 60 c)"
row "a colon" refuse 'a:b.txt: the name holds ":", which Windows file names cannot hold' \
  main file:a:b.txt
row "a backslash" refuse 'sub\evil.txt: the name holds "\", which Windows reads as a folder separator' \
  main 'file:sub\evil.txt'
for c in '?' '*' '<' '>' '"' '|'; do
  row "the character $c" refuse "the name holds \"$c\", which Windows file names cannot hold" \
    main "file:docs/a${c}b.txt"
done
row "a control character" refuse 'the name holds a control character (\x09)' \
  main "file:tab"$'\t'"name.txt"
row "a final dot" refuse 'trailing dot.: the name ends in a dot, which Windows drops: it would be installed as "trailing dot"' \
  main "file:trailing dot."
row "a final space" refuse 'the name ends in a space, which Windows drops: it would be installed as "notes.txt"' \
  main "file:notes.txt "
row "a folder's final dot" refuse 'dir./x.txt: the folder name "dir." ends in a dot' \
  main "file:dir./x.txt"
row "a device name" refuse '"CON.txt" names a device on Windows' main file:logs/CON.txt
row "a device as a folder" refuse '"aux" names a device on Windows' main file:aux/readme.txt
row "a character whose code page 936 form holds the byte of \\" refuse \
  'the name holds "乗", whose code page 936 form holds the byte of "\"' main file:乗.txt
row "names that Windows holds as they are" install "" \
  main "file:odd #%&'()+,;=@[]^\`{}~!\$ name.txt" "file:.hidden" "file: leading space.txt" \
  "file:物流 数据/运单 (1).csv" "file:multi.dot.name.tar.gz" "empty:empty.txt" "file:..two dots first"

# --- names Windows takes for one ---------------------------------------------------------------
row "files that differ only in case" refuse \
  "Readme.TXT and readme.txt: the names differ only in case, and Windows holds one file for both" \
  main file:Readme.TXT file:readme.txt
row "files in folders that differ only in case" refuse \
  "Docs/a.txt and docs/A.txt: the names differ only in case" main file:Docs/a.txt file:docs/A.txt
row "a file and a folder that differ only in case" refuse \
  "data and the folder DATA: Windows cannot hold a file and a folder whose names differ only in case" \
  main file:data file:DATA/x.txt
row "folders that differ only in case" install \
  "warning: the folders Docs and docs differ only in case: Windows makes one folder, Docs" \
  main file:Docs/a.txt file:docs/b.txt

# --- the installer's own name, empty folders ---------------------------------------------------
row "a file named like the temporary package" refuse \
  "tmppack.wkp: the installer writes its package to tmppack.wkp in the installation folder" \
  main file:tmppack.wkp file:zzz-after.txt
row "a folder named like it, in capitals" refuse \
  "TMPPACK.WKP/x.txt: the installer writes its package to tmppack.wkp" main file:TMPPACK.WKP/x.txt
row "empty folders" install \
  "warning: docs/empty/: an empty folder is not installed: a package holds files" \
  main file:docs/a.txt dir:docs/empty/inner dir:nothing

# --- too deep for the default folder D:\Program Files\ (17 characters) -------------------------
row "a path of 259 characters there" install \
  "longest installed path in D:\\Program Files\\: D:\\Program Files\\$long100a\\$long100b\\$(rep 40 c) (259 characters" \
  main "file:$long100a/$long100b/$(rep 40 c)"
row "a path of 260 characters there" refuse \
  "installed in \"D:\\Program Files\\\" its path is 260 characters, and Windows takes at most 259" \
  main "file:$long100a/$long100b/$(rep 41 c)"
row "a folder of 248 characters there" refuse \
  "the folder's path is 248 characters, and Windows makes folders of at most 247" \
  main "file:$long100a/$long100b/$(rep 29 c)/x"

# --- links and special files -------------------------------------------------------------------
row "a link out of the payload" refuse "docs/passwd: is a symbolic link to /etc/passwd, outside the payload" \
  main file:docs/a.txt 'link:docs/passwd=>/etc/passwd'
row "... even with --follow-links" refuse "is a symbolic link to /etc/passwd, outside the payload" \
  main 'link:passwd=>/etc/passwd' -- --follow-links
row "a link inside the payload" refuse \
  "docs/b.txt: is a symbolic link (to docs/a.txt in the payload), and the installer makes no links: give --follow-links" \
  main file:docs/a.txt 'link:docs/b.txt=>a.txt'
row "... followed with --follow-links" install "" \
  main file:docs/a.txt 'link:docs/b.txt=>a.txt' 'link:more=>docs' -- --follow-links
row "a link to nothing" refuse "gone.txt: is a symbolic link to nothing" main 'link:gone.txt=>nowhere'
row "a link to a folder that holds it" refuse "docs/up: is a link to a folder that holds it" \
  main file:docs/a.txt 'link:docs/up=>..' -- --follow-links
row "a FIFO" refuse "pipe: is a FIFO (named pipe): a package holds regular files" main fifo:pipe
row "a socket" refuse "sock: is a socket" main socket:sock
row "a device" refuse "null: is a character device" main chardev:null

# --- --resource --------------------------------------------------------------------------------
for id in 0 65536 abc 1x ""; do
  row "resource ID '$id'" usage "the ID must be a number from 1 to 65535" \
    main -- --resource 'Orvik\KORVANTA\KORVANTA.exe' INFO "$id" @DATA@
done
row "resource data that is not there" usage "--resource: no such file" \
  main -- --resource 'Orvik\KORVANTA\KORVANTA.exe' INFO 1 /nonexistent/data.txt
row "a resource for a file not in the payload" refuse \
  'the target is not a file of the payload: the installer writes resources only into a program it installs' \
  main -- --resource 'Orvik\KORVANTA\other.exe' INFO 1 @DATA@
row "a resource for a file that is not a Windows program" refuse \
  "the target Orvik/KORVANTA/readme.txt is not a Windows program" \
  main file:Orvik/KORVANTA/readme.txt -- --resource 'Orvik\KORVANTA\readme.txt' INFO 1 @DATA@

# --- --ini -------------------------------------------------------------------------------------
row "an INI file that climbs" refuse "the name climbs out of the installation directory" \
  main -- --ini '..\x.ini' S K V
row "an INI file without a folder" refuse \
  "a name without a folder is written in the Windows directory, outside the installation folder" \
  main -- --ini talvo.ini S K V
row "an INI file in a folder not in the payload" refuse \
  'the folder Orvik\nope is not in the payload, and Windows writes no INI file into a folder' \
  main -- --ini 'Orvik\nope\x.ini' S K V
row "a section holding ]" refuse 'the section holds "]"' main -- --ini '.\x.ini' 'a]b' K V
row "a section holding a line break" refuse "the section holds a line break" \
  main -- --ini '.\x.ini' $'a\nb' K V
row "a key holding =" refuse 'the key holds "="' main -- --ini '.\x.ini' S 'k=1' V
row "a key starting with [" refuse 'the key starts with "[", which an INI file reads as a section' \
  main -- --ini '.\x.ini' S '[k' V
row "a key starting with ;" refuse 'the key starts with ";", which an INI file reads as a comment' \
  main -- --ini '.\x.ini' S ';k' V
row "a key starting with [ after blanks" refuse \
  'the key starts with "[", which an INI file reads as a section (Windows reads the name without the blanks before it)' \
  main -- --ini '.\x.ini' S ' [k]' V
row "a blank section" refuse "the section is blank, and Windows reads a section's name without its blanks" \
  main -- --ini '.\x.ini' ' ' K V
row "a blank key" refuse "the key is blank, and Windows reads a key's name without its blanks" \
  main -- --ini '.\x.ini' S $'\t' V
row "a value with CR LF" refuse "the value holds a line break (CR or LF)" \
  main -- --ini '.\x.ini' S K $'1\r\n[evil]\r\nrun=yes'
row "INI entries and a resource" install "" main file:Orvik/KORVANTA/readme.txt -- \
  --ini 'Orvik\KORVANTA\korvanta.ini' 服务器 地址 '10.0.0.1 上海' --ini '.\talvo.ini' Main Key 1 \
  --resource 'Orvik\KORVANTA\KORVANTA.exe' TALVOTEST 7 @DATA@
