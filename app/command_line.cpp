// SPDX-FileCopyrightText: 2026 The acronym authors
// SPDX-License-Identifier: MIT

#include "command_line.h"

#include "build_settings.h"
#include "console.h"
#include "content.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

namespace app {

namespace {

// Without a platform chosen, Linux opens windows on X11 or Wayland, and Qt aborts without either.
bool hasDisplay()
{
#ifdef Q_OS_LINUX
    // On Linux, any one of these three variables being set and non-empty counts as a display. A
    // platform chosen in QT_QPA_PLATFORM counts too, because which platform to use is then left to
    // Qt.
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    // Other systems are taken always to have somewhere to open a window.
    return true;
#endif
}

// The options, described in the language of the translations installed when it is made.
struct CommandLine
{
    // The parser comes first because members are built in declaration order, and the next two
    // initializers already call it to register help and version.
    QCommandLineParser parser;
    // Keeping the returned options lets answersAtOnce and answerInUtf8 test them with isSet, like
    // the options added in the constructor.
    QCommandLineOption help = parser.addHelpOption();
    QCommandLineOption version = parser.addVersionOption();
    // An option built with a value name takes a value, such as FILE here. One built without a
    // value name, like link, edit or worksheetQr, is a flag that is only tested with isSet.
    QCommandLineOption screenshot{
        QStringLiteral("screenshot"),
        QCoreApplication::translate(
            "acronym", "Render the window as it first appears into FILE (PNG), then exit. "
                       "Needs no display."),
        QCoreApplication::translate("acronym", "FILE")};
    QCommandLineOption worksheet{
        QStringLiteral("worksheet"),
        QCoreApplication::translate(
            "acronym", "Write the puzzle as an A4 worksheet to solve on paper into PDF, then exit. "
                       "Needs no display."),
        QCoreApplication::translate("acronym", "PDF")};
    QCommandLineOption answers{
        QStringLiteral("answers"),
        QCoreApplication::translate(
            "acronym", "Write the puzzle's answer key into PDF, then exit. Needs no display."),
        QCoreApplication::translate("acronym", "PDF")};
    QCommandLineOption crossword{
        QStringLiteral("crossword"),
        QCoreApplication::translate(
            "acronym", "Write the puzzle as an A4 crossword to fill in on paper into PDF, its "
                       "shaded column spelling the answer, then exit. Needs no display."),
        QCoreApplication::translate("acronym", "PDF")};
    QCommandLineOption crosswordAnswers{
        QStringLiteral("crossword-answers"),
        QCoreApplication::translate(
            "acronym", "Write the crossword filled in, for the teacher, into PDF, then exit. Needs "
                       "no display."),
        QCoreApplication::translate("acronym", "PDF")};
    QCommandLineOption html{
        QStringLiteral("html"),
        QCoreApplication::translate(
            "acronym", "Write the puzzle as one web page that plays in any browser, offline, into "
                       "PAGE, then exit. Needs no display."),
        QCoreApplication::translate("acronym", "PAGE")};
    QCommandLineOption scorm{
        QStringLiteral("scorm"),
        QCoreApplication::translate(
            "acronym", "Write the puzzle as a SCORM 1.2 package for Moodle and other learning "
                       "platforms into ZIP, then exit. Needs no display."),
        QCoreApplication::translate("acronym", "ZIP")};
    QCommandLineOption htmlEditor{
        QStringLiteral("html-editor"),
        QCoreApplication::translate(
            "acronym", "Write the puzzle editor as one web page that makes puzzles in any browser, "
                       "offline, into PAGE, then exit. Needs no display."),
        QCoreApplication::translate("acronym", "PAGE")};
    QCommandLineOption htmlPlayer{
        QStringLiteral("html-player"),
        QCoreApplication::translate(
            "acronym", "Write the player as one web page into PAGE, then exit: it plays the puzzle "
                       "that a link carries after its '#', or the built-in one. Needs no "
                       "display."),
        QCoreApplication::translate("acronym", "PAGE")};
    QCommandLineOption link{
        QStringLiteral("link"),
        QCoreApplication::translate(
            "acronym", "Print the link that plays the puzzle on any phone or computer: the "
                       "player's address with the puzzle packed after its '#'. Pictures stay "
                       "out of links.")};
    QCommandLineOption qr{
        QStringLiteral("qr"),
        QCoreApplication::translate(
            "acronym", "Write the link's QR code into OUT: an SVG drawing when OUT ends in .svg, "
                       "otherwise a PNG picture."),
        QCoreApplication::translate("acronym", "OUT")};
    QCommandLineOption worksheetQr{
        QStringLiteral("worksheet-qr"),
        QCoreApplication::translate(
            "acronym", "With --worksheet, end the worksheet with the QR code of the puzzle's "
                       "link, to play it on a phone.")};
    // The default named in the help text comes from the build settings. It is the same address
    // that WriteFiles and writePages use when --player is absent.
    QCommandLineOption player{
        QStringLiteral("player"),
        QCoreApplication::translate(
            "acronym", "With --link or --qr, the address of the player's page that the link "
                       "leads to, instead of %1.")
            .arg(QString::fromUtf8(build::playerAddress)),
        QCoreApplication::translate("acronym", "URL")};
    QCommandLineOption edit{
        QStringLiteral("edit"),
        QCoreApplication::translate("acronym",
                                    "Open the puzzle editor, with a new puzzle or with FILE's.")};
    // --check takes one FILE, but ReadRequest appends the positional arguments to its values. So
    // "--check a.txt b.txt" checks both files.
    QCommandLineOption check{
        QStringLiteral("check"),
        QCoreApplication::translate(
            "acronym",
            "Check the puzzle FILE, and any further FILEs, without opening a window: print "
            "each one's answer, number of pairs and encoding, or what is wrong. Exit status "
            "2 when any file cannot be played, 0 otherwise."),
        QCoreApplication::translate("acronym", "FILE")};

