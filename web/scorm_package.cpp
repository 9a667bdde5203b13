// SPDX-FileCopyrightText: 2026 The acronym authors
// SPDX-License-Identifier: MIT

#include "scorm_package.h"

#include "page_parts.h"
#include "puzzle_identifier.h"
#include "web_page.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QList>
#include <QSaveFile>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <zip.h>

namespace web {

namespace {

// Packages keep no date of their own, so that the same puzzle makes the same file: every entry
// is dated 1980-01-01 00:00, the first day that a zip can tell.
constexpr zip_uint16_t noTime = 0;
// In the MS-DOS date, bits 0 to 4 hold the day, 5 to 8 the month and the bits above them the years
// since 1980. So (1 << 5) | 1 is month 1, day 1, year 0, and time 0 is midnight.
constexpr zip_uint16_t noDate = (1 << 5) | 1;

// The functions of libzip that a package needs. The library is loaded when the first package is
// written, not when the program starts: it brings a cryptography library whose linking would
// cost every start-up.
struct Libzip
{
    // Each field has the exact type of the libzip function it stands for, so calls through it are
    // checked against zip.h even though the program does not link to the library.
    decltype(&zip_error_init) error_init = nullptr;
    decltype(&zip_error_strerror) error_strerror = nullptr;
    decltype(&zip_source_buffer_create) source_buffer_create = nullptr;
    decltype(&zip_source_keep) source_keep = nullptr;
    decltype(&zip_source_free) source_free = nullptr;
    decltype(&zip_open_from_source) open_from_source = nullptr;
    decltype(&zip_source_buffer) source_buffer = nullptr;
    decltype(&zip_file_add) file_add = nullptr;
    decltype(&zip_file_set_dostime) file_set_dostime = nullptr;
    decltype(&zip_get_error) get_error = nullptr;
    decltype(&zip_close) close = nullptr;
    decltype(&zip_discard) discard = nullptr;
    decltype(&zip_source_open) source_open = nullptr;
    decltype(&zip_source_seek) source_seek = nullptr;
    decltype(&zip_source_tell) source_tell = nullptr;
    decltype(&zip_source_read) source_read = nullptr;
    decltype(&zip_source_close) source_close = nullptr;
    decltype(&zip_source_error) source_error = nullptr;
};

// libzip, or what kept it from loading.
const Libzip *loadedLibzip(QString *error)
{
    // Static, so the library is loaded at most once and stays loaded while the pointers in
    // `loaded` are used.
    static QLibrary library(QStringLiteral("zip"), 4); // libzip.so.4, zip.dll
    // The lambda runs only on the first call, and C++ makes that one-time start thread-safe. A
    // failure is kept as well, so later calls return null with the library's error string and do
    // not try to load again.
    static const std::optional<Libzip> loaded = []() -> std::optional<Libzip> {
        Libzip zip;
        // Casts QLibrary's untyped address to the field's own pointer type and reports whether the
        // symbol was found.
        const auto resolve = [](auto &function, const char *name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(
                library.resolve(name));
            return function != nullptr;
        };
        // The chain stops at the first load or symbol that fails. No Libzip is kept then, so a
        // caller never gets one that is only partly filled.
        if (!library.load() || !resolve(zip.error_init, "zip_error_init") ||
            !resolve(zip.error_strerror, "zip_error_strerror") ||
            !resolve(zip.source_buffer_create, "zip_source_buffer_create") ||
            !resolve(zip.source_keep, "zip_source_keep") ||
            !resolve(zip.source_free, "zip_source_free") ||
            !resolve(zip.open_from_source, "zip_open_from_source") ||
            !resolve(zip.source_buffer, "zip_source_buffer") ||
            !resolve(zip.file_add, "zip_file_add") ||
            !resolve(zip.file_set_dostime, "zip_file_set_dostime") ||
            !resolve(zip.get_error, "zip_get_error") || !resolve(zip.close, "zip_close") ||
            !resolve(zip.discard, "zip_discard") || !resolve(zip.source_open, "zip_source_open") ||
            !resolve(zip.source_seek, "zip_source_seek") ||
            !resolve(zip.source_tell, "zip_source_tell") ||
            !resolve(zip.source_read, "zip_source_read") ||
            !resolve(zip.source_close, "zip_source_close") ||
            !resolve(zip.source_error, "zip_source_error")) {
            return std::nullopt;
        }
        return zip;
    }();
    if (!loaded) {
        *error = library.errorString();
        return nullptr;
    }
    // The address of the static optional's value, which stays valid for the rest of the program.
    return &*loaded;
}

// The files, each a name and its bytes, as one zip archive in memory. On failure the bytes are
// empty and `error` says why.
QByteArray zipped(const QList<std::pair<QString, QByteArray>> &files, QString *error)
{
    const Libzip *zip = loadedLibzip(error);
    if (zip == nullptr) {
        return {};
    }
    const auto failed = [&](zip_error_t *why) {
        *error = QString::fromUtf8(zip->error_strerror(why));
        return QByteArray();
    };
    zip_error_t failure;
    zip->error_init(&failure);
    // An empty, growable buffer source that the archive is written into and then read back from.
    const std::unique_ptr<zip_source_t, decltype(zip->source_free)> memory(
        zip->source_buffer_create(nullptr, 0, 0, &failure), zip->source_free);
    if (!memory) {
        return failed(&failure);
    }
    zip->source_keep(memory.get()); // the archive frees it once; the bytes are read after that
    // ZIP_TRUNCATE starts an empty archive in the buffer. On any early return, zip_discard drops
    // the archive without writing it.
    std::unique_ptr<zip_t, decltype(zip->discard)> archive(
        zip->open_from_source(memory.get(), ZIP_TRUNCATE, &failure), zip->discard);
    if (!archive) {
        return failed(&failure);
    }
    for (const auto &[name, bytes] : files) {
        // With freep 0 the source points at the QByteArray without owning it, and the bytes are
        // read when the archive closes, so `files` must outlive zip_close.
        zip_source_t *data = zip->source_buffer(archive.get(), bytes.constData(),
                                                static_cast<zip_uint64_t>(bytes.size()), 0);
        // A null source takes the same failure path as a failed add, with -1 as its entry.
        const zip_int64_t entry =
            data != nullptr
                ? zip->file_add(archive.get(), name.toUtf8().constData(), data, ZIP_FL_ENC_UTF_8)
                : -1;
        if (entry < 0) {
            zip->source_free(data); // the archive took it only if it added the file
            return failed(zip->get_error(archive.get()));
        }
        // The index that zip_file_add returned names the entry whose fixed date is set.
        if (zip->file_set_dostime(archive.get(), static_cast<zip_uint64_t>(entry), noTime, noDate,
                                  0) < 0) {
            return failed(zip->get_error(archive.get()));
        }
    }
    // Closing writes the whole archive into `memory`, which holds nothing before this.
    if (zip->close(archive.get()) < 0) {
        return failed(zip->get_error(archive.get()));
    }
    // Released, not reset, so zip_discard never runs on the handle that zip_close already freed.
    static_cast<void>(archive.release()); // zip_close freed it
    QByteArray bytes;
    // The source is reopened and sought to its end; the position there gives the archive's length.
    if (zip->source_open(memory.get()) < 0 || zip->source_seek(memory.get(), 0, SEEK_END) < 0) {
        return failed(zip->source_error(memory.get()));
    }
    // The seek back to 0 lets a single read fetch the whole archive into the sized array.
    bytes.resize(static_cast<qsizetype>(zip->source_tell(memory.get())));
    zip->source_seek(memory.get(), 0, SEEK_SET);
    const zip_int64_t read =
        zip->source_read(memory.get(), bytes.data(), static_cast<zip_uint64_t>(bytes.size()));
    zip->source_close(memory.get());
    // A short read counts as a failure and yields empty bytes, which the caller reports.
    if (read != bytes.size()) {
        return failed(zip->source_error(memory.get()));
    }
    return bytes;
}

QString xmlEscaped(const std::string &text)
{
    // toHtmlEscaped replaces <, >, & and the double quote, which is enough for text inside an XML
    // element. The std::string is read as UTF-8.
    return QString::fromStdString(text).toHtmlEscaped();
}

} // namespace

QString ScormManifest(const board::Exercise &exercise)
{
    // The template's places are filled once, as text, so a title that holds @NAME@ stays as
    // written.
    return parts::filled(parts::piecesOf(parts::resource(QStringLiteral("web/imsmanifest.xml"))),
                         {{QStringLiteral("IDENTIFIER"), puzzle::Identifier(exercise)},
                          {QStringLiteral("TITLE"), xmlEscaped(exercise.title)}})
        .join(QString());
}

QString WriteScormPackage(const board::Exercise &exercise, const QString &path)
{
    QString error;
    // Both entries are built in memory first. The file is opened only afterwards, and committed
    // only when the zip came out non-empty.
    const QByteArray package =
        zipped({{QStringLiteral("imsmanifest.xml"), ScormManifest(exercise).toUtf8()},
                {QString::fromLatin1(scormPage), WebPage(exercise).toUtf8()}},
               &error);
    QSaveFile file(path);
    // When zipping failed, its reason is in `error`, which replaces the file's own error string in
    // the message.
    if (package.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(package) < 0 ||
        !file.commit()) {
        return QCoreApplication::translate("web", R"(cannot write "%1": %2)")
            .arg(path, error.isEmpty() ? file.errorString() : error);
    }
    return {};
}

} // namespace web
