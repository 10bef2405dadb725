// Making the suite the program that opens ICO files, in the registry and on the desktop.
#pragma once

#include <QString>

namespace platform {

/// The open command that the registry holds while ICO files are ours.
QString IcoAssociationCommand();

bool icoFilesAreAssociated();

/// Writes the association. Every step is tried; the result tells whether all of them worked.
bool IcoFileAssociation();

/// Takes back our own association and gives ICO files to the program that had them before.
/// Another program's association is left alone.
bool removeIcoFileAssociation();

} // namespace platform
