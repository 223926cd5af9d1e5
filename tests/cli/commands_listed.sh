#!/bin/sh
# Every command's own file is in the tool's one table of commands: a file
# left out of cli/command_list.h would build and never run; and a command
# whose run is the drawing tool's alone has that run registered there.
#
#   commands_listed.sh SOURCE_DIR
set -u
top=$1
status=0
for file in "$top"/cli/cmd_*.cpp; do
    give=$(sed -n 's/^CCliCommand& \([A-Za-z0-9_]*\)() {$/\1/p' "$file")
    if [ -z "$give" ]; then
        echo "${file#"$top"/}: defines no CCliCommand& Cli<Name>Command() to give its command"
        status=1
    elif ! grep -qx "SHOWRITE_CLI_COMMAND($give)" "$top/cli/command_list.h"; then
        echo "${file#"$top"/}: $give is not in cli/command_list.h"
        status=1
    fi
    # A command handed to the drawing tool has its run there, registered.
    run="$top/cli/run_${file##*/cmd_}"
    if grep -q 'RunInDrawingTool' "$file" && ! grep -q "CCliDrawingToolRun kRun(&$give, " "$run" 2>/dev/null; then
        echo "${file#"$top"/}: its run is not registered in ${run#"$top"/}"
        status=1
    fi
done
for run in "$top"/cli/run_*.cpp; do
    [ -e "$run" ] || continue
    file="$top/cli/cmd_${run##*/run_}"
    if ! grep -q 'RunInDrawingTool' "$file" 2>/dev/null; then
        echo "${run#"$top"/}: ${file#"$top"/} does not hand its run over"
        status=1
    fi
done
[ $status -eq 0 ] && echo "every command of cli/ is in cli/command_list.h"
exit $status