    QCommandLineOption results{
        QStringLiteral("results"),
        QCoreApplication::translate(
            "acronym", "Read the result lines that learners sent from the text FILE, and any "
                       "further FILEs (a chat, a mail), and print the table of them."),
        QCoreApplication::translate("acronym", "FILE")};
    // --csv given alone still selects Terminal mode in modeOf, and run then reports that it only
    // goes with --results.
    QCommandLineOption csv{
        QStringLiteral("csv"),
        QCoreApplication::translate(
            "acronym", "With --results, also write the table into OUT as CSV for a spreadsheet."),
        QCoreApplication::translate("acronym", "OUT")};

    // The descriptions are translated in the member initializers, so they use whatever
    // translations are installed when the object is built. ModeOf builds one before main installs
    // them, only to choose the mode, and ReadRequest builds a fresh one afterwards.
    CommandLine()
    {
        // The description shown by --help is the built-in exercise's caption.
        parser.setApplicationDescription(QString::fromStdString(board::BuiltInExercise().caption));
        parser.addOption(screenshot);
        parser.addOption(worksheet);
        parser.addOption(answers);
        parser.addOption(crossword);
        parser.addOption(crosswordAnswers);
        parser.addOption(html);
        parser.addOption(scorm);
        parser.addOption(htmlEditor);
        parser.addOption(htmlPlayer);
        parser.addOption(link);
        parser.addOption(qr);
        parser.addOption(worksheetQr);
        parser.addOption(player);
        parser.addOption(edit);
        parser.addOption(check);
        parser.addOption(results);
        parser.addOption(csv);
        // Nothing limits how many positional files are accepted. Several files reach run, which
        // refuses more than one unless it is checking puzzles or reading results.
        parser.addPositionalArgument(
            QCoreApplication::translate("acronym", "FILE"),
            QCoreApplication::translate("acronym", "A puzzle file to play instead of the built-in "
                                                   "puzzle; the README describes the format."),
            QCoreApplication::translate("acronym", "[FILE]"));
    }

    // Help, version and mistakes are for the terminal: answered here, they end the program.
    bool answersAtOnce() const
    {
        // help-all is added by addHelpOption but held by no member, so it is tested by name.
        return parser.isSet(help) || parser.isSet(version) ||
               parser.isSet(QStringLiteral("help-all"));
    }

