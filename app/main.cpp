// SPDX-FileCopyrightText: 2026 The acronym authors
// SPDX-License-Identifier: MIT

#include "build_settings.h"
#include "command_line.h"
#include "console.h"
#include "messages.h"
#include "outputs.h"
#include "puzzle_file.h"
#include "row_pictures.h"
#include "translations.h"
#include "windows.h"

#include <QApplication>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <utility>

namespace {

std::unique_ptr<QCoreApplication> applicationFor(app::Mode mode, int &argc, char **argv)
{
    if (mode == app::Mode::Terminal || mode == app::Mode::Pages) {
        return std::make_unique<QCoreApplication>(argc, argv);
    }
#ifndef Q_OS_WIN
    // Windows always has a desktop to draw on, even for a window that is never shown.
    if (mode != app::Mode::Window && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
#endif
    if (mode == app::Mode::Files) {
        return std::make_unique<QGuiApplication>(argc, argv);
    }
    return std::make_unique<QApplication>(argc, argv);
}

// What `load` reads, or none when its file cannot be played: that is reported on standard error,
// and in a message box too when `inBox`.
template <typename Load>
auto loaded(const Load &load, bool inBox) -> std::optional<decltype(load())>
{
    try {
        return load();
    } catch (const puzzle::PuzzleError &error) {
        const QString message = QString::fromUtf8(error.what());
        if (inBox) {
            ShowFileError(message);
        }
        app::Fail(message, app::puzzleError);
        return std::nullopt;
    }
}

// The game window's exercise: the built-in one without a file. A file is read on a thread of its
// own while the window is built, and its rows' pictures start to decode as soon as it is read.
std::function<std::optional<app::Game>()> gameOf(const QStringList &files, bool inBox)
{
    if (files.isEmpty()) {
        return [] { return std::optional(app::Game{board::BuiltInExercise(), nullptr}); };
    }
    auto loading = std::make_shared<std::future<app::Game>>(
        std::async(std::launch::async, [file = files.first()] {
            board::Exercise exercise = puzzle::LoadPuzzle(file).exercise;
            auto pictures = std::make_shared<puzzle::RowPictures>(exercise.pictures);
            return app::Game{std::move(exercise), std::move(pictures)};
        }));
    return [loading, inBox] { return loaded([&loading] { return loading->get(); }, inBox); };
}

// Does what the command line asks for, now that the application object exists.
int run(const app::Request &request)
{
    using app::Mode;
    const QStringList &files = request.files;
    if (request.check) {
        return app::CheckPuzzles(request.checked);
    }
    if (request.results || request.csv) {
        return request.results
                   ? app::ShowResults(request.resulted, request.csv)
                   : app::Fail(QCoreApplication::translate(
                         "acronym", "--csv writes the table of --results (see --help)"));
    }
    const bool windowed = request.mode == Mode::Window || request.mode == Mode::Screenshot;
    if (request.edit && windowed && files.size() <= 1) {
        return app::RunEditor(files.isEmpty() ? std::nullopt : std::optional(files.first()),
                              request.screenshot);
    }
    if (files.size() > 1) {
        return app::Fail(
            QCoreApplication::translate("acronym", "one puzzle file at a time, not %1 (see --help)")
                .arg(files.size()));
    }
    if (windowed) {
        return app::RunGame(gameOf(files, request.mode == Mode::Window), request.screenshot);
    }
    const std::optional<board::Exercise> exercise =
        files.isEmpty()
            ? board::BuiltInExercise()
            : loaded([&files] { return puzzle::LoadPuzzle(files.first()).exercise; }, false);
    if (!exercise) {
        return app::puzzleError;
    }
    if (request.mode == Mode::Terminal) {
        return app::Fail(QCoreApplication::translate(
            "acronym", "there is no display to open the window on; "
                       "--screenshot FILE renders it into a picture instead"));
    }
    return app::WriteFiles(*exercise, request);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("acronym"));
    QCoreApplication::setApplicationVersion(QString::fromUtf8(build::version));
    QGuiApplication::setDesktopFileName(QString::fromUtf8(build::appId));

    app::UseStartingConsole();
    const QStringList arguments = app::Arguments(argc, argv);
    // A first reading only decides which application object the program needs; the options are
    // read again once the translations are in place.
    const app::Mode mode = app::ModeOf(arguments);
    const std::unique_ptr<QCoreApplication> application = applicationFor(mode, argc, argv);
    InstallTranslations(*application);
    return run(app::ReadRequest(arguments, mode));
}
