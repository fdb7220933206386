// SPDX-License-Identifier: GPL-3.0-or-later
#include "day_recovery.h"

#include "atomic_replace.h"
#include "clock.h"
#include "day_document.h"
#include "file_system_calls.h"
#include "schedule_file_format.h"
#include "scheduling_session.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QTimer>

namespace {

// A copy is one file: this line, the day's path (Base64 of UTF-8), the time of the last
// edit, then the day as its own file would hold it.
const QByteArray kMagic = QByteArrayLiteral("TidemarkRecovery1");
const QString kSuffix = QStringLiteral(".recovery");

// Base64 holds no line break, so a path that contains one still fills exactly one header line. The
// day comes last: decodeCopy() takes everything after the third newline as its bytes, further
// newlines included.
QByteArray encodeCopy(const QString& dayPath, const QDateTime& lastEdited, const DayPlan& plan,
                      const QString& title) {
    return kMagic + '\n' + dayPath.toUtf8().toBase64() + '\n' +
           lastEdited.toString(Qt::ISODateWithMs).toLatin1() + '\n' +
           schedule_file_format::encode(plan, title);
}

std::optional<DayRecovery::LeftCopy> decodeCopy(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The read is capped, so a huge file that merely has the suffix is not loaded whole; the 4096
    // bytes on top leave room for the header lines.
    const QByteArray image = file.read(schedule_file_format::maxFileExtent + 4096);
    const qsizetype first = image.indexOf('\n');
    const qsizetype second = image.indexOf('\n', first + 1);
    const qsizetype third = image.indexOf('\n', second + 1);
    // With fewer than three newlines one of these positions is -1, so a copy cut off in its header
    // is refused before anything is sliced from it.
    if (first < 0 || second < 0 || third < 0 || image.left(first) != kMagic)
        return std::nullopt;
    DayRecovery::LeftCopy copy;
    copy.copyPath = path;
    copy.dayPath =
        QString::fromUtf8(QByteArray::fromBase64(image.mid(first + 1, second - first - 1)));
    copy.lastEdited = QDateTime::fromString(
        QString::fromLatin1(image.mid(second + 1, third - second - 1)), Qt::ISODateWithMs);
    // A copy without a valid time is refused too, since leftCopy() ranks the copies by it;
    // decode() answers 0 on success.
    if (!copy.lastEdited.isValid() ||
        schedule_file_format::decode(QByteArrayView(image).sliced(third + 1), copy.plan,
                                     copy.title) != 0)
        return std::nullopt;
    return copy;
}

} // namespace

// Start time in milliseconds and process id together name this run's copy, so a process id used
// again later does not hit an older copy.
DayRecovery::DayRecovery(DayDocument& document, SchedulingSession& session, const Clock& clock,
                         const QString& folder, QObject* parent)
    : QObject(parent), m_document(document), m_session(session), m_clock(clock), m_folder(folder),
      m_runName(QStringLiteral("%1-%2")
                    .arg(clock.now().toMSecsSinceEpoch())
                    .arg(QCoreApplication::applicationPid())),
      m_delay(new QTimer(this)) {
    m_delay->setSingleShot(true);
    m_delay->setInterval(kDelayMs);
    connect(m_delay, &QTimer::timeout, this, &DayRecovery::writeOrRemove);
}

DayRecovery::~DayRecovery() = default;

