#pragma once

#include <QString>
#include <QUrl>
#include <optional>

// Where the maker's web server is: nothing is built in. The office sets it in
// "PARAM\Online.ini":
//
//   [Servers]
//   Update=https://server.example
//   Videos=https://server.example
//
// An address missing, malformed or not HTTPS (plain HTTP only to a loopback address) counts as
// none, and then that request is never made.

std::optional<QUrl> UpdateServer();
std::optional<QUrl> VideoServer();

// A page of the server: its fixed path below the configured address, and a query given
// already percent-encoded.
QUrl ServerPage(const QUrl& server, const QString& path, const QString& encodedQuery);
