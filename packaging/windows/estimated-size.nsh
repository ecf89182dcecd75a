; The installed folder's size, in KiB, for the Apps & features entry.
${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
IntFmt $0 "0x%08X" $0
WriteRegDWORD SHCTX "Software\Microsoft\Windows\CurrentVersion\Uninstall\Numora" "EstimatedSize" "$0"
