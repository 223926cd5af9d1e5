// Every command of showrite-cli, one line each: the function that the
// command's own file, cli/cmd_<name>.cpp, defines to give it
// ("CCliCommand& CliDayCommand() { static CDayCommand command; return command; }").
// --help lists them by name, whatever the order here.
SHOWRITE_CLI_COMMAND(CliCheckCommand)
SHOWRITE_CLI_COMMAND(CliClassCommand)
SHOWRITE_CLI_COMMAND(CliDayCommand)
SHOWRITE_CLI_COMMAND(CliExportCommand)
SHOWRITE_CLI_COMMAND(CliFormImageCommand)
SHOWRITE_CLI_COMMAND(CliImportCommand)
SHOWRITE_CLI_COMMAND(CliKeysCommand)
SHOWRITE_CLI_COMMAND(CliMailConfirmationCommand)
SHOWRITE_CLI_COMMAND(CliMailTestCommand)
SHOWRITE_CLI_COMMAND(CliMakeMasterCommand)
SHOWRITE_CLI_COMMAND(CliMasterCommand)
SHOWRITE_CLI_COMMAND(CliOrderCommand)
SHOWRITE_CLI_COMMAND(CliReportCommand)
SHOWRITE_CLI_COMMAND(CliResultsCommand)
