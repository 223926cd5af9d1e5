/*
 * Finds a command's table row by linear search; a value without a row gets the first one, New.
 */
#include "app/app_commands.h"

const CAppCommandInfo& AppCommandInfo(EAppCommand command) {
    for (const CAppCommandInfo& info : kAppCommands)
        if (info.command == command) return info;
    return kAppCommands[0];
}
