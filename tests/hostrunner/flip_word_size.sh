#!/usr/bin/env bash
# Rewrites a library's header in place to claim the other word size: an ELF file's class byte
# (32 <-> 64 bits), a PE file's machine type (i386 <-> x86-64). The rest stays as it was.
set -euo pipefail
file=$1
if [ "$(head -c 2 "$file")" = MZ ]; then
    pe=$(od -An -tu4 -j60 -N4 "$file" | tr -d ' ')
    machine=$(od -An -tx2 -j$((pe + 4)) -N2 "$file" | tr -d ' ')
    if [ "$machine" = 014c ]; then bytes='\x64\x86'; else bytes='\x4c\x01'; fi
    printf "$bytes" | dd of="$file" bs=1 seek=$((pe + 4)) conv=notrunc 2>/dev/null
else
    class=$(od -An -tu1 -j4 -N1 "$file" | tr -d ' ')
    if [ "$class" = 2 ]; then bytes='\x01'; else bytes='\x02'; fi
    printf "$bytes" | dd of="$file" bs=1 seek=4 conv=notrunc 2>/dev/null
fi
