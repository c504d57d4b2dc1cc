// The main window's own values in the user's settings store: texts, lists of file names and
// the window's geometry, under one key.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>

namespace orvik::demo {

// Nothing when there is no store or no such value.
std::optional<QString> ReadWindowText(const std::string& Name);
QStringList ReadWindowList(const std::string& Name);
QByteArray ReadWindowBytes(const std::string& Name);
// False when there is no store or it cannot be written; the window goes on without the value.
bool WriteWindowText(const std::string& Name, const QString& Value);
bool WriteWindowList(const std::string& Name, const QStringList& Value);
bool WriteWindowBytes(const std::string& Name, const QByteArray& Value);

} // namespace orvik::demo
