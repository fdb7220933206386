// SPDX-License-Identifier: GPL-3.0-or-later
#include "caldav_trust.h"

#include <QDir>
#include <QFile>

namespace caldav_trust {

namespace {

// Reads certificates from a named file or from the places the environment names. Both ways go
// through one reader that gives an empty list for a file it cannot open or make sense of;
// certificatesOfFile() turns that into an error, while certificatesOfEnvironment() simply adds
// nothing.
QList<QSslCertificate> readCertificates(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    QList<QSslCertificate> certificates = QSslCertificate::fromData(bytes, QSsl::Pem);
    // DER is tried only when the bytes held no PEM certificate, so a file is read in one form, not
    // both.
    if (certificates.isEmpty())
        certificates = QSslCertificate::fromData(bytes, QSsl::Der);
    certificates.removeIf([](const QSslCertificate& c) { return c.isNull(); });
    return certificates;
}

} // namespace

std::optional<QList<QSslCertificate>> certificatesOfFile(const QString& path, QString& error) {
    if (!QFile::exists(path)) {
        error = QStringLiteral("the certificate file %1 does not exist").arg(path);
        return std::nullopt;
    }
    QList<QSslCertificate> certificates = readCertificates(path);
    if (certificates.isEmpty()) {
        error = QStringLiteral("the certificate file %1 holds no PEM or DER certificate").arg(path);
        return std::nullopt;
    }
    return certificates;
}

QList<QSslCertificate> certificatesOfEnvironment() {
    QList<QSslCertificate> certificates;
    if (const QString file = qEnvironmentVariable("SSL_CERT_FILE"); !file.isEmpty())
        certificates += readCertificates(file);
    const QString folders = qEnvironmentVariable("SSL_CERT_DIR");
    // Empty parts are skipped, so "/a::/b" names two folders and an unset variable none.
    // Subfolders are not searched.
    for (const QString& folder : folders.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::Files | QDir::Readable))
            certificates += readCertificates(entry.filePath());
    return certificates;
}

} // namespace caldav_trust