QString DayRecovery::defaultFolder() {
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative XDG_STATE_HOME is ignored like an unset one: "state" gives
    // ~/.local/state/tidemark, not a folder below the current directory.
    if (state.isEmpty() || !QDir::isAbsolutePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/tidemark");
}

QString DayRecovery::copyPath() const {
    return m_folder + QLatin1Char('/') + m_runName + kSuffix;
}

std::optional<DayRecovery::LeftCopy> DayRecovery::leftCopy() const {
    std::optional<LeftCopy> newest;
    const QDir folder(m_folder);
    for (const QString& name : folder.entryList({QLatin1Char('*') + kSuffix}, QDir::Files)) {
        const QString path = folder.filePath(name);
        if (path == copyPath())
            continue;
        // A file that does not decode is passed over but stays in the folder. Of two copies with
        // the same time the one met first wins.
        std::optional<LeftCopy> copy = decodeCopy(path);
        if (copy && (!newest || copy->lastEdited > newest->lastEdited))
            newest = std::move(copy);
    }
    return newest;
}

void DayRecovery::restore(const LeftCopy& copy) {
    const DayPlan plan = copy.plan;
    m_document.editPlan([&plan](DayPlan& day) { day.assign(plan); });
    m_document.setTitle(copy.title);
    // Set after the edits above: once start() has run, a change they signal reaches onChange(),
    // which puts the current time here.
    m_lastEdited = copy.lastEdited;
    discard(copy);
    // Before start() nothing is written here; start() writes the copy itself when it finds the day
    // modified.
    if (m_started)
        writeNow();
}

void DayRecovery::discard(const LeftCopy& copy) {
    QFile::remove(copy.copyPath);
}

void DayRecovery::start() {
    if (m_started)
        return;
    m_started = true;
    connect(&m_document, &DayDocument::planEdited, this, &DayRecovery::onChange);
    connect(&m_document, &DayDocument::titleChanged, this, &DayRecovery::onChange);
    connect(&m_document, &DayDocument::planReplaced, this, &DayRecovery::onChange);
    connect(&m_document, &DayDocument::modifiedChanged, this, &DayRecovery::onChange);
    connect(&m_session, &SchedulingSession::workPlanChanged, this, &DayRecovery::onChange);
    connect(&m_session, &SchedulingSession::workPlanReplaced, this, &DayRecovery::onChange);
    connect(&m_document, &DayDocument::saved, this, &DayRecovery::remove);
    if (m_document.isModified())
        writeNow();
}

void DayRecovery::onChange() {
    if (!m_document.isModified()) {
        // Saved or dropped: nothing is left to recover, at once.
        m_delay->stop();
        remove();
        return;
    }
    m_lastEdited = m_clock.now();
    // Not restarted by later edits: a copy is at most kDelayMs behind the day.
    if (!m_delay->isActive())
        m_delay->start();
}

void DayRecovery::writeOrRemove() {
    if (m_document.isModified())
        writeNow();
    else
        remove();
}

void DayRecovery::writeNow() {
    m_delay->stop();
    if (!m_document.isModified()) {
        remove();
        return;
    }
    // Not set yet when the day was modified before any change was followed; a restored copy's time
    // is kept.
    if (!m_lastEdited.isValid())
        m_lastEdited = m_clock.now();
    // While scheduling, the edits are in the working copy and not yet in the document. After the
    // session's discard() the mode can still be active without one, and the document's plan is
    // written.
    const DayPlan* shown = m_session.isActive() && m_session.workPlan() != nullptr
                               ? m_session.workPlan()
                               : &m_document.plan();
    if (!QDir().mkpath(m_folder))
        return;
    // Applied on each write, so a folder that already existed is narrowed to its owner too.
    QFile::setPermissions(m_folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QByteArray image =
        encodeCopy(m_document.filePath(), m_lastEdited, *shown, m_document.title());
    AtomicReplace save(FileSystemCalls::system(), copyPath());
    // A short write counts as a failure, and commit() is then not reached.
    auto failure =
        save.writeTemporary(image, 0600, gid_t(-1), [](QIODevice& out, const QByteArray& bytes) {
            return out.write(bytes) == bytes.size();
        });
    if (!failure)
        failure = save.commit();
    // A copy that could not be written leaves the day as it is: the next change tries again.
    if (!failure)
        emit written();
}

void DayRecovery::dropCopy() {
    // Stopped first: the document may still count as modified, and the timer would then write the
    // copy again.
    m_delay->stop();
    remove();
}

void DayRecovery::remove() {
    if (QFile::exists(copyPath()))
        QFile::remove(copyPath());
}
