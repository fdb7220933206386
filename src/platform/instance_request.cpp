// SPDX-License-Identifier: GPL-3.0-or-later
#include "instance_request.h"

namespace {

// A file name takes at most a few kilobytes; anything longer is not a request of ours.
constexpr qsizetype maxRequestBytes = 64 * 1024;

} // namespace

InstanceRequest::InstanceRequest(UnixSocket socket, int timeoutMs, QObject* parent)
    : QObject(parent), socket_(std::move(socket)),
      notifier_(socket_.descriptor(), QSocketNotifier::Read) {
    connect(&notifier_, &QSocketNotifier::activated, this, &InstanceRequest::readMore);
    timeout_.setSingleShot(true);
    connect(&timeout_, &QTimer::timeout, this, &InstanceRequest::end);
    timeout_.start(timeoutMs);
}

void InstanceRequest::readMore() {
    const UnixSocket::Read state = socket_.readAvailable(buffer_, maxRequestBytes + 1);
    const qsizetype lineEnd = buffer_.indexOf('\n');
    if (lineEnd >= 0 && lineEnd <= maxRequestBytes) {
        const QString message = QString::fromUtf8(buffer_.left(lineEnd)).trimmed();
        // The answer lets the later start exit knowing the request was taken.
        socket_.writeAll("ok\n", QDeadlineTimer(0));
        emit received(message);
        end();
        return;
    }
    if (state == UnixSocket::Read::Ended || buffer_.size() > maxRequestBytes)
        end();
}

void InstanceRequest::end() {
    if (!socket_.isOpen())
        return;
    timeout_.stop();
    notifier_.setEnabled(false);
    socket_.close();
    emit finished();
}
