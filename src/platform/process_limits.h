// What a helper process needs to hold itself to limits that the system keeps.
#pragma once

#include <sys/resource.h>

namespace platform {

/// The bytes of address space that this process has mapped, or 0 when it cannot tell. Libraries and the
/// sanitizers' shadow memory are mapped already, so a limit is measured from what is in use.
rlim_t addressSpaceInUse();

/// Keeps an end at a limit from leaving a memory dump behind.
void leaveNoMemoryDump();

} // namespace platform
