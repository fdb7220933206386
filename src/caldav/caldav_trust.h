// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QSslCertificate>
#include <QString>

#include <optional>

// Certificates trusted beside the system's, for a home server with a certificate of its own.
// The server's certificate is still verified, only against more authorities.
namespace caldav_trust {

// The certificates of a PEM or DER file (--cacert, the window's certificate field); none
// with a one-line `error` when the file cannot be read or holds no certificate.
std::optional<QList<QSslCertificate>> certificatesOfFile(const QString& path, QString& error);

// The certificates SSL_CERT_FILE (a file) and SSL_CERT_DIR (folders, ':' between them)
// name, as OpenSSL's own programs take them; what cannot be read is skipped.
QList<QSslCertificate> certificatesOfEnvironment();

} // namespace caldav_trust