    // The sheets and the web pages are written without a window.
    bool writesFiles() const
    {
        // qr is counted both here and in writesSheets. A command line asking only for a QR code
        // therefore still selects Files mode.
        return writesSheets() || parser.isSet(html) || parser.isSet(scorm) || writesEditor() ||
               parser.isSet(link) || parser.isSet(qr);
    }
    // The sheets need fonts, and a QR code's picture a GUI application; the pages are text.
    bool writesSheets() const
    {
        // qr belongs here although it is not a sheet, because its picture needs a GUI application.
        // worksheetQr is not tested, because it only adds to --worksheet.
        return parser.isSet(worksheet) || parser.isSet(answers) || parser.isSet(crossword) ||
               parser.isSet(crosswordAnswers) || parser.isSet(qr);
    }
    // Both pages are text only, so they need no GUI application.
    bool writesEditor() const { return parser.isSet(htmlEditor) || parser.isSet(htmlPlayer); }
};

// The mode is chosen in priority order: terminal work, then writing files, then a screenshot, and
// a window only when there is a display. Example: "--screenshot s.png --html p.html" gives Pages,
// because writesFiles is true and writesSheets false before the screenshot is ever looked at.
Mode modeOf(const CommandLine &line, bool understood)
{
    // A command line that the parser rejects also goes to Terminal. ReadRequest then reports the
    // mistake with a plain core application.
    if (!understood || line.answersAtOnce() || line.parser.isSet(line.check) ||
        line.parser.isSet(line.results) || line.parser.isSet(line.csv)) {
        return Mode::Terminal;
    }
    if (line.writesFiles()) {
        // Sheets win when both kinds are asked for: "--worksheet w.pdf --html p.html" gives Files,
        // whose GUI application writes the pages too.
        return line.writesSheets() ? Mode::Files : Mode::Pages;
    }
    if (line.parser.isSet(line.screenshot)) {
        return Mode::Screenshot;
    }
    // Plain play without a display falls back to Terminal, where run reports that no window can
    // open and points to --screenshot.
    return hasDisplay() ? Mode::Window : Mode::Terminal;
}

#ifdef Q_OS_WIN
// Qt answers help, version and mistakes in the system's code page, which may not hold Bulgarian:
// the program answers them in UTF-8, as it writes all else, and ends. Without a console to write
// to, or asked for Qt's own options too, it leaves them to Qt, which shows a message box.
void answerInUtf8(const CommandLine &line)
{
    const QCommandLineParser &parser = line.parser;
    // Returning here leaves the answer to Qt's process call in ReadRequest. That happens when
    // there is no console, or when help-all asks for Qt's own options.
    if (!UseStartingConsole() || parser.isSet(QStringLiteral("help-all"))) {
        return;
    }
    // A parse mistake goes to standard error through Fail, whose status becomes the exit status at
    // once.
    if (!parser.errorText().isEmpty()) {
        std::exit(Fail(parser.errorText()));
    }
    // --version prints the application name, a space and the version set in main. Anything else
    // that reaches this point is a help request, answered with the full help text.
    const QString answer = parser.isSet(line.version)
                               ? QCoreApplication::applicationName() + u' ' +
                                     QCoreApplication::applicationVersion() + u'\n'
                               : parser.helpText();
    // The text is encoded as UTF-8 because UseStartingConsole has set the console to the UTF-8
    // code page and binary mode.
    std::fputs(answer.toUtf8().constData(), stdout);
    // Exiting here keeps Qt's process call from answering a second time.
    std::exit(EXIT_SUCCESS);
}
#endif

// The option's value when it is given.
std::optional<QString> valueOf(const QCommandLineParser &parser, const QCommandLineOption &option)
{
    // value returns the last value when an option is given more than once. Only check and results
    // collect all of theirs, with values.
    return parser.isSet(option) ? std::optional(parser.value(option)) : std::nullopt;
}

} // namespace

// Returns status unchanged, so callers can write "return Fail(...)" and pass the status on as
// their own.
int Fail(const QString &message, int status)
{
    // Every message starts with the program's name, and qUtf8Printable keeps Cyrillic text intact
    // on a UTF-8 stream.
    std::fprintf(stderr, "acronym: %s\n", qUtf8Printable(message));
    return status;
}

// Mistakes are not reported here: a failed parse only selects Terminal mode.
Mode ModeOf(const QStringList &arguments)
{
    CommandLine line;
    // parse, unlike process, neither prints nor exits, so nothing happens before main has created
    // the application object.
    const bool understood = line.parser.parse(arguments);
    return modeOf(line, understood);
}

Request ReadRequest(const QStringList &arguments, Mode mode)
{
    CommandLine line;
    QCommandLineParser &parser = line.parser;
    // Only a rejected command line or a request for help or version reaches process. process
    // prints the answer and ends the program, so the request below is built only for usable
    // command lines.
    if (!parser.parse(arguments) || line.answersAtOnce()) {
#ifdef Q_OS_WIN
        answerInUtf8(line);
#endif
        // process needs the application instance, which main creates before calling ReadRequest.
        parser.process(*QCoreApplication::instance());
    }
    Request request;
    request.mode = mode;
    // The positional files stay in request.files even when checking or reading results. run tests
    // those requests first, so its one-file rule does not apply to them.
    request.files = parser.positionalArguments();
    request.check = parser.isSet(line.check);
    if (request.check) {
        // The option values come first, then the positional files: "--check a b c" gives checked =
        // [a, b, c].
        request.checked = parser.values(line.check) + request.files;
    }
    request.results = parser.isSet(line.results);
    if (request.results) {
        request.resulted = parser.values(line.results) + request.files;
    }
    request.csv = valueOf(parser, line.csv);
    request.edit = parser.isSet(line.edit);
    // Each value option becomes an optional that is empty when the option is absent, so later code
    // tests presence, not an empty path.
    request.screenshot = valueOf(parser, line.screenshot);
    request.worksheet = valueOf(parser, line.worksheet);
    request.answers = valueOf(parser, line.answers);
    request.crossword = valueOf(parser, line.crossword);
    request.crosswordAnswers = valueOf(parser, line.crosswordAnswers);
    request.html = valueOf(parser, line.html);
    request.scorm = valueOf(parser, line.scorm);
    request.htmlEditor = valueOf(parser, line.htmlEditor);
    request.htmlPlayer = valueOf(parser, line.htmlPlayer);
    request.link = parser.isSet(line.link);
    request.qr = valueOf(parser, line.qr);
    request.player = valueOf(parser, line.player);
    // --worksheet-qr becomes sheetCode, which writeSheets reads to end the worksheet with the
    // link's QR code.
    request.sheetCode = parser.isSet(line.worksheetQr);
    return request;
}

} // namespace app
