// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_support.h"

#include "day_plan.h"
#include "file_handler.h"
#include "message_catalogue.h"
#include "regular_file.h"
#include "schedule_file_format.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace cli {

namespace {

// Every input tdmk reads is a few kilobytes; this keeps a wrong argument from filling memory.
constexpr qint64 kMaxInputSize = 16 * 1024 * 1024;

// False when not every byte reached the stream; `reason` then says why.
bool writeTo(FILE* stream, const QByteArray& bytes, QString* reason = nullptr) {
    errno = 0;
    const size_t written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    const bool flushed = std::fflush(stream) == 0;
    if (written == size_t(bytes.size()) && flushed && !std::ferror(stream))
        return true;
    if (reason)
        *reason = errno != 0 ? QString::fromLocal8Bit(std::strerror(errno))
                             : QStringLiteral("%1 of %2 bytes written")
                                   .arg(qulonglong(written))
                                   .arg(bytes.size());
    return false;
}

// Writes to the standard output; false after reporting a failed or short write.
bool writeStandardOutput(const QByteArray& bytes) {
    QString reason;
    if (writeTo(stdout, bytes, &reason))
        return true;
    fail(QStringLiteral("-"), QStringLiteral("the standard output cannot be written: ") + reason);
    return false;
}

// The size of a stream is not known in advance, so it is gathered in pieces of 64 KiB and measured
// as it grows.
std::optional<QByteArray> readStandardInput() {
    QByteArray bytes;
    char buffer[65536];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, stdin)) > 0) {
        bytes.append(buffer, qsizetype(n));
        // Tested after each piece, so memory use passes the cap by no more than one buffer.
        // Exactly 16 MiB is still accepted.
        if (bytes.size() > kMaxInputSize) {
            fail(QStringLiteral("-"), QStringLiteral("the input is too large (over 16 MiB)"));
            return std::nullopt;
        }
    }
    // fread answers 0 both at the end and on an error; without this test a broken stream would
    // pass for a complete, shorter input.
    if (std::ferror(stdin)) {
        fail(QStringLiteral("-"), QStringLiteral("the standard input cannot be read"));
        return std::nullopt;
    }
    return bytes;
}

} // namespace

std::optional<int> parse(QCommandLineParser& parser, const QStringList& args, const QString& help,
                         int positionals) {
    const QCommandLineOption helpOption({QStringLiteral("h"), QStringLiteral("help")},
                                        QStringLiteral("Show this help."));
    parser.addOption(helpOption);
    if (!parser.parse(QStringList{QStringLiteral("tdmk")} + args)) {
        // With the command's usage: its help up to the first blank line.
        note(QStringLiteral("tdmk: ") + parser.errorText() + QLatin1Char('\n') +
             help.section(QStringLiteral("\n\n"), 0, 0));
        return kExitError;
    }
    if (parser.isSet(helpOption))
        return printOut(help) ? kExitOk : kExitError;
    if (positionals >= 0 && parser.positionalArguments().size() != positionals) {
        note(QStringLiteral("tdmk: wrong number of arguments; see --help"));
        return kExitError;
    }
    return std::nullopt;
}

QString terminalSafe(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool control = (u < 0x20 && u != u'\n') || (u >= 0x7F && u <= 0x9F);
        // Direction overrides can make a name read as something else.
        const bool bidi = (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
        // Tab and carriage return are control characters as well, so their short forms have to be
        // tried before the general branch.
        if (u == u'\t')
            out += QLatin1String("\\t");
        else if (u == u'\r')
            out += QLatin1String("\\r");
        else if (control || bidi)
            out += QStringLiteral("\\u%1").arg(int(u), 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

bool printOut(const QString& text) {
    return writeStandardOutput(terminalSafe(text).toUtf8());
}

void note(const QString& text) {
    writeTo(stderr, (terminalSafe(text) + QLatin1Char('\n')).toUtf8());
}

int fail(const QString& path, const QString& text) {
    note(QStringLiteral("tdmk: %1: %2").arg(path, text));
    return kExitError;
}

int failWithMessage(const QString& path, int number) {
    return fail(path, message(number));
}

std::optional<QByteArray> readInput(const QString& path) {
    if (path == QLatin1String("-"))
        return readStandardInput();
    // Only a regular file is read, and never more than the cap: a pipe or a device such
    // as /dev/zero would otherwise wait or fill memory.
    const RegularFileReader file(path);
    if (!file.isOpen()) {
        failWithMessage(path, file.problem());
        return std::nullopt;
    }
    if (file.size() > kMaxInputSize) {
        fail(path, QStringLiteral("the file is too large (over 16 MiB)"));
        return std::nullopt;
    }
    // Fewer bytes than the file's size count as a failure, so a partly read file does not reach a
    // decoder.
    const QByteArray bytes = file.read(0, kMaxInputSize);
    if (bytes.size() != file.size()) {
        failWithMessage(path, kMsgCannotOpen);
        return std::nullopt;
    }
    return bytes;
}

bool writeOutput(const QString& path, const QByteArray& bytes) {
    if (path.isEmpty() || path == QLatin1String("-"))
        return writeStandardOutput(bytes);
    FileHandler handler;
    if (handler.writeFile(path, bytes, 0) != FileHandler::WriteResult::Done) {
        failWrite(handler);
        return false;
    }
    return true;
}

int failWrite(const FileHandler& handler) {
    // The handler's text names the path, the reason and, for a system error, its words.
    note(QStringLiteral("tdmk: ") +
         handler.lastWriteFailureText().replace(QStringLiteral("\n\n"), QStringLiteral(": ")));
    return kExitError;
}

bool readSchedule(const QString& path, DayPlan& plan, QString& title) {
    const std::optional<QByteArray> bytes = readInput(path);
    return bytes && decodeSchedule(path, *bytes, plan, title);
}

bool decodeSchedule(const QString& path, QByteArrayView bytes, DayPlan& plan, QString& title) {
    // The file may hold more frames than the window's day: tdmk takes every one.
    DayPlan whole(schedule_file_format::maxFrameCount);
    if (const int error = schedule_file_format::decode(bytes, whole, title); error != kMsgNoError) {
        failWithMessage(path, error);
        return false;
    }
    plan.assign(whole);
    return true;
}

} // namespace cli
