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

// The addresses as the file holds them, each empty when missing.
struct OnlineAddresses {
    QString Update;
    QString Videos;
};
OnlineAddresses ReadOnlineAddresses();
// Writes both addresses into "PARAM\Online.ini", keeping the file's other lines; an empty one
// removes its line. False, with a Greek message in *error, when an address is not one the
// program would use or the file cannot be written (then it stays as it was).
bool SaveOnlineAddresses(const OnlineAddresses& addresses, QString* error);

std::optional<QUrl> UpdateServer();
std::optional<QUrl> VideoServer();

// A page of the server: its fixed path below the configured address, and a query given
// already percent-encoded.
QUrl ServerPage(const QUrl& server, const QString& path, const QString& encodedQuery);
