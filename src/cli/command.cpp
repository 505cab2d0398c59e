/*
 * Holds the machinery shared by every subcommand of moravel-cli: building the command list from
 * commandlist.h, composing help texts, and dispatching arguments. runCli matches the first
 * argument against each command's name, or prints help, then hands the remaining arguments to
 * Command::run. run parses options with QCommandLineParser and handles --help and stray arguments.
 * It then checks the home folder and only after that calls the command's execute. Usage errors are
 * written to standard error and return the usage status.
 */
#include "cli/command.h"

#include "cli/clienvironment.h"
#include "cli/texts.h"
#include "storage/startup.h"

namespace moravel {

// First expansion: declares each factory function listed in commandlist.h.
#define MORAVEL_CLI_COMMAND(factory) std::unique_ptr<Command> factory();
#include "cli/commandlist.h"
#undef MORAVEL_CLI_COMMAND

namespace {

// A function-local static, so the option is built on first use and shared by every command's
// parser.
const QCommandLineOption& helpOption() {
    static const QCommandLineOption option(
        QStringList{QStringLiteral("h"), QStringLiteral("help")},
        QStringLiteral(QT_TRANSLATE_NOOP("Cli", "Shows this help.")));
    return option;
}

// Empty lines are left unindented, so no line ends in spaces. For example, "a\n\nb" at width 2
// becomes "  a\n\n  b".
QString indented(const QString& text, int width) {
    const QString indent(width, u' ');
    QStringList lines = text.split(u'\n');
    for (QString& line : lines) {
        if (!line.isEmpty()) {
            line.prepend(indent);
        }
    }
    return lines.join(u'\n');
}

QString programHelp(const std::vector<std::unique_ptr<Command>>& commands) {
    QString text = clitexts::usage(QStringLiteral("COMMAND [OPTIONS]")) + u'\n';
    text += u'\n';
    text += QCoreApplication::translate(
        "Cli", "Moravel keeps your desktop tidy: it plans an action for every item on your\n"
               "desktop from your rules, cleans the desktop and logs every cleaned item.\n"
               "moravel-cli works on the same configuration and log as the Moravel window.\n"
               "\n"
               "Commands:\n");
    for (const auto& command : commands) {
        // Each command's help is shifted 2 more columns. The synopsis lands at column 2,
        // descriptions and option names at 6, and option descriptions at 10.
        text += u'\n' + indented(command->help(), 2);
    }
    text += u'\n';
    text += QCoreApplication::translate(
        "Cli", "Exit status: 0 success, 1 failure or refusal, 2 wrong usage.\n"
               "With --json, standard output holds the JSON document alone; hints and errors go\n"
               "to standard error.\n");
    return text;
}

// Prints "program: problem", then the usage line and a pointer to help, and returns exit status 2.
int usageError(CliEnvironment& env, const QString& problem, const QString& usage) {
    env.err << clitexts::programName() << QStringLiteral(": ") << problem << u'\n' << usage << u'\n'
            << clitexts::seeHelp() << u'\n';
    env.err.flush();
    return exitstatus::Usage;
}

} // namespace

std::vector<std::unique_ptr<Command>> allCommands() {
    std::vector<std::unique_ptr<Command>> commands;
// Second expansion: builds one command from each factory, in the order of commandlist.h.
#define MORAVEL_CLI_COMMAND(factory) commands.push_back(factory());
#include "cli/commandlist.h"

#include <QCoreApplication>
#undef MORAVEL_CLI_COMMAND
    return commands;
}

QString Command::help() const {
    QString text = synopsis() + u'\n' + indented(description(), 4) + u'\n';
    const QList<QCommandLineOption> list = options();
    for (const QCommandLineOption& option : list) {
        QString names;
        for (const QString& optionName : option.names()) {
            // One-letter names take one dash, longer ones two. For example, {"h","help"} becomes
            // "-h, --help", and an option with value name MASK reads "--mask MASK".
            names += (names.isEmpty() ? QString() : QStringLiteral(", ")) +
                     (optionName.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) +
                     optionName;
        }
        if (!option.valueName().isEmpty()) {
            names += u' ' + option.valueName();
        }
        // The options are made before any catalogue is installed: they hold the English text,
        // translated here.
        const QString description =
            QCoreApplication::translate("Cli", option.description().toUtf8().constData());
        text += QStringLiteral("    %1\n%2\n").arg(names, indented(description, 8));
    }
    return text;
}

int Command::wrongUsage(CliEnvironment& env, const QString& problem) const {
    return usageError(env, problem, clitexts::usage(synopsis()));
}

int Command::run(CliEnvironment& env, const QStringList& arguments) {
    const QString usage = clitexts::usage(synopsis());
    QCommandLineParser parser;
    // A single dash followed by a word reads as a long option, so "-yes" means "--yes", not -y -e
    // -s.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(helpOption());
    parser.addOptions(options());
    // "-1" is no option but a (wrong) argument; after "--" the parser takes it as one, so that
    // the command can say what is wrong with it.
    QStringList given = arguments;
    // Only commands that take arguments have such tokens moved, in order, to after a "--". For
    // example, ["-3","--json"] becomes ["--json","--","-3"].
    if (takesArguments()) {
        QStringList numbers;
        for (auto it = given.begin(); it != given.end();) {
            // size() > 1 keeps a lone "-" where it is; a letter after the dash stays an option.
            if (it->size() > 1 && it->startsWith(u'-') && it->at(1).isDigit()) {
                numbers.append(*it);
                it = given.erase(it);
            } else {
                ++it;
            }
        }
        if (!numbers.isEmpty()) {
            given += QStringLiteral("--");
            given += numbers;
        }
    }
    // The program name is prepended because the parser skips the first element as the program's
    // own name.
    if (!parser.parse(QStringList{clitexts::programName()} + given)) {
        return usageError(env, parser.errorText(), usage);
    }
    // Help wins over stray arguments and the home-folder check, so it works even when the home
    // folder has a problem.
    if (parser.isSet(helpOption())) {
        env.out << help();
        env.out.flush();
        return exitstatus::Success;
    }
    if (!takesArguments() && !parser.positionalArguments().isEmpty()) {
        return usageError(env, clitexts::unexpectedArgument(parser.positionalArguments().first()),
                          usage);
    }
    // Help and usage need no folders; everything else does.
    const QString homeProblem = homeFolderProblem();
    if (!homeProblem.isEmpty()) {
        env.err << homeProblem << u'\n';
        env.err.flush();
        return exitstatus::Failure;
    }
    // Both streams are flushed here, so output is complete before the status is returned.
    const int status = execute(env, parser);
    env.out.flush();
    env.err.flush();
    return status;
}

int runCli(CliEnvironment& env, const QStringList& arguments) {
    const std::vector<std::unique_ptr<Command>> commands = allCommands();
    const QString usage = clitexts::usage(QStringLiteral("COMMAND [OPTIONS]"));
    // No arguments at all is a usage error, not a help listing.
    if (arguments.isEmpty()) {
        return usageError(env, clitexts::missingCommand(), usage);
    }
    const QString& first = arguments.first();
    if (first == QLatin1String("--help") || first == QLatin1String("-h") ||
        first == QLatin1String("help")) {
        // "help COMMAND" is the same as "COMMAND --help".
        if (arguments.size() > 1) {
            for (const auto& command : commands) {
                if (command->name() == arguments.at(1)) {
                    env.out << command->help();
                    env.out.flush();
                    return exitstatus::Success;
                }
            }
            return usageError(env, clitexts::unknownCommand(arguments.at(1)), usage);
        }
        env.out << programHelp(commands);
        env.out.flush();
        return exitstatus::Success;
    }
    // Names must match exactly, case included.
    for (const auto& command : commands) {
        if (command->name() == first) {
            return command->run(env, arguments.mid(1));
        }
    }
    return usageError(env, clitexts::unknownCommand(first), usage);
}

} // namespace moravel
