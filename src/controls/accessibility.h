// How the skinned controls present themselves to screen readers.
#pragma once

namespace controls {

/// Tells Qt what the option button and the progress bar are, which it cannot learn from their base classes.
/// Calling it again does nothing.
void installAccessibleRoles();

} // namespace controls
