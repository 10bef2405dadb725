// Starting other programs and opening documents. Nothing here waits, and nothing goes through a shell.
#pragma once

#include <QString>

namespace platform {

/// The full path of a program of the program folder: the file "X.exe" or else "X". Empty when it is missing.
QString findProgram(const QString& name);

/// Starts a program of the program folder, working in that folder. An empty argument is not passed.
bool startProgram(const QString& name, const QString& argument = {});

/// Hands a web address, a "mailto:" address or a file's full path to the program that the user has for it.
bool openAddress(const QString& address);

} // namespace platform
